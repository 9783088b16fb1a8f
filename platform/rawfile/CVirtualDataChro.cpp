// Reading chromatograms: one pass over the stream's scans serves every
// chromatogram asked for; index traces read no peaks, peak traces walk each
// segment's blobs in place without copying them.
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/RawFileStore.h"
#include "platform/rawfile/ReaderUse.h"

namespace {

// MakePlan picks one source per chromatogram, and TakeSegment and GetChro switch on it.
enum class Source {
  Total,            // total from the index
  BasePeak,         // base peak from the index
  RangeSum,         // sum of the peaks within the ranges
  RangeMaximum,     // largest peak within the ranges
  NeutralFragment,  // sum around (last precursor - fragment mass)
  Channel,          // one reading of a channel device
  Unsupported,
};

// Working state of one chromatogram during a single GetChro call. MakePlan fixes the upper fields,
// added grows as points are appended, and the rest starts afresh for each scan.
struct Plan {
  CRawChro* chro = nullptr;
  Source source = Source::Unsupported;
  std::vector<_mass_range> ranges;  // sorted, overlaps merged
  size_t channel = 0;
  bool includeReference = false;
  // Counts the points of this call alone, not those the chromatogram already held.
  int added = 0;
  // The scan being read.
  double sum = 0.0;
  // Meaningful only when any is set; otherwise it stays 0.
  double maximum = 0.0;
  double maximumAt = 0.0;
  bool any = false;
  BYTE flags = 0;
  double fragmentLow = 0.0;
  // A high end below the low end means an empty window, as in this initial 0 to -1.
  double fragmentHigh = -1.0;

