// CchroData: spectral purity of the peaks of PDA traces.
#include <memory>

#include "data/CchroData.h"
#include "platform/analysis/CAnalysis.h"
#include "platform/analysis/CPeak.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

// Purity needs spectra from a PDA detector. For other devices the purity methods return 1 without
// computing a result.
bool PurityApplies(int enabled, VirtualDeviceType device) { return enabled && device == PDA_DEVICE; }

}  // namespace

int CchroData::AutomaticPeakPurity(_options options, int trace) {
  // Reads the chromatogram on demand, without the smoothing and baseline steps that ReadTrace
  // adds.
  if (!m_pChroA) {
    if (CVirtualData* stream = SelectChroStream()) ReadChromatograms(*stream);
  }
  if (!PurityApplies(IsPeakPurity(), DetectorType())) return 1;
  // A missing m_pPeaks forces detection, which also keeps the next test from dereferencing a null
  // pointer.
  bool detect = IsPeakDetection() || !m_pPeaks;
  // Peak data without peaks gives nothing to check, so detection runs even though it is switched
  // off.
  if (!detect && !m_pPeaks->AnyPeaks()) {
    m_pPeaks->List2().RemoveAll();
    if (m_pPurity) m_pPurity->List2().RemoveAll();
    detect = true;
  }
  if (detect) {
    CGenericPeakData& peaks = Peaks();
    peaks.List2().RemoveAll();
    EnablePeakDetection(1);
    const int algorithm = ResolveAlgorithm();
    PrepareAnalysis(peaks, options);
    peaks.DetectPeaks(m_pChroA.get(), algorithm);
  }
  // Drop the earlier results here, because ComputePurity does not empty the list it writes to.
  PurityEnvelope().List2().RemoveAll();
  ComputePurity(trace);
  return 1;
}

// Callers empty list 2 of the envelope first. Merging comes before the analysis, so that a
// detected peak overlapped by a manual one is not checked as well. The results for both peak lists
// then go into the one envelope list.
void CchroData::ComputePurity(int trace) {
  if (!m_pPeaks) return;
  MergeList(trace);
  const CAnalysis analysis(nullptr);
  const CVirtualData* stream = SelectChroStream();
  const double threshold = static_cast<double>(m_PurityInfo.m_nScanThreshold);
  CPeakList& envelope = PurityEnvelope().List2();
  analysis.PeakPurity(m_pPeaks->List2(), envelope, stream, threshold, m_PurityInfo.m_dPeakCoverage);
  analysis.PeakPurity(m_pPeaks->List1(), envelope, stream, threshold, m_PurityInfo.m_dPeakCoverage);
  m_bRedetect = 0;
}

int CchroData::AutomaticPeakPurity(const CPeak* peak, int trace) {
  return peak ? AddPeakForPurity(*peak, trace, false) : 1;
}

int CchroData::ManualPeakPurity(const CPeak* peak, int trace) {
  return peak ? AddPeakForPurity(*peak, trace, true) : 1;
}

int CchroData::AddPeakForPurity(const CPeak& peak, int trace, bool manual) {
  if (!PurityApplies(IsPeakPurity(), DetectorType())) return 1;
  // With detection off and peaks present, those peaks are checked and the one passed in is not
  // added. Otherwise list 2 is emptied and the passed peak joins the trace's peaks.
  const bool keepDetected = !IsPeakDetection() && m_pPeaks && m_pPeaks->AnyPeaks();
  if (!keepDetected) {
    Peaks().List2().RemoveAll();
    if (manual)
      AddPeak(new CPeak(peak), trace);
    else
      AddAutoPeak(new CPeak(peak), trace);
  }
  // The purity results go to list 2 of the envelope; a manual peak's check
  // also empties list 1, which nothing fills.
  CGenericPeakData& envelope = PurityEnvelope();
  envelope.List2().RemoveAll();
  if (manual) envelope.List1().RemoveAll();
  ComputePurity(trace);
  return 1;
}
