// CchroData: automatic detection, manual integration, merging and deleting
// of peaks, and the manual noise region.
#include <memory>

#include "data/CchroData.h"
#include "data/CchroDataOwner.h"
#include "engine/Csymbol.h"
#include "engine/CtextLabel.h"
#include "platform/analysis/CPeak.h"
#include "platform/registry/QuarrionDefaults.h"

namespace {

// The noise-region marker: a red filled line marker of symbol triangle.
constexpr COLORREF kNoiseRegionColour = RGB(255, 0, 0);
// The symbol by which ClearAll finds a trace's peak markers.
constexpr Csymbol::SymbolType kPeakMarkerSymbol = Csymbol::openSquare;

// Strict comparisons: ranges that merely touch do not overlap, so neighbouring peaks sharing a
// boundary do not remove one another. For a peak from 2.0 to 3.0 with its apex at 2.4, the range
// 2.8 to 3.5 matches because 2.8 lies inside the peak, while 3.0 to 4.0 does not.
bool Overlaps(const _peak_info& q, double t0, double t1) {
  return (t0 < q.m_dApexTime && q.m_dApexTime < t1) || (q.m_dStartTime < t1 && t1 < q.m_dEndTime) ||
         (q.m_dStartTime < t0 && t0 < q.m_dEndTime);
}

// The same three tests with the boundaries included, so the range 3.0 to 4.0 does hit a peak that
// ends at 3.0. DeletePeak uses it for list 1, where a time picked exactly on a peak's edge must
// still find the peak.
bool OverlapsInclusive(const _peak_info& q, double t0, double t1) {
  return (t0 <= q.m_dApexTime && q.m_dApexTime <= t1) || (q.m_dStartTime <= t1 && t1 <= q.m_dEndTime) ||
         (q.m_dStartTime <= t0 && t0 <= q.m_dEndTime);
}

// A purity result also matches when its compared extent around the apex
// covers the whole range.
bool PurityMatches(const _peak_info& q, double t0, double t1) {
  // Example: a peak from 4.9 to 5.2 with its apex at 5.0 and both widths 0.5 fails Overlaps for
  // the range 4.6 to 4.8, but its compared extent, 4.5 to 5.5, covers that range and it matches.
  return Overlaps(q, t0, t1) || (q.m_dApexTime - q.m_dLeftWidth <= t0 && q.m_dApexTime + q.m_dRightWidth >= t1);
}

}  // namespace

// Creates the peak data on first use. Code that must tell "no peak data" from "empty lists" has to
// test m_pPeaks itself, since calling this makes the pointer non-null.
CGenericPeakData& CchroData::Peaks() {
  if (!m_pPeaks) m_pPeaks = std::make_unique<CGenericPeakData>();
  return *m_pPeaks;
}

CGenericPeakData& CchroData::PurityEnvelope() {
  if (!m_pPurity) m_pPurity = std::make_unique<CGenericPeakData>();
  return *m_pPurity;
}

// A negative algorithm means that none has been chosen. The detector's default is written back to
// m_PeakInfo, so it stays the trace's choice in later runs.
int CchroData::ResolveAlgorithm() {
  if (m_PeakInfo.m_nAlgorithm < 0) m_PeakInfo.m_nAlgorithm = GetQuarrionDefaultPeakDetectionTypeForDevice(DetectorType());
  return m_PeakInfo.m_nAlgorithm;
}

// Callers that go on to DetectPeaks resolve the algorithm first, so that m_PeakInfo already holds
// it when it is passed on here.
void CchroData::PrepareAnalysis(CGenericPeakData& peaks, const _options& options) const {
  peaks.SetPeakDetectionInfo(m_PeakInfo, options, m_Events);
  peaks.SetMinimumNoise(DetectorType());
}

int CchroData::AutomaticPeakDetection(_options options, int trace) {
  EnablePeakDetection(1);
  // Without a chromatogram the peaks stay as they are.
  if (!m_pChroA) return 1;
  CGenericPeakData& peaks = Peaks();
  // List 2 holds the results of automatic detection and is rebuilt. List 1 holds manually
  // integrated peaks, which survive a new detection.
  peaks.List2().RemoveAll();
  const int algorithm = ResolveAlgorithm();
  PrepareAnalysis(peaks, options);
  peaks.DetectPeaks(m_pChroA.get(), algorithm);
  const double noise = peaks.GetNoiseValue();
  // The peaks kept in list 1 take over the noise of this run, so that both lists refer to the same
  // noise value.
  for (int i = 0; i < peaks.List1().GetSize(); ++i) peaks.List1()[i]->Info().m_dNoise = noise;
  MarkNoiseRegion(peaks);
  // Must follow the detection: it takes out of list 2 the new peaks that collide with manual ones.
  MergeList(trace);
  m_bRedetect = 0;
  return 1;
}

