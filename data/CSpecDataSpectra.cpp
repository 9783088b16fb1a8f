// The spectra of a spectrum trace: one averaged spectrum of its range, or
// one spectrum per scan, each with the background average subtracted and
// processed (smoothing, refine, enhancement).
#include <algorithm>

#include "data/CSpecData.h"
#include "data/EnclosingPeak.h"
#include "platform/analysis/CProcMethod.h"
#include "platform/analysis/CQuarrionQualitativeAnalysis.h"
#include "platform/analysis/CRefine.h"
#include "platform/rawfile/CExtraScanInfo.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CSmoother.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/ScanKinds.h"

namespace {

// Distance (minutes) of a missing neighbour when the nearest scan is chosen.
constexpr double kNoNeighbour = 99999999.9;

// Both makers ask this before they change any setting. A run header whose last scan is 0 counts as
// having nothing to read.
bool CanReadSpectra(const CVirtualData* stream, int traceEnabled) {
  return stream && traceEnabled && stream->RunHeader().lastScan != 0;
}

}  // namespace

// Shared steps of both makers.

void CSpecData::MoveRangeIntoRun(const runheader& header, int lastScanOfRun) {
  // The stored range is overwritten here, so the last scan stays selected for later calls that do
  // not set the flag.
  if (lastScanOfRun) {
    m_nFirstScan = m_nLastScan = header.lastScan;
    return;
  }
  const auto outside = [&](int scan) { return scan < header.firstScan || scan > header.lastScan; };
  // One end outside is enough to drop the whole range; it is not clipped. In a run of scans 1 to
  // 100, a range of 50 to 120 becomes 1 to 1, not 50 to 100.
  if (outside(m_nFirstScan) || outside(m_nLastScan)) m_nFirstScan = m_nLastScan = header.firstScan;
}

// Looks both ways from the first scan of the range for a scan that passes the filter and compares
// the distances in time, not in scan numbers. With the scan at 5.00 min, the next at 5.03 and the
// previous at 4.98, the distances are 0.03 and 0.02, so the previous one is taken.
int CSpecData::NearestPassingScan(const CVirtualData& stream) const {
  const int next = stream.GetNextScanIndex(m_nFirstScan, &m_Filter);
  const int previous = stream.GetPrevScanIndex(m_nFirstScan, &m_Filter);
  const double time = stream.StartTime(m_nFirstScan);
  const double toNext = next != -1 ? stream.StartTime(next) - time : kNoNeighbour;
  const double toPrevious = previous != -1 ? time - stream.StartTime(previous) : kNoNeighbour;
  // A tie goes to the earlier scan. When neither side has a passing scan both distances equal
  // kNoNeighbour, so the tie returns previous, which is then -1.
  return toPrevious <= toNext ? previous : next;
}

// Call this after the scan list is filled and before any background is subtracted: it takes the
// times from the list and clears the flag that the subtraction sets again.
void CSpecData::NoteScansRead(const CVirtualData& stream) {
  DataValid(1);
  const int lowest = m_RangeList.GetLowestScanIndexRead();
  const int highest = m_RangeList.GetHighestScanIndexRead();
  // An index of 0 or below means no scan was read; the time is then just the offset.
  m_dStartTime = (lowest > 0 ? stream.StartTime(lowest) : 0.0) + m_dTimeOffset;
  m_dEndTime = (highest > 0 ? stream.StartTime(highest) : 0.0) + m_dTimeOffset;
  m_bBkgSubtracted = 0;
}

CSpecData::Resolution CSpecData::ResolutionSettings(const runheader& header, int useUserResolution,
                                                    double resolution, ToleranceUnit unit) {
  // The run header's tolerance is handed on as explicitly as the user's.
  if (useUserResolution) return {1, resolution, unit};
  return {1, header.massTolerance, static_cast<ToleranceUnit>(header.toleranceUnit)};
}

// The averaged spectrum.

