// CmapDisplay's band tables: which scans pass the filter and when they were
// taken, how wide a band is for the cell, and each scan's peaks summed (or
// their largest taken) band by band into its column, read lazily as the
// scans come into the shown time range.
#include <algorithm>
#include <cmath>
#include <memory>

#include "charts/CmapDisplay.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"

namespace {

constexpr double kTimeMargin = 0.01;  // minutes read beyond each end of the shown range

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The scan's peaks over all its segments, sorted by position.
std::vector<_vx_data_peak> SortedPeaks(const CRawScan& scan) {
  std::vector<_vx_data_peak> peaks;
  for (int s = 0; s < scan.GetNumSegments(); ++s) {
    const _vx_data_peak* p = scan.GetPeaks(s);
    if (p) peaks.insert(peaks.end(), p, p + scan.GetNumPeaks(s));
  }
  // FillColumn and the skip loop in ReadAllTraces walk the peaks once, front to back, and stop at
  // the first one past an edge, so positions must ascend across segment boundaries too.
  std::stable_sort(peaks.begin(), peaks.end(),
                   [](const _vx_data_peak& a, const _vx_data_peak& b) { return a.position < b.position; });
  return peaks;
}

}  // namespace

// Afterwards both counts are 0, so GetValue answers 0 for every cell until ResetDataTables sizes
// the tables again. m_Rows holds pointers into m_RowValues and must go together with it.
void CmapDisplay::Clear() {
  m_RowValues.clear();
  m_Rows.clear();
  m_Times.clear();
  m_Pass.clear();
  m_Read.clear();
  m_nPoints = 0;
  m_nRows = 0;
  m_bTablesValid = 0;
  // The report's rows point into the tables.
  ClearTraceList();
}

