// CionmapDisplay's tables: the passing tandem scans sorted by precursor,
// each run of equal precursors averaged into one column, and each column's
// product ions summed into rows of one mass unit.
#include <algorithm>
#include <cmath>

#include "charts/CionmapDisplay.h"
#include "platform/rawfile/CRawfile.h"

namespace {

constexpr double kUnset = -2.0;  // the low end of a precursor range not set yet

// Rounds a positive mass to the nearest hundredth, so 445.3478 gives 445.35. Precursors that
// differ only beyond that become exactly equal, which lets ReadAllTraces group them with a plain
// comparison.
double RoundToHundredth(double mass) { return std::trunc(mass * 100.0 + 0.5) / 100.0; }

}  // namespace

// m_Rows holds pointers into m_RowValues, so the two must be emptied together. The ranges and the
// product window are kept.
void CionmapDisplay::Clear() {
  m_RowValues.clear();
  m_Rows.clear();
  m_Scans.clear();
  m_Precursors.clear();
  m_Filters.clear();
  m_nScanCount = 0;
  m_nRowCount = 0;
  m_bTablesValid = 0;
  // The report's rows point into the tables.
  ClearTraceList();
}

float CionmapDisplay::GetValue(int row, int column) const {
  if (row < 0 || row >= m_nRowCount || column < 0 || column >= m_nScanCount) return 0.0f;
  return m_RowValues[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// The scan stays owned by the display: the pointer is good only until the next Clear, which
// ReadAllTraces also calls.
const CRawScan* CionmapDisplay::GetColumnScan(int column) const {
  if (column < 0 || column >= m_nScanCount) return nullptr;
  return m_Scans[static_cast<size_t>(column)].get();
}

const CFilter* CionmapDisplay::GetColumnFilter(int column) const {
  if (column < 0 || column >= m_nScanCount) return nullptr;
  return &m_Filters[static_cast<size_t>(column)];
}

std::vector<CionmapDisplay::sSortStruct> CionmapDisplay::PassingScans(const CVirtualMS& controller) {
  std::vector<sSortStruct> passing;
  bool sorted = true;
  const CRawScan tester(&controller);
  const runheader& header = controller.RunHeader();
  for (int scan = header.firstScan; scan <= header.lastScan; ++scan) {
    const _vx_scan_index* index = controller.GetScanIndex(scan);
    const CScanEvent* event = index ? controller.GetScanEvent(*index) : nullptr;
    if (event == nullptr || event->MSOrder() < kLowestOrder || event->MSOrder() > kHighestOrder) continue;
    // The index picks the last precursor in the chain: 0 for an MS2 scan, 1 for an MS3 scan. The
    // order check above must therefore come first.
    const double precursor = RoundToHundredth(event->PrecursorMass(event->MSOrder() - 2));
    // Done before the filter test, so the limits also cover scans the filter rejects.
    Accumulate(*event, *index, precursor);
    if (tester.TestScan(m_Filter, *index, &controller, *event) == 0) continue;
    // Notes whether the scans already arrive in ascending order, in which case the sort is
    // skipped.
    if (!passing.empty() && precursor < passing.back().precursor) sorted = false;
    passing.push_back({scan, precursor});
  }
  // Equal precursors keep no particular order.
  if (!sorted)
    std::sort(passing.begin(), passing.end(),
              [](const sSortStruct& a, const sSortStruct& b) { return a.precursor < b.precursor; });
  return passing;
}

// The run must not be empty, and the column arrays must already have their full size, since they
// are indexed and not grown here.
void CionmapDisplay::FillColumn(const std::vector<sSortStruct>& run, int column, double firstEdge) {
  CRawfile* file = Rawfile();
  std::unique_ptr<CRawScan> sum(file->GetScan(run.front().number));
  // A first scan that can't be had is replaced by an empty one, so the column still owns a scan.
  if (sum == nullptr) sum = std::make_unique<CRawScan>();
  CFilter filter = sum->GetFilter();
  for (size_t i = 1; i < run.size(); ++i) {
    const std::unique_ptr<CRawScan> more(file->GetScan(run[i].number));
    if (more == nullptr) continue;
    *sum += *more;
    filter += more->GetFilter();
  }
  if (run.size() > 1) sum = std::make_unique<CRawScan>(*sum / static_cast<double>(run.size()));
  m_Precursors[static_cast<size_t>(column)] = run.front().precursor;
  m_Filters[static_cast<size_t>(column)] = filter;

  std::vector<double> bins(static_cast<size_t>(m_nRowCount), 0.0);
  for (int s = 0; s < sum->GetNumSegments(); ++s) {
    const _vx_data_peak* peaks = sum->GetPeaks(s);
    for (int p = 0; peaks && p < sum->GetNumPeaks(s); ++p) {
      // Rows are one mass unit wide from firstEdge: with an edge of 499.5, a peak at 500.7 has
      // offset 1.2 and falls in row 1. Both range checks are made on the double, before the
      // conversion to an index.
      const double offset = peaks[p].position - firstEdge;
      if (offset < 0.0) continue;
      const double row = std::floor(offset);
      if (row >= m_nRowCount) continue;
      bins[static_cast<size_t>(row)] += peaks[p].intensity;
    }
  }
  for (int r = 0; r < m_nRowCount; ++r)
    m_RowValues[static_cast<size_t>(r)][static_cast<size_t>(column)] = static_cast<float>(bins[static_cast<size_t>(r)]);
  m_Scans[static_cast<size_t>(column)] = std::move(sum);
}

void CionmapDisplay::ReadAllTraces() {
  CRawfile* file = Rawfile();
  if (file == nullptr) return;
  Clear();
  if (FilterLimits() == nullptr) return;
  const CVirtualMS* controller = file->GetVirtualMS();
  if (controller == nullptr) return;

  StrToFilter(m_sFilterText, &m_Filter);
  // The limits must be emptied before PassingScans, which accumulates them anew, and read only
  // after it.
  ResetLimits();
  SetXAxisName(L"Parent m/z");
  m_sZAxisName = L"Product m/z";

  const std::vector<sSortStruct> passing = PassingScans(*controller);
  double low, high;
  GetMassLimits(&low, &high);
  if (std::trunc(low * 1000.0) == std::trunc(high * 1000.0) || passing.empty()) return;

  // Runs of equal precursors, each one column.
  std::vector<std::vector<sSortStruct>> runs;
  // The list is sorted, so equal precursors are neighbours: 445.12, 445.12 and 500.30 make two
  // runs, hence two columns.
  for (const sSortStruct& s : passing) {
    if (runs.empty() || runs.back().front().precursor != s.precursor) runs.emplace_back();
    runs.back().push_back(s);
  }
  m_nScanCount = static_cast<int>(runs.size());
  m_Scans.resize(runs.size());
  m_Filters.resize(runs.size());
  m_Precursors.assign(runs.size(), 0.0);
  // FillColumn takes the floor of a mass offset as the row number, which holds only for a step of
  // 1.
  StepSize(1.0);
  m_nRowCount = std::max(NumberOfTraces(low, high), 0);
  m_RowValues.assign(static_cast<size_t>(m_nRowCount), std::vector<float>(runs.size(), 0.0f));
  // These pointers stay good only while m_RowValues is not resized.
  for (auto& row : m_RowValues) m_Rows.push_back(row.data());

  // Rows are centred on whole masses: a low of 150.3 rounds to 150, so row 0 runs from 149.5 to
  // 150.5.
  const double firstEdge = std::trunc(low + 0.5) - 0.5;
  for (size_t c = 0; c < runs.size(); ++c) FillColumn(runs[c], static_cast<int>(c), firstEdge);
  // Set before RangeFull, which would otherwise mark the range as unset again. The earlier returns
  // leave the flag 0.
  m_bTablesValid = 1;
  if (m_Settings.rangeLow == kUnset) RangeFull();
}

void CionmapDisplay::SetTraces(int points, double productLow, double productHigh, double tableLow, TraceType type,
                               const CString* title) {
  // The rows shown start at the product window's row of the table.
  const int first = std::max(NumberOfTraces(tableLow, productLow) - 1, 0);
  int count = NumberOfTraces(productLow, productHigh);
  // Limits the count to the rows left in the table: with 900 rows and a first row of 850, at most
  // 50 are shown. The inner maximum keeps the upper bound from going below the lower one, which
  // std::clamp requires.
  count = std::clamp(count, 0, std::max(m_nRowCount - first, 0));
  float* const* rows = count > 0 ? m_Rows.data() + first : nullptr;
  CchroMapReport::SetTraces(points, count, productLow, productHigh, 0.0, rows, m_Precursors.data(), type, title);
  const double a = std::trunc(productLow + 0.5);
  m_dRowLow = a;
  m_dRowHigh = std::trunc(a + (count - 1) * m_dStep);
}