  bool NeedsPeaks() const { return source != Source::Total && source != Source::BasePeak; }
  void Reset() {
    sum = maximum = maximumAt = 0.0;
    any = false;
    flags = 0;
  }
  // Keeps sum, maximum and flags together, whichever the trace needs. Testing any lets the first
  // peak become the maximum even at intensity 0, and the strict comparison keeps the earlier of
  // two equal peaks: 5 at 100, 9 at 200 and 9 at 300 give sum 23 and maximum 9 at 200.
  void Take(double position, double intensity, BYTE peakFlags) {
    sum += intensity;
    if (!any || intensity > maximum) {
      maximum = intensity;
      maximumAt = position;
    }
    any = true;
    flags = static_cast<BYTE>(flags | peakFlags);
  }
};

// Works on a copy, so the chromatogram keeps its ranges as given. For example 100-200, 300-250 and
// 150-220 become 100-220 and 250-300; without merging, a peak at 180 would be summed twice.
std::vector<_mass_range> Merged(const CArray<_mass_range>& given) {
  std::vector<_mass_range> ranges(given.GetData(), given.GetData() + given.GetSize());
  for (auto& r : ranges)
    if (r.high < r.low) std::swap(r.low, r.high);
  std::sort(ranges.begin(), ranges.end(), [](const _mass_range& a, const _mass_range& b) { return a.low < b.low; });
  std::vector<_mass_range> merged;
  for (const auto& r : ranges) {
    // Ranges that only touch are merged too, since both ends are inclusive in TakeSegment: a peak
    // at 200 would otherwise count in both 100-200 and 200-300. Comparing with the last merged
    // range alone is enough because of the sort.
    if (!merged.empty() && r.low <= merged.back().high) merged.back().high = std::max(merged.back().high, r.high);
    else merged.push_back(r);
  }
  return merged;
}

bool IsChannelOf(int type, int first, int channels) { return type >= first && type < first + channels; }

// Matches the trace type to the device; a pair that fits no branch keeps Unsupported. A base-peak
// trace without ranges is answered from the index, and only with ranges must the peaks be read.
Plan MakePlan(CRawChro* chro, VirtualDeviceType device) {
  Plan plan;
  plan.chro = chro;
  plan.includeReference = chro->GetIncludeReference();
  plan.ranges = Merged(chro->MassRanges());
  const int type = chro->GetTraceType();
  const bool spectra = device == MS_DEVICE || device == PDA_DEVICE;
  if (spectra && (type == TRACE_TIC || type == TRACE_TOTAL_SCAN)) plan.source = Source::Total;
  else if (spectra && (type == TRACE_MASS_RANGE || type == TRACE_WAVELENGTH_RANGE)) plan.source = Source::RangeSum;
  else if (spectra && (type == TRACE_BASE_PEAK || type == TRACE_SPECTRUM_MAXIMUM))
    plan.source = plan.ranges.empty() ? Source::BasePeak : Source::RangeMaximum;
  else if (device == MS_DEVICE && type == TRACE_NEUTRAL_FRAGMENT) plan.source = Source::NeutralFragment;
  else if ((device == ANALOG_DEVICE && IsChannelOf(type, ANALOG_CHANNEL_1, kAnalogChannels)) ||
           (device == UV_DEVICE && IsChannelOf(type, UV_CHANNEL_1, kUVChannels)) ||
           (device == AD_CARD_DEVICE && IsChannelOf(type, AD_CHANNEL_1, kADChannels))) {
    plan.source = Source::Channel;
    const int first = device == ANALOG_DEVICE ? ANALOG_CHANNEL_1 : device == UV_DEVICE ? UV_CHANNEL_1 : AD_CHANNEL_1;
    // Zero-based: UV_CHANNEL_1 + 2 gives 2, the third reading.
    plan.channel = static_cast<size_t>(type - first);
  }
  return plan;
}

bool Skipped(const Plan& plan, BYTE flags) { return !plan.includeReference && (flags & kPeakReferenceOrLockMass); }

// Adds one segment to the plan's running values. A scan with several segments gets one call for
// each, and the values build up across them until the next Reset.
void TakeSegment(Plan& plan, const rawdb::SegmentView& view) {
  switch (plan.source) {
    case Source::RangeSum:
    case Source::RangeMaximum:
      for (const _mass_range& range : plan.ranges) {
        for (size_t i = view.LowerBound(range.low); i < view.count; ++i) {
          const double position = view.Position(i);
          // Ending the walk here relies on positions ascending within a segment.
          if (position > range.high) break;
          if (!Skipped(plan, view.Flags(i))) plan.Take(position, view.Intensity(i), view.Flags(i));
        }
      }
      break;
    case Source::NeutralFragment:
      for (size_t i = view.LowerBound(plan.fragmentLow); i < view.count; ++i) {
        const double position = view.Position(i);
        if (position > plan.fragmentHigh) break;
        if (!Skipped(plan, view.Flags(i))) plan.Take(position, view.Intensity(i), view.Flags(i));
      }
      break;
    // The channel number is used directly as the index into the first segment. A scan with too few
    // readings takes nothing, so its point has intensity 0. Reference flags are not tested here.
    case Source::Channel:
      if (view.segment == 0 && plan.channel < view.count)
        plan.Take(view.Position(plan.channel), view.Intensity(plan.channel), view.Flags(plan.channel));
      break;
    default:
      break;
  }
}

}  // namespace