// The old marker goes before the flag is tested, so switching the region off clears it at the next
// detection and repeated runs do not pile up markers. The new one spans the region's times and the
// low to high intensities reported by the peak data.
void CchroData::MarkNoiseRegion(const CGenericPeakData& peaks) {
  m_NoiseRegion.Remove(Csymbol::triangle);
  if (!m_PeakInfo.m_bNoiseRegion) return;
  double high = 0.0, low = 0.0;
  peaks.HiLoIntensities(high, low);
  m_NoiseRegion.Add(CmarkerList::Line, 0, low, high, m_PeakInfo.m_dNoiseRegionStart, m_PeakInfo.m_dNoiseRegionEnd, -1,
                    0, 1, kNoiseRegionColour, kNoiseRegionColour, Csymbol::triangle, 0, 0.0, 0.0, eFillAbove);
}

int CchroData::AutoDetectCorvidInitialValues(_options options, int trace) {
  (void)trace;
  EnablePeakDetection(1);
  if (!m_pChroA) return 1;
  CGenericPeakData& peaks = Peaks();
  peaks.List2().RemoveAll();
  PrepareAnalysis(peaks, options);
  peaks.AutoDetectCorvidInitialValues(m_pChroA.get());
  // The events found replace the trace's own, so the next PrepareAnalysis hands them to the
  // detection.
  m_Events = peaks.GetEventList();
  m_bRedetect = 0;
  return 1;
}

int CchroData::AddPeak(double startTime, double endTime, double startBase, double endBase, double startHeight,
                       double endHeight, _options options, int trace, int replace) {
  if (!m_pChroA) return 1;
  CGenericPeakData& peaks = Peaks();
  // Has to run before the new peak is added, because the deletion works by time range and would
  // take the new peak too. It also switches automatic detection off.
  if (replace) DeletePeak(startTime, endTime, trace);
  peaks.SetPeakDetectionInfo(m_PeakInfo, options, m_Events);
  auto peak = std::make_unique<CPeak>();
  _peak_info& info = peak->Info();
  info.m_dStartTime = startTime;
  info.m_dStartHeight = startHeight;
  info.m_dStartBase = startBase;
  info.m_dEndTime = endTime;
  info.m_dEndHeight = endHeight;
  info.m_dEndBase = endBase;
  info.m_dPurity = 0.0;
  info.m_nFillDirection = eFillAbove;
  peaks.SetMinimumNoise(DetectorType());
  // release() gives up ownership: from here on the peak belongs to the peak data and must not be
  // deleted here.
  peaks.ManualIntegrate(m_pChroA.get(), peak.release(), 0);
  // For a PDA trace the purity run merges the lists itself, in ComputePurity.
  if (IsPeakPurity())
    AutomaticPeakPurity(options, trace);
  else
    MergeList(trace);
  return 1;
}

int CchroData::AddPeak(CPeak* peak, int trace) {
  Peaks().AddManualPeak(peak);
  MergeList(trace);
  return 1;
}

int CchroData::AddAutoPeak(CPeak* peak, int trace) {
  Peaks().AddAutoPeak(peak);
  MergeList(trace);
  return 1;
}

// Gives list 1 precedence over list 2. With a manual peak from 2.0 to 3.0, a detected peak from
// 2.9 to 3.6 is removed, while one from 3.0 to 3.6 merely touches it and stays.
void CchroData::MergeList(int trace) {
  if (!m_pPeaks) return;
  // RemoveOverlapPeak only touches list 2, so list 1 can be walked as is.
  const CPeakList& manual = m_pPeaks->List1();
  for (int i = 0; i < manual.GetSize(); ++i) {
    const _peak_info& p = manual[i]->Info();
    RemoveOverlapPeak(p.m_dStartTime, p.m_dEndTime, trace);
  }
}

void CchroData::RemoveOverlapPeak(double t0, double t1, int trace) {
  if (m_pPeaks) m_pPeaks->List2().RemoveIf([&](const CPeak& q) { return Overlaps(q.Info(), t0, t1); });
  // Markers and labels in the range are removed whether or not a peak was found there. Without
  // them from the owner, just the peak list changes.
  if (CmarkerList* markers = DetectedMarkers()) markers->Remove(t0, t1, trace);
  if (CtextLabel* labels = DetectedPeakLabels()) labels->DeleteLabelsInXrange(t0, t1, trace);
}

