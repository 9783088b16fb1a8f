/*
 * Holds the peak records of a trace, the range on show and the labelling settings, and answers
 * queries for extremes and single peaks. The records are used through a borrowed pointer and must
 * be sorted by rising position, since the scans stop at the first one beyond the range.
 * GetMaxYData computes its maxima on demand and keeps them; SetPeaks drops both kept values,
 * SetRange only the one that depends on the range.
 */
#include "engine/CpeaksTrace.h"

#include <algorithm>

#include "engine/Camplify.h"
#include "engine/PeakSearch.h"
#include "platform/composition/CIsotopeList.h"

namespace {

// Starting values for the searches that also mean "no record found"; the public getters turn them
// into 0.0.
constexpr double kNoMaximum = -1e50;
constexpr double kNoMinimum = 1e50;

// The intensity that `better` (a strict comparison) prefers over start and
// the records from r on while their position is at most x1: what a walk in
// order taking each preferred value gives.  The records go four at a time
// into four runs, so that the comparisons do not wait on each other; of
// equal extremes only zeros differ (in sign), and then the walk keeps the
// first zero.
template <class Better>
double ExtremeWhile(const _vx_data_peak* r, const _vx_data_peak* end, double x1, double start, Better better) {
  const _vx_data_peak* const from = r;
  double runs[4] = {start, start, start, start};
  // A group is taken only when all four records are in range; the single steps below do the rest.
  // With 10 records, 6 of them in range, one group of four is followed by two single ones. A NaN
  // intensity is never preferred, as comparisons with it are false.
  for (; end - r >= 4 && r[0].position <= x1 && r[1].position <= x1 && r[2].position <= x1 && r[3].position <= x1;
       r += 4)
    for (int k = 0; k < 4; ++k) runs[k] = better(r[k].intensity, runs[k]) ? r[k].intensity : runs[k];
  double best = start;
  for (double run : runs) best = better(run, best) ? run : best;
  for (; r < end && r->position <= x1; ++r) best = better(r->intensity, best) ? r->intensity : best;
  // For a maximum over -5, -0.0, -3, -2, 0.0, -1, -1, -1 the first run ends with 0.0 and is merged
  // before the second, which holds -0.0. This second pass returns the -0.0 that comes first in the
  // records.
  if (best == 0.0)
    for (r = from; r < end && r->position <= x1; ++r)
      if (r->intensity == 0.0) return r->intensity;
  return best;
}

const COLORREF kDefaultTesPeakColors[CpeaksTrace::kTesPeakColors] = {
    RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(255, 0, 0),   RGB(0, 255, 255), RGB(255, 255, 0), RGB(255, 0, 255),
    RGB(128, 128, 0), RGB(128, 0, 128), RGB(0, 128, 128), RGB(0, 0, 0),     RGB(0, 0, 0),     RGB(0, 0, 0),
    RGB(0, 0, 0),     RGB(0, 0, 0),     RGB(0, 0, 0),     RGB(0, 0, 0)};

}  // namespace

CpeaksTrace::CpeaksTrace() { std::copy(std::begin(kDefaultTesPeakColors), std::end(kDefaultTesPeakColors), m_TesPeakColors); }

// Shares the records by pointer, so they must outlive both traces. The labelling is copied field
// by field: a new setting reaches copies only when it is added here.
CpeaksTrace& CpeaksTrace::operator=(const CpeaksTrace& other) {
  if (this == &other) return *this;
  m_pPeaks = other.m_pPeaks;
  m_nPeaks = other.m_nPeaks;
  m_dXFrom = other.m_dXFrom;
  m_dXTo = other.m_dXTo;
  m_pAnnotation = other.m_pAnnotation;
  m_pDetectedAnnotation = other.m_pDetectedAnnotation;
  m_labelling.labelX = other.m_labelling.labelX;
  // The extra line and the mass label offset too, so that a copy labels as
  // its original does.
  m_labelling.extraLabel = other.m_labelling.extraLabel;
  m_labelling.extraMode = other.m_labelling.extraMode;
  m_labelling.extraReference = other.m_labelling.extraReference;
  m_labelling.massLabelOffset = other.m_labelling.massLabelOffset;
  m_labelling.scanNumber = other.m_labelling.scanNumber;
  m_labelling.basePeak = other.m_labelling.basePeak;
  m_labelling.decimals = other.m_labelling.decimals;
  m_labelling.flags = other.m_labelling.flags;
  m_dOffsetFactor = other.m_dOffsetFactor;
  m_bRotateLabels = other.m_bRotateLabels;
  m_bBoxedLabels = other.m_bBoxedLabels;
  m_dLabelThreshold = other.m_dLabelThreshold;
  m_dSymbolDiameter = other.m_dSymbolDiameter;
  m_pTesPeakInfo = other.m_pTesPeakInfo;
  m_labelling.massDecimals = other.m_labelling.massDecimals;
  m_labelling.baseline = other.m_labelling.baseline;
  m_labelling.charge = other.m_labelling.charge;
  m_labelling.noise = other.m_labelling.noise;
  m_labelling.resolution = other.m_labelling.resolution;
  m_labelling.width = other.m_labelling.width;
  return *this;
}