// Makes a plan per chromatogram, then walks the scans and the stored segments side by side,
// appending at most one point per scan to each chromatogram.
int CVirtualData::GetChro(CRawChro* const* chros, int count, int* newPoints, int replace, int first,
                          int last) const {
  if (newPoints) *newPoints = 0;
  if (!chros || count <= 0) return 0;
  // Declared before the cursor so that it outlives it and covers all reads of the call.
  std::optional<rawdb::ReaderUse> use;
  if (Store()) use.emplace(Store()->User());
  std::vector<Plan> plans;
  bool supported = true;
  bool needPeaks = false;
  for (int c = 0; c < count; ++c) {
    CRawChro* chro = chros[c];
    if (!chro || !chro->IsEnabled()) continue;
    // Emptying comes before the trace type and the index are checked, so with replace set a
    // chromatogram that cannot be read ends up empty rather than keeping old points.
    if (replace) chro->ClearReadings();
    Plan plan = MakePlan(chro, DeviceType());
    if (plan.source == Source::Unsupported) {
      // The other chromatograms are still read; the call then returns 0 although they received
      // points.
      supported = false;
      continue;
    }
    needPeaks = needPeaks || plan.NeedsPeaks();
    plans.push_back(std::move(plan));
  }
  if (IsIndexRefused()) return 0;
  if (NumScanIndexes() == 0 || plans.empty()) return supported ? 1 : 0;
  // For a run of 1 to 100, first -1 and last 250 read 1 to 100, while first 120 leaves an empty
  // range and adds no points.
  const int from = first < 0 ? m_header.firstScan : std::max(first, m_header.firstScan);
  const int to = last < 0 ? m_header.lastScan : std::min(last, m_header.lastScan);
  if (from > to) return supported ? 1 : 0;

  std::optional<rawdb::SegmentCursor> cursor;
  if (needPeaks) cursor.emplace(Store()->Segments(Id(), from, to));
  rawdb::SegmentView view;
  // The view always holds the next segment not yet used, one step ahead of the scan loop.
  bool have = cursor && cursor->Next(view);
  for (int s = from; s <= to; ++s) {
    // Dereferenced without a test because from and to were clipped to the run.
    const _vx_scan_index& index = *GetScanIndex(s);
    const CScanEvent* event = GetScanEvent(index);
    for (Plan& plan : plans) {
      plan.Reset();
      plan.fragmentHigh = -1.0;
      if (plan.source == Source::NeutralFragment && event && event->NumReactions() > 0) {
        // The window follows the scan's last precursor: precursor 500, fragment mass 100 and width
        // 0.5 give 399.5 to 400.5.
        const double target = event->PrecursorMass(event->NumReactions() - 1) - plan.chro->GetFragmentMass();
        const double width = MassToleranceWidth(m_header.massTolerance, m_header.toleranceUnit, target);
        plan.fragmentLow = target - width;
        plan.fragmentHigh = target + width;
      }
    }
    while (have && view.scanNumber < s) have = cursor->Next(view);
    // Takes all segments of this scan. If the view is already at scan 7 while s is 5, scans 5 and
    // 6 take no peaks and the view waits.
    while (have && view.scanNumber == s) {
      for (Plan& plan : plans)
        if (plan.NeedsPeaks()) TakeSegment(plan, view);
      have = cursor->Next(view);
    }
    for (Plan& plan : plans) {
      // A scan that fails the filter gives no point at all, whereas a passing scan without
      // matching peaks gives one of intensity 0.
      if (!ScanPasses(s, plan.chro->GetFilter())) continue;
      if (plan.source == Source::NeutralFragment && plan.fragmentHigh < plan.fragmentLow) continue;
      _vx_data_peak point{};
      point.position = index.startTime + plan.chro->GetDelay();
      point.scanNumber = s;
      point.flags = plan.flags;
      switch (plan.source) {
        case Source::Total:
          point.intensity = index.tic;
          point.basePeak = static_cast<float>(index.basePeakMass);
          break;
        case Source::BasePeak:
          point.intensity = index.basePeakIntensity;
          point.basePeak = static_cast<float>(index.basePeakMass);
          break;
        case Source::RangeMaximum:
          point.intensity = plan.maximum;
          point.basePeak = static_cast<float>(plan.maximumAt);
          break;
        // Range sums, neutral fragments and channels; a channel took a single reading, so its sum
        // is that reading.
        default:
          point.intensity = plan.sum;
          point.basePeak = static_cast<float>(plan.maximumAt);
          break;
      }
      plan.chro->AppendReading(point);
      ++plan.added;
    }
  }
  // Damage does not change the return value, and points already appended stay; the caller learns
  // of it through ReadError.
  if (cursor && (cursor->Failed() || cursor->BadSegments() > 0))
    SetReadError("damaged peaks met while reading a chromatogram" +
                 (cursor->Damage().empty() ? std::string() : " (" + cursor->Damage() + ")"));
  // Counts scans walked, including those the filter rejected: 5 to 10 adds 6.
  for (Plan& plan : plans) plan.chro->AddScansRead(to - from + 1);
  if (newPoints && chros[0]) {
    // Searched by pointer because skipped chromatograms have no plan, so the first plan need not
    // belong to chros[0]. If chros[0] was skipped, newPoints stays 0.
    for (const Plan& plan : plans)
      if (plan.chro == chros[0]) *newPoints = plan.added;
  }
  return supported ? 1 : 0;
}
