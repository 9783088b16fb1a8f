/*
 * Turns a list of scan filters into a one-column table. Whoever owns the scan range fills the list
 * through GetFilters or as a derived class, and then calls Create to rebuild the rows from it.
 */
#include "lists/CScanTypeReport.h"

#include "lists/TextDisplayStrings.h"
#include "lists/TextReportStore.h"

IMPLEMENT_SERIAL(CScanTypeReport, ClistReport, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr short kFilterWidth[] = {35};

}  // namespace

CScanTypeReport::CScanTypeReport() {
  LoadLabelStringsOnce(m_bLoadStrTblItems, {{&m_StartScanLabel, textids::kStartScan},
                                            {&m_EndScanLabel, textids::kEndScan},
                                            {&m_StartTimeLabel, textids::kStartTime},
                                            {&m_EndTimeLabel, textids::kEndTime}});
  m_Tile.SetSize(35, 10);
}

CScanTypeReport::CScanTypeReport(const CScanTypeReport& source) : ClistReport(source) {}

// Starts from an emptied table, so it can be called again after each refill of the list. An empty
// list gives a table without rows.
void CScanTypeReport::Create() {
  CtextReport& table = *BaseTextReport();
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(1, kFilterWidth);
  for (int i = 0; i < m_Filters.GetSize(); ++i) {
    // A reference, not a copy: its address goes into the row as client data and has to outlive
    // this loop.
    CFilter& filter = m_Filters.ElementAt(i);
    const CString text = filter.GetFilterString(-1, -1, 2);
    const wchar_t* cells[] = {text};
    table.AddRow(cells, &filter, nullptr);
  }
  table.PosStart();
}

void CScanTypeReport::Serialize(CArchive& ar) { textstore::SerializeListReportPart(ar, *this); }