void CpeaksTrace::SetRange(double xFrom, double xTo, double secondFrom, double secondTo) {
  // Two zeros stand for "no second range"; the old limits then stay stored but are ignored because
  // of the flag.
  if (secondFrom == 0.0 && secondTo == 0.0) {
    m_bSecondRange = 0;
  } else {
    m_bSecondRange = 1;
    m_dSecondFrom = secondFrom;
    m_dSecondTo = secondTo;
  }
  m_bWindowMaxValid = 0;
  m_dXFrom = xFrom;
  // A reversed range shrinks to its start: 500 to 400 becomes 500 to 500.
  m_dXTo = xFrom > xTo ? xFrom : xTo;
}

double CpeaksTrace::GetMinXData() { return m_pPeaks && m_nPeaks > 0 ? m_pPeaks[0].position : 0.0; }

double CpeaksTrace::GetMaxXData() { return m_pPeaks && m_nPeaks > 0 ? m_pPeaks[m_nPeaks - 1].position : 0.0; }

// Returns kNoMaximum, not 0.0, for a window without records, so that a caller can tell it from a
// window whose highest intensity is 0.
double CpeaksTrace::WindowMaximum(double x0, double x1) const {
  const _vx_data_peak* r = ::FindFirstPeak(m_pPeaks, m_nPeaks, x0);
  if (!r) return kNoMaximum;
  return ExtremeWhile(r, m_pPeaks + m_nPeaks, x1, kNoMaximum, [](double a, double b) { return a > b; });
}

double CpeaksTrace::GetMaxYData() {
  if (!m_pPeaks || m_nPeaks <= 0) return 0.0;
  auto answer = [](double m) { return m == kNoMaximum ? 0.0 : m; };
  switch (m_BaseMode) {
    case WholeTrace: {
      if (m_bWholeMaxValid) return m_dWholeMax;
      double m = kNoMaximum;
      for (int i = 0; i < m_nPeaks; ++i) m = std::max(m, m_pPeaks[i].intensity);
      m_dWholeMax = answer(m);
      m_bWholeMaxValid = 1;
      return m_dWholeMax;
    }
    // Both modes share one kept value and one flag, so the flag must be cleared when m_BaseMode
    // changes between them.
    case DisplayedWindow:
    case SecondRange: {
      if (m_bWindowMaxValid) return m_dWindowMax;
      // Without a second range, SecondRange mode falls back on the displayed one.
      const bool second = m_BaseMode == SecondRange && m_bSecondRange;
      const double x0 = second ? m_dSecondFrom : m_dXFrom;
      const double x1 = second ? m_dSecondTo : m_dXTo;
      // This early answer is not marked as valid, so the search runs again at the next call.
      if (!::FindFirstPeak(m_pPeaks, m_nPeaks, x0)) return 0.0;
      m_dWindowMax = answer(WindowMaximum(x0, x1));
      m_bWindowMaxValid = 1;
      return m_dWindowMax;
    }
    default:
      return 0.0;
  }
}

// Covers the displayed range whatever the base mode, and is scanned anew at every call.
double CpeaksTrace::GetMinYData() {
  const _vx_data_peak* r = FindFirstPeak();
  const double m =
      r ? ExtremeWhile(r, m_pPeaks + m_nPeaks, m_dXTo, kNoMinimum, [](double a, double b) { return a < b; }) : kNoMinimum;
  return m == kNoMinimum ? 0.0 : m;
}

// Only the pointers are kept, so the arrays must stay alive while the trace uses them. Intensities
// changed in place also need the two flags cleared, or GetMaxYData goes on returning the old
// maxima.
void CpeaksTrace::SetPeaks(const _vx_data_peak* records, int count, LabelPeak* stream, int streamCount,
                           CIsotopeList* isotopes) {
  m_pPeaks = records;
  m_nPeaks = count;
  m_pLabelStream = stream;
  m_nLabelStream = streamCount;
  m_pIsotopeList = isotopes;
  m_bWholeMaxValid = 0;
  m_bWindowMaxValid = 0;
}

