// CStatusLogReport: one status-log entry of a stream (the instrument's
// labelled readings at one time) as a one-column table, a reading per row.
#pragma once

#include "engine/ClistReport.h"
#include "module/LabelStrings.h"
#include "platform/afx/CStringArray.h"

class CStatusLogReport : public ClistReport, public CStatusLogReportLabels {
  DECLARE_SERIAL(CStatusLogReport)

public:
  // The first one in the process loads the class-wide labels ("#",
  // "Status Log Time:").
  CStatusLogReport();
  // The font and tile of the source; an empty table and heading.
  CStatusLogReport(const CStatusLogReport& source);

  // One row per reading: the label in 28 characters and the value
  // right-aligned in 9 (a longer value whole); then an empty row.
  void Create();
  // No readings; one row "No status log present.".
  void ReportClear();
  // "#", the entry number, "Status Log Time:" and the entry's time (the time
  // argument is not shown).
  void Heading(int entry, double time);
  // An empty heading.
  void HeadingClear();

  // Time of the entry read, minutes.
  float GetStatusLogTime() const { return m_fStatusLogTime; }

  // The report part shared by the text reports.
  void Serialize(CArchive& ar) override;

protected:
  float m_fStatusLogTime = 0.0f;  // minutes
  CStringArray m_Labels;          // same length as m_Values
  CStringArray m_Values;
};