int CSpecData::UpdateAverageData(CRawScan*& result, int smooth, SmoothingTypes type, int points, int* averaged,
                                 int* firstScan, int* lastScan, int refine, int refineWindowSize,
                                 double refineNoiseThreshold, int enhance, CRsltFile* results,
                                 CProcMethod* method, int* enhanced, int lastScanOfRun, int* labelPeakCount,
                                 LabelPeak** labelPeaks, int useUserResolution, double resolution,
                                 ToleranceUnit unit, int includeReference) {
  int hasData = 0;
  if (averaged) *averaged = 0;
  const CVirtualData* stream = GetVirtualData();
  // On this early exit result is left as the caller passed it, and averaged is already 0.
  if (!CanReadSpectra(stream, IsTraceEnabled())) return 0;
  const runheader& header = stream->RunHeader();
  MoveRangeIntoRun(header, lastScanOfRun);

  ParseFilter();
  // The same-type rule is added only when there is no filter text. It is tested after ParseFilter
  // and before the first WriteFilterText, so it reflects the setting as it stood on entry.
  const int mode = m_FilterText.IsEmpty() ? CspecList::kSameType | CspecList::kSameFilterMasses
                                          : CspecList::kSameFilterMasses;
  // The returned flag tells AverageOfRange whether the average it kept still fits the scans.
  int changed = m_RangeList.SetScanRange(m_nFirstScan, m_nLastScan, &m_Filter, 1, mode, nullptr, includeReference);
  WriteFilterText(header);
  // No scan of the range was read, so the range itself is moved to the nearest passing scan and
  // the list is filled again. The second attempt asks for the same type only and leaves
  // includeReference at 0.
  if (m_RangeList.GetScansRead() == 0) {
    const int nearest = NearestPassingScan(*stream);
    SetScanRange(nearest, nearest, 0, 0);
    changed = m_RangeList.SetScanRange(m_nFirstScan, m_nLastScan, &m_Filter, 1, CspecList::kSameType, nullptr, 0);
    WriteFilterText(header);
  }
  NoteScansRead(*stream);

  if (m_RangeList.GetScansRead() > 0) {
    result = AverageOfRange(changed, ResolutionSettings(header, useUserResolution, resolution, unit));
    if (result) {
      // Built after the background step, because its flag is part of the key. Type and points are
      // zeroed while smoothing is off, so a change from 5 to 7 points that has no effect still
      // finds the kept refined scan.
      const RefinedFrom from{smooth, smooth ? static_cast<int>(type) : 0, smooth ? points : 0, m_bBkgSubtracted};
      if (smooth) CSmoother(SmootherTypeOf(type), points).SmoothScan(result);
      if (refine) RefineResult(*result, refine, refineWindowSize, refineNoiseThreshold, from);
      // Enhancement comes last and is not part of the kept refined scan, so it runs anew on every
      // call.
      EnhanceResult(*result, enhance, results, method, enhanced);
    }
    m_bAveraged = m_nAveragedCount > 0 ? 1 : 0;
    hasData = 1;
    if (firstScan) *firstScan = m_RangeList.GetLowestScanIndexRead();
    if (lastScan) *lastScan = m_RangeList.GetHighestScanIndexRead();
  }
  if (!result) {
    // Nothing could be read: an empty spectrum stands in.
    result = new CRawScan(1, nullptr);
    hasData = 1;
    if (firstScan) *firstScan = -1;
    if (lastScan) *lastScan = -1;
    m_dStartTime = m_dEndTime = m_dDelay = 0.0;
    m_nAveragedCount = 1;
    m_bAveraged = 1;
  }
  if (averaged) *averaged = hasData;
  if (hasData) HandOutLabelPeaks(*result, labelPeakCount, labelPeaks);
  return 1;
}

// Returns a new scan that the caller owns, or null without an average. The averager keeps its own
// scan unsubtracted, so a later call with an unchanged range can start from it without averaging
// again.
CRawScan* CSpecData::AverageOfRange(int changed, const Resolution& resolution) {
  // Per-scan spectra leave the count at 0: the average is then made again
  // so that the count describes it.
  if (changed || !m_RangeAverager.GetAverageScan() || m_nAveragedCount == 0) {
    // The array collects scans across calls, so the earlier ones must go before the list is added.
    m_RangeAverager.ClearScanArray();
    m_RangeAverager.AddScansToArray(&m_RangeList);
    m_RangeAverager.AverageScansEx(resolution.use, resolution.tolerance, resolution.unit, m_nAveragedCount);
    // The kept refined scan was made from the former average.
    m_bRefinedStale = true;
  }
  const CRawScan* average = m_RangeAverager.GetAverageScan();
  if (!average) return nullptr;
  auto result = std::make_unique<CRawScan>(*average);
  SubtractBackground(*result, resolution);
  return result.release();
}

