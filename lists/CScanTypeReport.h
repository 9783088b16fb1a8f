// CScanTypeReport: the scan filters (scan types) of a range of scans as a
// one-column table, one filter text per row; each row carries its filter as
// client data, so that the host can tell which filter was clicked.
#pragma once

#include "data/QmatArray.h"
#include "engine/ClistReport.h"
#include "module/LabelStrings.h"
#include "platform/rawfile/CFilter.h"

class CScanTypeReport : public ClistReport, public CScanTypeReportLabels {
  DECLARE_SERIAL(CScanTypeReport)

public:
  // The first one in the process loads the class-wide labels ("Start S#:",
  // "End S#:", "Start Time:", "End Time:").
  CScanTypeReport();
  // The font and tile of the source; an empty table, heading and filter list.
  CScanTypeReport(const CScanTypeReport& source);

  // One row per filter, in list order; a row's client data is its filter
  // (valid until the filter list is filled again).
  void Create();
  // Fills the heading for a scan range and its times; the display does it.
  virtual void Heading(int, int, double, double) {}

  // The filters read for the scan range.
  QmatArray<CFilter>& GetFilters() { return m_Filters; }

  // The report part shared by the text reports.
  void Serialize(CArchive& ar) override;

protected:
  QmatArray<CFilter> m_Filters;  // owns its filters
};