// A row is a band, a column a scan that passed the filter, not a scan number. A column not read
// yet also gives 0, so 0 does not prove that the band is empty.
float CmapDisplay::GetValue(int row, int column) const {
  if (row < 0 || row >= m_nRows || column < 0 || column >= m_nPoints) return 0.0f;
  return m_RowValues[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Counts scans that were asked for, including those the file could not give; scans the filter
// rejects are not marked and do not count.
int CmapDisplay::ScansRead() const { return static_cast<int>(std::count(m_Read.begin(), m_Read.end(), BYTE{1})); }

// Band r runs from its lower edge up to, but not including, its upper one. With a first edge of
// 100 and a step of 2, peaks at 100.5 and 101.9 go to row 0 and one at 102 to row 1. `first` must
// already be past the peaks below the first edge, or they would be taken into row 0. Peaks above
// the last band are dropped, and a band without peaks gets 0.
void CmapDisplay::FillColumn(int first, const _vx_data_peak* records, int count, int column, BandValue kind) {
  double edge = m_dFirstLowerEdge;
  const double step = StepSize();
  int j = first;
  for (int r = 0; r < m_nRows; ++r) {
    edge += step;
    double sum = 0.0, largest = 0.0;
    int taken = 0;
    for (; j < count && records[j].position < edge; ++j, ++taken) {
      sum += records[j].intensity;
      largest = std::max(largest, records[j].intensity);
    }
    double value = 0.0;
    if (taken > 0) {
      switch (kind) {
        case BandValue::Largest: value = largest; break;
        case BandValue::Sum: value = sum; break;
        case BandValue::Average: value = sum / taken; break;
      }
    }
    m_RowValues[static_cast<size_t>(r)][static_cast<size_t>(column)] = static_cast<float>(value);
  }
}

void CmapDisplay::CreateBasePeakTraces(int first, const _vx_data_peak* records, int count, int column) {
  FillColumn(first, records, count, column, BandValue::Largest);
}

void CmapDisplay::CreateSummedPeakTraces(int first, const _vx_data_peak* records, int count, int column) {
  FillColumn(first, records, count, column, BandValue::Sum);
}

void CmapDisplay::CreateAveragedPeakTraces(int first, const _vx_data_peak* records, int count, int column) {
  FillColumn(first, records, count, column, BandValue::Average);
}

void CmapDisplay::ReadAllTraces(CDC* dc, bool force) {
  CRawfile* file = Rawfile();
  if (file == nullptr) return;
  const runheader& header = file->GetRunHeader();
  const int firstScan = header.firstScan;
  const double t0 = m_Settings.rangeLow, t1 = m_Settings.rangeHigh;

  // The band step can depend on the height of the rectangle, so a new size makes the bands stale,
  // not just the drawing.
  if (!SameRect(m_rect, m_LastRect)) {
    m_LastRect = m_rect;
    force = true;
  }
  if (GetLayout() != m_BuiltLayout) {
    m_BuiltLayout = GetLayout();
    force = true;
  }
  if (force) ResetDataTables(dc);

  const bool ms = DetectorType() == MS_DEVICE;
  // NormAllTimes reads every passing scan whatever its time, except on an MS detector with
  // entireFile set, which keeps to the shown range.
  const bool readAll = GetMapNormMode() == NormAllTimes && !(ms && m_DisplaySettings.entireFile);
  const int scans = static_cast<int>(m_Pass.size());
  // i counts the file's scans and k the columns, which exist for passing scans only. With pass
  // flags 1, 0, 1 the third scan is column 1.
  for (int i = 0, k = 0; i < scans; ++i) {
    if (!m_Pass[static_cast<size_t>(i)]) continue;
    const double time = m_Times[static_cast<size_t>(k)];
    if (!m_Read[static_cast<size_t>(i)] && (readAll || (t0 - kTimeMargin < time && time < t1 + kTimeMargin))) {
      // A scan the file cannot give stays empty and is not asked for again.
      const std::unique_ptr<CRawScan> scan(file->GetScan(firstScan + i));
      if (scan) {
        const std::vector<_vx_data_peak> peaks = SortedPeaks(*scan);
        const int count = static_cast<int>(peaks.size());
        // Skips the peaks below the first band, as FillColumn tests upper edges only.
        int j = 0;
        while (j < count && peaks[static_cast<size_t>(j)].position < m_dFirstLowerEdge) ++j;
        if (ms && m_DisplaySettings.basePeak)
          CreateBasePeakTraces(j, peaks.data(), count, k);
        else if (ms)
          CreateSummedPeakTraces(j, peaks.data(), count, k);
        else
          CreateAveragedPeakTraces(j, peaks.data(), count, k);
      }
      m_Read[static_cast<size_t>(i)] = 1;
    }
    // Advances for scans already read or out of range as well; otherwise later scans would land in
    // the wrong column.
    ++k;
  }
  // Valid does not mean fully read: a later call with another time range fills the columns still
  // missing without a rebuild.
  m_bTablesValid = 1;
}

// 1000 HIMETRIC units are 1 cm, here turned into device pixels. At 40 pixels per cm a height of
// 300 gives 220, 200 gives 160, and 150 stays 150.
int CmapDisplay::UsableHeight(CDC* dc) const {
  int height = m_rect.bottom - m_rect.top;
  SIZE cm{1000, 1000};
  dc->HIMETRICtoDP(&cm);
  const int u = cm.cy;
  if (height > 6 * u)
    height -= 2 * u;
  else if (height > 4 * u)
    height -= u;
  // An empty cell still has one band row.
  return std::max(height, 1);
}

// Lines the bands up with the wavelengths of the first scan, whose first two peaks give the
// spacing for the whole map. The raw file must exist; ReadAllTraces checks that before the rebuild
// that leads here.
void CmapDisplay::SetPdaBandStep(double low) {
  CRawfile* file = Rawfile();
  const int L = static_cast<int>(low + 0.5);
  const std::unique_ptr<CRawScan> scan(file->GetScan(file->GetRunHeader().firstScan));
  const std::vector<_vx_data_peak> peaks = scan ? SortedPeaks(*scan) : std::vector<_vx_data_peak>();
  if (peaks.size() < 2) {
    StepSize(1.0);
    m_dFirstLowerEdge = L - 0.5;
    return;
  }
  const double w0 = peaks[0].position, w1 = peaks[1].position;
  const int S = static_cast<int>(w1 - w0 + 0.5);
  const int W = static_cast<int>(w0 + 0.5);
  // Wavelengths closer than 0.5 nm give no whole step: the report keeps its
  // step and the bands start half a unit below the low limit.
  if (L - W <= 0 || S <= 0) {
    m_dFirstLowerEdge = L - 0.5;
  } else {
    // N is the last wavelength on the grid at or below the low limit. For a limit of 200, a first
    // wavelength of 190 and a spacing of 4, N is 198 and the first band starts at 196. S / 2 drops
    // the fraction, so with a spacing of 1 the band starts at N itself.
    const int N = ((L - W) / S) * S + W;
    m_dFirstLowerEdge = N - S / 2;
  }
  StepSize(S);
}

void CmapDisplay::SetBandStep(CDC* dc) {
  const double low = m_DisplaySettings.massLow, high = m_DisplaySettings.massHigh;
  if (DetectorType() == PDA_DEVICE) {
    SetPdaBandStep(low);
    return;
  }
  m_dFirstLowerEdge = low;
  const ExtData_t* block = GetExtData();
  const double width = block ? block->m_dBinStep : 1.0;
  // A band is at least one pixel row high: a range of 2000 over 400 usable rows gives a step of 5
  // even when the band width is set to 1.
  StepSize(std::max(width, (high - low) / UsableHeight(dc)));
}

// Decides the columns and rows and zeroes the cells, but reads no peaks into them; ReadAllTraces
// does that afterwards. It needs a raw file, which that caller has checked.
void CmapDisplay::ResetDataTables(CDC* dc) {
  Clear();
  StrToFilter(m_sFilterText, &m_Filter);
  SetLabelStrings(DetectorType(), GetPercentYScale(0));

  CRawfile* file = Rawfile();
  const runheader& header = file->GetRunHeader();
  const int firstScan = header.firstScan;
  // A header whose last scan lies before its first gives no scans instead of a negative count,
  // which would become a huge vector size.
  const int scans = std::max(header.lastScan - firstScan + 1, 0);
  const bool ms = DetectorType() == MS_DEVICE;
  const CVirtualMS* controller = ms ? file->GetVirtualMS() : nullptr;
  const CRawScan scratch(controller);
  const CScanEvent noEvent;

  std::vector<double> times(static_cast<size_t>(scans));
  m_Pass.assign(static_cast<size_t>(scans), 0);
  m_Read.assign(static_cast<size_t>(scans), 0);
  m_dLargestBasePeak = 0.0;
  m_nPoints = 0;
  for (int i = 0; i < scans; ++i) {
    const int scan = firstScan + i;
    BYTE& pass = m_Pass[static_cast<size_t>(i)];
    if (ms && controller) {
      _vx_scan_index index{};
      file->GetScanIndex(index, scan);
      times[static_cast<size_t>(i)] = index.startTime;
      const CScanEvent* event = controller->GetScanEvent(index);
      pass = scratch.TestScan(m_Filter, index, controller, event ? *event : noEvent) != 0 ? 1 : 0;
      // Comes from the scan index, so it covers all passing scans even while their peaks are
      // unread.
      if (pass) m_dLargestBasePeak = std::max(m_dLargestBasePeak, index.basePeakIntensity);
    } else {
      // Without an MS controller there is nothing to test the filter against, so every scan gets a
      // column.
      times[static_cast<size_t>(i)] = file->StartTime(scan);
      pass = 1;
    }
    if (pass) ++m_nPoints;
  }

  SetBandStep(dc);
  m_nRows = std::max(NumberOfTraces(m_DisplaySettings.massLow, m_DisplaySettings.massHigh), 0);

  // Needs the final m_nPoints, hence the separate pass over the scans above.
  m_RowValues.assign(static_cast<size_t>(m_nRows), std::vector<float>(static_cast<size_t>(m_nPoints), 0.0f));
  m_Rows.clear();
  // Taken after the rows have their final size; resizing a row later would leave its pointer
  // dangling.
  for (auto& row : m_RowValues) m_Rows.push_back(row.data());
  // Packs the times so that m_Times[column] matches the columns of m_RowValues.
  m_Times.clear();
  for (int i = 0; i < scans; ++i)
    if (m_Pass[static_cast<size_t>(i)]) m_Times.push_back(times[static_cast<size_t>(i)]);
}