void CSpecData::SubtractBackground(CRawScan& result, const Resolution& resolution) {
  const std::unique_ptr<CRawScan> background(
      GetAvgBkgScan(m_RangeAverager.GetAverageScan(), m_nBkgCount, resolution.use, resolution.tolerance,
                    resolution.unit));
  if (!background) return;
  // The subtraction operator takes no tolerance argument, so the settings are placed on the scan
  // before it runs.
  result.SetUseUserResolution(resolution.use);
  result.SetMassResolution(resolution.tolerance);
  result.SetToleranceUnit(resolution.unit);
  result -= *background;
  m_bBkgSubtracted = 1;
}

// Refines in place and keeps one copy of the outcome. The copy is used again only while neither
// the range average nor the background was remade and the refine settings and RefinedFrom key are
// equal.
void CSpecData::RefineResult(CRawScan& result, int refine, int refineWindowSize, double refineNoiseThreshold,
                             const RefinedFrom& from) {
  const bool sameKey = m_bRefineOn == refine && m_nRefineWindowSize == refineWindowSize &&
                       m_dRefineNoiseThreshold == refineNoiseThreshold && m_RefinedFrom == from;
  if (m_pRefinedScan && !m_bRefinedStale && sameKey) {
    result = *m_pRefinedScan;
    return;
  }
  m_bRefinedStale = false;
  m_bRefineOn = refine;
  CRefine(refineWindowSize, refineNoiseThreshold).RefineScan(&result, Rawfile());
  // The copy and the key fields below must be stored together; otherwise a later call could match
  // settings that the copy was not made with.
  m_pRefinedScan = std::make_unique<CRawScan>(result);
  m_nRefineWindowSize = refineWindowSize;
  m_dRefineNoiseThreshold = refineNoiseThreshold;
  m_RefinedFrom = from;
}

void CSpecData::EnhanceResult(CRawScan& result, int enhance, CRsltFile* results, CProcMethod* method,
                              int* enhanced) {
  if (!enhance || DetectorType() != MS_DEVICE) return;
  // From here on enhanced reports 1 even if the method is null or has enhancement switched off. It
  // goes back to 0 only when combine mode finds no enclosing peak.
  if (enhanced) *enhanced = 1;
  if (!method || !method->m_bSpectrumEnhancement) return;
  const CVirtualData* stream = GetVirtualData();
  // The peak is looked up at the first scan of the range. Modes other than combine carry on with a
  // null peak.
  const CPeak* peak = stream ? FindEnclosingPeak(results, *stream, m_nFirstScan).enclosing : nullptr;
  if (method->m_nEnhanceMode == CProcMethod::eCombine && !peak) {
    if (enhanced) *enhanced = 0;
    return;
  }
  CQuarrionQualitativeAnalysis enhancer;
  enhancer.Use(nullptr, method, nullptr);
  enhancer.SpectrumEnhance(&result, Rawfile(), peak);
  if (enhanced) *enhanced = 1;
}

void CSpecData::HandOutLabelPeaks(const CRawScan& result, int* labelPeakCount, LabelPeak** labelPeaks) {
  const CExtraScanInfo* extra = result.GetExtraScanInfo();
  // Without extra scan information neither output is written, so callers should set their own
  // starting values.
  if (!extra) return;
  const int count = extra->GetNumLabelPeaks();
  if (labelPeakCount) *labelPeakCount = count;
  if (!labelPeaks) return;
  auto* array = new LabelPeak[count];
  if (count > 0) std::copy_n(extra->GetLabelPeaks(true), count, array);
  *labelPeaks = array;
  // The member holds the same pointer that the caller received, not a second copy.
  m_pLabelPeaks = array;
}

// The background average.

CRawScan* CSpecData::GetAvgBkgScan(const CRawScan* reference, int& count, int useUserResolution,
                                   double resolution, ToleranceUnit unit) {
  // While the kept average is not stale, the count stays the one from when it was made.
  count = m_nBkgCount;
  const bool anyOn = m_Bkg1.on || m_Bkg2.on;
  if (m_bBkgStale) {
    count = anyOn && reference ? GatherBkgScans(*reference) : 0;
    if (count == 0) return nullptr;  // still stale: tried again next time
    m_BkgAverager.AverageScans(useUserResolution, resolution, unit);
    m_bBkgStale = false;
    // The spectrum a refined scan was made from has changed.
    m_bRefinedStale = true;
  }
  const CRawScan* average = m_BkgAverager.GetAverageScan();
  // The average survives when both ranges are switched off, so the switches are checked here as
  // well.
  if (!average || !anyOn) return nullptr;
  return new CRawScan(*average);
}

