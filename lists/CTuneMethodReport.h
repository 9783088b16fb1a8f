// CTuneMethodReport: the tune method of one acquisition segment (labelled
// instrument settings) as a two-column table of labels and values.
#pragma once

#include "engine/ClistReport.h"
#include "module/LabelStrings.h"
#include "platform/afx/CStringArray.h"

class CTuneMethodReport : public ClistReport, public CTuneMethodReportLabels {
  DECLARE_SERIAL(CTuneMethodReport)

public:
  // The first one in the process loads the class-wide label ("Segment:").
  CTuneMethodReport();
  // The font and tile of the source; an empty table and heading.
  CTuneMethodReport(const CTuneMethodReport& source);

  // One row per label: the label and its value, each cut to 79 characters.
  void Create();
  // One row holding the text and an empty second cell; not scrolled.
  void ReportClear(const CString& text);
  // An empty heading.
  void HeadingClear();
  // Fills the heading for segment n (1-based); the display does it.
  virtual void Heading(int) {}

  // The report part shared by the text reports.
  void Serialize(CArchive& ar) override;

protected:
  CStringArray m_Labels;  // same length as m_Values
  CStringArray m_Values;
};