// Returns 1 if at least one peak or purity result was removed, otherwise 0. Detection is switched
// off first, so that NoteNewData does not request a new detection that would bring deleted peaks
// back.
int CchroData::DeletePeak(double t0, double t1, int trace) {
  EnablePeakDetection(0);
  struct Visit {
    CPeakList* list;
    bool purity;
    bool (*matches)(const _peak_info&, double, double);
  };
  // The order matters for a single picked time. If 2.5 first hits a purity result from 2.0 to 3.0,
  // the range becomes 2.0 to 3.0 for the rest of that list and for the lists after it.
  const Visit visits[] = {
      {m_pPurity ? &m_pPurity->List1() : nullptr, true, PurityMatches},
      {m_pPurity ? &m_pPurity->List2() : nullptr, true, PurityMatches},
      {m_pPeaks ? &m_pPeaks->List1() : nullptr, false, OverlapsInclusive},
      {m_pPeaks ? &m_pPeaks->List2() : nullptr, false, Overlaps},
  };
  int deleted = 0;
  for (const Visit& visit : visits) {
    if (!visit.list) continue;
    for (int i = 0; i < visit.list->GetSize();) {
      const _peak_info& q = visit.list->GetAt(i)->Info();
      if (!visit.matches(q, t0, t1)) {
        ++i;
        continue;
      }
      // A single picked time takes the extent of the first peak it hits.
      if (t0 == t1) {
        // Copy the times before RemoveAt, since q refers to the peak about to be removed. Once
        // widened, t0 and t1 differ for a peak of non-zero width and later hits leave them alone.
        t0 = q.m_dStartTime;
        t1 = q.m_dEndTime;
      }
      // The next peak moves into index i, so i is not advanced after a removal.
      visit.list->RemoveAt(i);
      deleted = 1;
      if (visit.purity) {
        if (CmarkerList* markers = PurityMarkers()) markers->Remove(t0, t1, trace);
      } else {
        if (CmarkerList* markers = DetectedMarkers()) markers->Remove(t0, t1, trace);
        if (CtextLabel* labels = DetectedPeakLabels()) labels->DeleteLabelsInXrange(t0, t1, trace);
      }
    }
  }
  return deleted;
}

int CchroData::ClearAll(int trace) {
  EnablePeakDetection(0);
  // Noted now because m_pPeaks is reset before the result is formed. The return value tells
  // whether peak or purity data existed, even with empty lists.
  const bool hadPeaks = m_pPeaks != nullptr;
  if (m_pPeaks) {
    m_pPeaks->List2().RemoveAll();
    if (CmarkerList* markers = DetectedMarkers()) markers->RemoveInTrace(kPeakMarkerSymbol, trace);
    m_pPeaks->List1().RemoveAll();
    if (CtextLabel* labels = DetectedPeakLabels()) labels->DeleteLabelsInTrace(trace);
    m_pPeaks.reset();
  }
  if (!m_pPurity) return hadPeaks ? 1 : 0;
  m_pPurity->List2().RemoveAll();
  if (CmarkerList* markers = PurityMarkers()) markers->RemoveInTrace(kPeakMarkerSymbol, trace);
  m_pPurity->List1().RemoveAll();
  m_pPurity.reset();
  return 1;
}

// With shownOnly set, a hidden trace counts as having no peaks. Purity results alone are enough
// for a 1.
int CchroData::AnyPeaksDetected(int shownOnly) const {
  if (shownOnly && !IsShown()) return 0;
  return (m_pPeaks && m_pPeaks->AnyPeaks()) || (m_pPurity && m_pPurity->AnyPeaks()) ? 1 : 0;
}

// Stores the region without touching its marker, which MarkNoiseRegion redraws at the next
// detection. The Zeph flag follows when the stored algorithm is eZEPH, and otherwise keeps its
// value.
int CchroData::AddManualNoiseRegion(double start, double end, int flag) {
  m_PeakInfo.m_dNoiseRegionStart = start;
  m_PeakInfo.m_dNoiseRegionEnd = end;
  m_PeakInfo.m_bNoiseRegion = flag;
  if (m_PeakInfo.m_nAlgorithm == eZEPH) m_PeakInfo.m_bZephNoiseRegion = flag;
  return 1;
}
