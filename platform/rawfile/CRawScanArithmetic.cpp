// Sum, merge, background subtraction and division of scans.
#include "platform/rawfile/CRawScan.h"

#include <algorithm>
#include <cmath>

namespace {

// Profile points count as the same position within this relative distance.
constexpr double kSamePosition = 1e-9;

// The tolerance grows with the position but not below that for 1: at 500 it is 5e-7, at 0.5 it is
// 1e-9.
bool SamePosition(double a, double b) {
  return std::fabs(a - b) <= kSamePosition * std::max(1.0, std::fabs(a));
}

// Fields other than intensity, position and flags come from a. When merging, 100.0 with intensity
// 300 and 100.4 with intensity 100 give 100.1 with 400. A zero sum keeps a's position, which
// avoids dividing by 0.
_vx_data_peak Combined(const _vx_data_peak& a, const _vx_data_peak& b, bool merge) {
  _vx_data_peak sum = a;
  sum.intensity = a.intensity + b.intensity;
  if (merge && sum.intensity != 0.0)
    sum.position = (a.position * a.intensity + b.position * b.intensity) / sum.intensity;
  sum.flags = static_cast<BYTE>(a.flags | b.flags | (merge ? kPeakMerged : 0));
  return sum;
}

// The nearest peak to x within width, or null.
const _vx_data_peak* Nearest(const std::vector<_vx_data_peak>& peaks, double x, double width) {
  // The search gives the first peak at or above x, so only that peak and the one before it can be
  // nearest.
  auto it = std::lower_bound(peaks.begin(), peaks.end(), x,
                             [](const _vx_data_peak& p, double v) { return p.position < v; });
  const _vx_data_peak* best = nullptr;
  if (it != peaks.end() && it->position - x <= width) best = &*it;
  if (it != peaks.begin()) {
    const _vx_data_peak& before = *(it - 1);
    // A tie goes to the lower peak: for x = 100.5 and width 0.5, peaks at 100 and 101 give 100.
    if (x - before.position <= width && (!best || x - before.position <= best->position - x))
      best = &before;
  }
  return best;
}

}  // namespace

CRawScan& CRawScan::operator+=(const CRawScan& other) {
  if (this == &other) {
    const CRawScan copy(other);
    return *this += copy;
  }
  // Index and event are adopted before the data kind is asked for, so an empty scan used to
  // collect a sum takes the kind of the first scan added.
  if (!m_hasIndex && other.m_hasIndex) SetScanIndex(other.m_index);
  if (!m_event && other.m_event) m_event = other.m_event;
  const bool merge = !IsProfile();
  if (GetNumSegments() < other.GetNumSegments()) {
    const int had = GetNumSegments();
    SetNumSegments(other.GetNumSegments());
    for (int i = had; i < other.GetNumSegments(); ++i) {
      m_segments[static_cast<size_t>(i)].low = other.m_segments[static_cast<size_t>(i)].low;
      m_segments[static_cast<size_t>(i)].high = other.m_segments[static_cast<size_t>(i)].high;
    }
  }
  for (int s = 0; s < other.GetNumSegments(); ++s) {
    const auto& mine = m_segments[static_cast<size_t>(s)].peaks;
    const auto& theirs = other.m_segments[static_cast<size_t>(s)].peaks;
    std::vector<_vx_data_peak> result;
    result.reserve(mine.size() + theirs.size());
    size_t i = 0, j = 0;
    // Both lists are walked once and each peak is paired at most once. The match window is taken
    // at this scan's peak, with this scan's tolerance settings.
    while (i < mine.size() && j < theirs.size()) {
      const _vx_data_peak& a = mine[i];
      const _vx_data_peak& b = theirs[j];
      const bool same = merge ? std::fabs(a.position - b.position) <= MatchWidth(a.position)
                              : SamePosition(a.position, b.position);
      if (same) {
        result.push_back(Combined(a, b, merge));
        ++i, ++j;
      } else if (a.position < b.position) {
        result.push_back(a), ++i;
      } else {
        result.push_back(b), ++j;
      }
    }
    // At least one list is used up by now, so at most one of these two inserts adds peaks.
    result.insert(result.end(), mine.begin() + static_cast<long>(i), mine.end());
    result.insert(result.end(), theirs.begin() + static_cast<long>(j), theirs.end());
    m_segments[static_cast<size_t>(s)].peaks = std::move(result);
    auto& segment = m_segments[static_cast<size_t>(s)];
    const auto& source = other.m_segments[static_cast<size_t>(s)];
    // A range of 0, 0 means none has been set. It is replaced, since taking the minimum would keep
    // the low end at 0.
    const bool unset = segment.low == 0.0 && segment.high == 0.0;
    segment.low = unset ? source.low : std::min(segment.low, source.low);
    segment.high = unset ? source.high : std::max(segment.high, source.high);
  }
  UpdateIndexFromPeaks();
  return *this;
}

CRawScan& CRawScan::operator-=(const CRawScan& background) {
  // Subtracting a scan from itself needs the copy; otherwise peaks already lowered could be read
  // as background.
  if (this == &background) {
    const CRawScan copy(background);
    return *this -= copy;
  }
  const bool profile = IsProfile();
  // Segments the background lacks keep their peaks unchanged.
  const int segments = std::min(GetNumSegments(), background.GetNumSegments());
  for (int s = 0; s < segments; ++s) {
    auto& peaks = m_segments[static_cast<size_t>(s)].peaks;
    const auto& under = background.m_segments[static_cast<size_t>(s)].peaks;
    for (_vx_data_peak& p : peaks) {
      // The background is not used up, so one of its peaks can lower several peaks here. Against a
      // background of 30, an intensity of 100 becomes 70 and 20 becomes 0.
      const _vx_data_peak* match = Nearest(under, p.position, MatchWidth(p.position));
      if (match) p.intensity = std::max(0.0, p.intensity - match->intensity);
    }
    // Profile points at 0 stay, so the profile keeps all its positions.
    if (!profile)
      std::erase_if(peaks, [](const _vx_data_peak& p) { return p.intensity <= 0.0; });
  }
  UpdateIndexFromPeaks();
  return *this;
}

CRawScan CRawScan::operator/(double divisor) const {
  CRawScan result(*this);
  // An infinite or NaN divisor also returns the plain copy, with its index record not recomputed.
  if (divisor == 0.0 || !std::isfinite(divisor)) return result;
  for (Segment& s : result.m_segments)
    for (_vx_data_peak& p : s.peaks) p.intensity /= divisor;
  result.UpdateIndexFromPeaks();
  return result;
}

int CRawScan::CanMergeScan(const CRawScan& other, int* kindDiffers, int* layoutDiffers) const {
  const bool kindOk = IsProfile() == other.IsProfile();
  bool layoutOk = GetNumSegments() == other.GetNumSegments();
  // Equal segment counts are checked first, which keeps the indexing of the other scan in range.
  // The loop ends at the first range that differs.
  for (int s = 0; layoutOk && s < GetNumSegments(); ++s) {
    const Segment& a = m_segments[static_cast<size_t>(s)];
    const Segment& b = other.m_segments[static_cast<size_t>(s)];
    layoutOk = std::fabs(a.low - b.low) <= MatchWidth(a.low) &&
               std::fabs(a.high - b.high) <= MatchWidth(a.high);
  }
  // Both results are written whatever the outcome, so a caller can see that both tests failed.
  if (kindDiffers) *kindDiffers = kindOk ? 0 : 1;
  if (layoutDiffers) *layoutDiffers = layoutOk ? 0 : 1;
  return kindOk && layoutOk ? 1 : 0;
}