// Puts the scans of both ranges into one array, so a single average covers them: ranges with 10
// and 5 scans read give a count of 15. The reference scan is handed to both lists.
int CSpecData::GatherBkgScans(const CRawScan& reference) {
  int count = 0;
  if (m_Bkg1.on) {
    m_BkgList1.SetTheDataObjToPlot(*this);
    m_BkgList1.SetScanRange(m_Bkg1.first, m_Bkg1.last, &m_Filter, 0, CspecList::kSameType, &reference, 0);
    m_BkgAverager.ClearScanArray();
    m_BkgAverager.AddScansToArray(&m_BkgList1);
    count += m_BkgList1.GetScansRead();
  }
  if (m_Bkg2.on) {
    m_BkgList2.SetTheDataObjToPlot(*this);
    m_BkgList2.SetScanRange(m_Bkg2.first, m_Bkg2.last, &m_Filter, 0, CspecList::kSameType, &reference, 0);
    // With range 1 on, the array already holds its scans and clearing it would lose them.
    if (!m_Bkg1.on) m_BkgAverager.ClearScanArray();
    m_BkgAverager.AddScansToArray(&m_BkgList2);
    count += m_BkgList2.GetScansRead();
  }
  return count;
}

// One spectrum per scan.

bool CSpecData::ReadScansOneByOne(int smooth, SmoothingTypes type, int points, int refine, int refineWindowSize,
                                  double refineNoiseThreshold, int enhance, CRsltFile* results,
                                  CProcMethod* method, int* enhanced, int lastScanOfRun, int useUserResolution,
                                  double resolution, ToleranceUnit unit) {
  const CVirtualData* stream = GetVirtualData();
  if (!CanReadSpectra(stream, IsTraceEnabled())) return false;
  const runheader& header = stream->RunHeader();
  MoveRangeIntoRun(header, lastScanOfRun);

  ParseFilter();
  // One background is subtracted from the whole list, so the scans are held to one type when a
  // background range is on.
  const int mode = m_Bkg1.on || m_Bkg2.on ? CspecList::kSameType : 0;
  m_RangeList.SetScanRange(m_nFirstScan, m_nLastScan, &m_Filter, 0, mode, nullptr, 0);
  WriteFilterText(header);
  // Only a range of a single scan moves to its nearest neighbour. A wider range without passing
  // scans stays empty, and the function still returns true.
  if (m_RangeList.GetScansRead() == 0 && m_nFirstScan == m_nLastScan) {
    const int nearest = NearestPassingScan(*stream);
    SetScanRange(nearest, nearest, 0, 0);
    m_RangeList.SetScanRange(m_nFirstScan, m_nLastScan, &m_Filter, 0, mode, nullptr, 0);
    WriteFilterText(header);
  }
  NoteScansRead(*stream);

  if (m_RangeList.GetScansRead() > 0) {
    const Resolution settings = ResolutionSettings(header, useUserResolution, resolution, unit);
    // The first scan of the list serves as reference for the background.
    const std::unique_ptr<CRawScan> background(
        GetAvgBkgScan(m_RangeList[0], m_nBkgCount, settings.use, settings.tolerance, settings.unit));
    if (background) {
      m_RangeList.SubtractThisScanFromList(background.get());
      m_bBkgSubtracted = 1;
    }
    if (smooth) m_RangeList.SmoothScansInList(type, points);
    if (refine) m_RangeList.RefineScansInList(refineWindowSize, refineNoiseThreshold);
    if (DetectorType() == MS_DEVICE && enhance) {
      if (enhanced) *enhanced = 1;
      if (method && method->m_bSpectrumEnhancement) {
        const int done = m_RangeList.SpecEnhanceScansInList(results, method, m_nFirstScan);
        // Replaces the 1 set above with the result of the list's enhancement.
        if (enhanced) *enhanced = done;
      }
    }
  }
  m_nAveragedCount = 0;
  m_bAveraged = 0;
  return true;
}

// The range average.

int CSpecData::IsTraceProfile() const {
  // Answers from the kept range average, so it is 0 until one has been made, even if single scans
  // were read.
  const CRawScan* average = m_RangeAverager.GetAverageScan();
  return average && average->GetScanIndex() && IsProfileScan(average->GetScanIndex()->packetType) ? 1 : 0;
}

// Counts the labels of the kept average, before background, smoothing or refining, so it can
// differ from the count handed out with a spectrum.
int CSpecData::GetNumESILabels() const {
  const CRawScan* average = m_RangeAverager.GetAverageScan();
  const CExtraScanInfo* extra = average ? average->GetExtraScanInfo() : nullptr;
  return extra ? extra->GetNumLabelPeaks() : 0;
}
