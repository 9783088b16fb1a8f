// CmassListReport: choosing, ordering and formatting the rows of one segment
// or of a label or centroid list.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "lists/CmassListReport.h"
#include "lists/MassListFlags.h"
#include "platform/rawfile/CRawScan.h"

namespace {

// The working copy of a kept peak record carries the record's index in the
// scan in its reserved bytes.
void SetWorkingIndex(_vx_data_peak& peak, int index) { std::memcpy(peak.reserved, &index, sizeof index); }

// Copies the bytes out instead of casting, because the reserved bytes need not be aligned as an
// int. The result means something only on copies AddPeakRows has tagged; -1 there says that the
// record lay in no segment of the scan.
int WorkingIndex(const _vx_data_peak& peak) {
  int index = 0;
  std::memcpy(&index, peak.reserved, sizeof index);
  return index;
}

// Result for qsort: negative puts a first. Comparing rather than subtracting keeps small
// differences, as 0.4 and 0.1 give -1 where their difference cut to an int would give 0.
template <class T>
int Descending(T a, T b) {
  return a > b ? -1 : a < b ? 1 : 0;
}

template <class T>
int Ascending(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

// The number of records listed: min(count, show), never negative.
int Listed(int count, int show) { return std::max(0, std::min(count, show)); }

// Both bounds are inclusive, so a peak exactly at the reference intensity stays in when the upper
// limit is 100 percent.
bool InWindow(double intensity, double low, double high) { return intensity >= low && intensity <= high; }

}  // namespace

// Equal intensities compare as 0 and qsort keeps no order among them, so which of two tied peaks
// survives the cut in ChoosePeaks is not fixed.
int CmassListReport::CompareIntensity(const void* a, const void* b) {
  return Descending(static_cast<const _vx_data_peak*>(a)->intensity,
                    static_cast<const _vx_data_peak*>(b)->intensity);
}

int CmassListReport::CompareLPIntensity(const void* a, const void* b) {
  return Descending(static_cast<const LabelPeak*>(a)->intensity, static_cast<const LabelPeak*>(b)->intensity);
}

int CmassListReport::ComparePosition(const void* a, const void* b) {
  return Ascending(static_cast<const _vx_data_peak*>(a)->position,
                   static_cast<const _vx_data_peak*>(b)->position);
}

int CmassListReport::CompareLPPosition(const void* a, const void* b) {
  return Ascending(static_cast<const LabelPeak*>(a)->mass, static_cast<const LabelPeak*>(b)->mass);
}

// Sorts everything by intensity so that the strongest records come first, then puts only those to
// be shown in position order. Positions 100, 200, 300 with intensities 7, 5, 9 and show 2 become
// 300, 100, 200 and then 100, 300, with 200 left behind them. The array is not shortened, so
// callers must stop at Listed(count, show).
void CmassListReport::ChoosePeaks(_vx_data_peak* peaks, int count, int show) {
  // An empty vector may give a null data(), which must not reach qsort.
  if (count <= 0) return;
  std::qsort(peaks, static_cast<size_t>(count), sizeof *peaks, CompareIntensity);
  show = Listed(count, show);
  if (m_Settings.order == OrderByX) std::qsort(peaks, static_cast<size_t>(show), sizeof *peaks, ComparePosition);
}

// The same two steps for label peaks, with the mass as the position.
void CmassListReport::ChoosePeaks(LabelPeak* peaks, int count, int show) {
  if (count <= 0) return;
  std::qsort(peaks, static_cast<size_t>(count), sizeof *peaks, CompareLPIntensity);
  show = Listed(count, show);
  if (m_Settings.order == OrderByX) std::qsort(peaks, static_cast<size_t>(show), sizeof *peaks, CompareLPPosition);
}

bool CmassListReport::CompositionRowsApply() const {
  return m_pIsotopeList != nullptr && IsElemCompLabellingEnabled() != 0;
}

// Finds the segment whose array contains the pointer and counts through the segments before it:
// the third peak of segment 1 behind a segment of 10 gives 12. The pointer must be into the scan's
// own arrays, as a copy is found in none and gives -1. m_pScan must be set, which AddTextToReport
// checks first.
int CmassListReport::PeakIndexInScan(const _vx_data_peak* peak) const {
  // std::less orders pointers into different arrays consistently, which the plain operators do not
  // promise.
  const std::less<const _vx_data_peak*> before;
  int offset = 0;
  for (int s = 0; s < m_pScan->GetNumSegments(); ++s) {
    const _vx_data_peak* base = m_pScan->GetPeaks(s);
    const int n = m_pScan->GetNumPeaks(s);
    if (base && !before(peak, base) && before(peak, base + n)) return offset + static_cast<int>(peak - base);
    offset += n;
  }
  return -1;
}

// Turns the relative limits into absolute intensities once, so the row methods compare without
// dividing. With reference 200, relLow 5 and relHigh 150 the window is 10 to 200 and the scale
// 0.5, so an intensity of 50 is listed as 25 percent.
void CmassListReport::AddTextToReport(double reference, const _vx_data_peak* first, const _vx_data_peak* end,
                                      short* attrs, const LabelPeak* labels, int labelCount, int) {
  if (m_pScan == nullptr) return;
  // A zero reference would divide by zero; instead each relative value becomes 0.
  const double scale = reference != 0.0 ? 100.0 / reference : 0.0;
  const double windowLow = reference * m_Settings.relLow / 100.0;
  const double windowHigh = reference * std::min(m_Settings.relHigh, 100.0) / 100.0;
  const bool labelPath =
      labels != nullptr && labelCount > 0 && (m_Settings.useLabelData || m_nCalcLabelsFromCentroid);
  if (labelPath)
    AddLabelRows(scale, windowLow, windowHigh, attrs, labels, labelCount);
  else
    AddPeakRows(scale, windowLow, windowHigh, attrs, first, end);
}

void CmassListReport::AddLabelRows(double scale, double windowLow, double windowHigh, short* attrs,
                                   const LabelPeak* labels, int labelCount) {
  std::vector<LabelPeak> kept;
  for (int i = 0; i < labelCount; ++i) {
    const LabelPeak& p = labels[i];
    if (p.mass < m_Settings.low) continue;
    // Stopping here relies on labels arriving in ascending mass.
    if (p.mass > m_Settings.high) break;
    if (InWindow(p.intensity, windowLow, windowHigh)) kept.push_back(p);
  }
  const int count = static_cast<int>(kept.size());
  // With listAll the stored count is ignored; otherwise Listed cuts it to what was kept, and a
  // negative one lists nothing.
  const int show = m_Settings.listAll ? count : m_Settings.count;
  ChoosePeaks(kept.data(), count, show);
  for (int i = 0; i < Listed(count, show); ++i) {
    const LabelPeak& p = kept[static_cast<size_t>(i)];
    const CString flags = LabelPeakFlagLetters(p.flags);
    const double relative = p.intensity * scale;
    // Label rows pass the label itself and no scan index; AddPeakRows does the reverse, with a
    // null label and the index.
    if (CompositionRowsApply())
      AddCompositionRows(p.mass, p.intensity, relative, flags, &p, -1, attrs);
    else
      AddLabelStreamRow(p.mass, p.intensity, relative, flags, p.resolution, p.baseline, p.noise, p.charge,
                        attrs);
  }
}

// Works on copies, so sorting leaves the scan's own peak order alone. Masses are not checked
// against low and high here: first and end already bound the range.
void CmassListReport::AddPeakRows(double scale, double windowLow, double windowHigh, short* attrs,
                                  const _vx_data_peak* first, const _vx_data_peak* end) {
  std::vector<_vx_data_peak> kept;
  for (const _vx_data_peak* p = first; p && p < end; ++p) {
    if (!InWindow(p->intensity, windowLow, windowHigh)) continue;
    if (!m_nIncludeReference && (p->flags & (kPeakException | kPeakReference))) continue;
    kept.push_back(*p);
    // Must be taken from p, since the copy lies outside the scan and sorting then loses its place.
    SetWorkingIndex(kept.back(), PeakIndexInScan(p));
  }
  const int count = static_cast<int>(kept.size());
  const int show = m_Settings.listAll ? count : m_Settings.count;
  ChoosePeaks(kept.data(), count, show);
  const int listed = Listed(count, show);
  auto zero = [&](int i) { return kept[static_cast<size_t>(i)].intensity == 0.0; };
  for (int i = 0; i < listed; ++i) {
    // A run of four or more zero-intensity points: its first, "...", its last.
    if (zero(i) && i + 3 < listed && zero(i + 1) && zero(i + 2) && zero(i + 3)) {
      AddRow(kept[static_cast<size_t>(i)].position, 0.0, 0.0, CString(), attrs);
      AddElipsis(nullptr);
      // Moves to the last zero of the run, which the code below prints as a normal row. For zeros
      // at 2 to 7, row 2 and the dots are written, i goes to 5 and then 7, and row 7 follows.
      // Three zeros or fewer are all printed.
      i += 3;
      while (i + 1 < listed && zero(i + 1)) ++i;
    }
    const _vx_data_peak& p = kept[static_cast<size_t>(i)];
    const CString flags = GetShowFlags() ? PeakFlagLetters(p.flags) : CString();
    const double relative = p.intensity * scale;
    if (CompositionRowsApply())
      AddCompositionRows(p.position, p.intensity, relative, flags, nullptr, WorkingIndex(p), attrs);
    else
      AddRow(p.position, p.intensity, relative, flags, attrs);
  }
}