// Baseline records play no part in the maxima, so the kept values stay valid.
void CpeaksTrace::SetBaselinePeaks(const _vx_data_peak* records, int count) {
  m_pBaselinePeaks = records;
  m_nBaselinePeaks = count;
}

// Leaves the extra label's mode and reference and the mass label offset alone; these have setters
// of their own.
void CpeaksTrace::SetLabelling(int labelX, int decimals, int extraLabel, int scanNumber, int basePeak, int flags,
                               double offsetFactor, int rotate, int boxed, double threshold, int massDecimals,
                               int baseline, int charge, int noise, int resolution, int width) {
  m_labelling.labelX = labelX;
  // Limited to 0 to 10: 12 becomes 10 and -1 becomes 0.
  m_labelling.decimals = std::clamp(decimals, 0, 10);
  m_labelling.extraLabel = extraLabel;
  m_labelling.scanNumber = scanNumber;
  m_labelling.basePeak = basePeak;
  m_labelling.flags = flags;
  m_dOffsetFactor = offsetFactor < 0.0 ? 0.0 : offsetFactor;
  m_bRotateLabels = rotate;
  m_bBoxedLabels = boxed;
  m_dLabelThreshold = threshold;
  m_labelling.massDecimals = massDecimals;
  m_labelling.baseline = baseline;
  m_labelling.charge = charge;
  m_labelling.noise = noise;
  m_labelling.resolution = resolution;
  m_labelling.width = width;
}

void CpeaksTrace::SetExtraLabelling(int mode, double reference) {
  m_labelling.extraMode = mode;
  m_labelling.extraReference = reference;
}

void CpeaksTrace::SetElemCompLabelling(int count, int mass, int rdbe, int error, int errorUnit, int displayUnit) {
  m_elemComp = ElemCompLabelling{count, mass, rdbe, error, errorUnit, displayUnit};
  // The count goes to the list held at this moment; SetPeaks does not pass it on to a list that
  // arrives later.
  if (m_pIsotopeList) m_pIsotopeList->COMP_KeepBest(count);
}

void CpeaksTrace::SetMassLabelOffset(double offset) { m_labelling.massLabelOffset = offset; }

void CpeaksTrace::GetRange(double* from, double* to) const {
  if (from) *from = m_dXFrom;
  if (to) *to = m_dXTo;
}

const _vx_data_peak* CpeaksTrace::GetPeaks(int* count) const {
  if (count) *count = m_nPeaks;
  return m_pPeaks;
}

int CpeaksTrace::TesPeakColor(int index, COLORREF colour) {
  if (index < 0 || index >= kTesPeakColors) return 0;
  m_TesPeakColors[index] = colour;
  return 1;
}

COLORREF CpeaksTrace::TesPeakColor(int index) const {
  // An index out of range gives 0, the same value as black, so the result does not reveal a bad
  // index.
  return index < 0 || index >= kTesPeakColors ? 0 : m_TesPeakColors[index];
}

const _vx_data_peak* CpeaksTrace::FindFirstPeak(const _vx_data_peak* records, int count, double x) const {
  // The leading :: is essential: the member of the same name hides the free function, and without
  // it this would call itself without end.
  return ::FindFirstPeak(records, count, x);
}

const _vx_data_peak* CpeaksTrace::FindFirstPeakInRange(const _vx_data_peak* records, int count, double x,
                                                       double xEnd) const {
  return ::FindFirstPeakInRange(records, count, x, xEnd);
}

// m_dXTo is not looked at, so a caller has to stop there itself, as GetMinYData does.
const _vx_data_peak* CpeaksTrace::FindFirstPeak() const { return ::FindFirstPeak(m_pPeaks, m_nPeaks, m_dXFrom); }

// Searches all records, including those outside the displayed range.
const _vx_data_peak* CpeaksTrace::FindPeak(double x) const { return FindNearestPeak(m_pPeaks, m_nPeaks, x); }

// An amplifier without ranges is reported as null, so callers need only one test for "nothing to
// amplify".
Camplify* CpeaksTrace::FilledAmplifier() const {
  return m_pAmplifier && m_pAmplifier->Filled() ? m_pAmplifier : nullptr;
}
