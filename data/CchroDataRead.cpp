// CchroData: building and reading the chromatograms, smoothing, the fitted
// baseline and the real-time append.
#include <memory>

#include "data/CchroData.h"
#include "data/CchroDataOwner.h"
#include "platform/analysis/CAdjBaseline.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CSmoother.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

// Trace types whose ranges are mass or wavelength ranges.
bool TakesRanges(ChroTraceTypes type) {
  // TRACE_BASE_PEAK is left out because its ranges are optional; BuildRawChro handles it
  // separately.
  return type == TRACE_MASS_RANGE || type == TRACE_WAVELENGTH_RANGE || type == TRACE_SPECTRUM_MAXIMUM;
}

}  // namespace

void CchroData::StrToFilter(const CString& text, CFilter* filter) const {
  if (!filter) return;
  CTR_FilterStruct parser(9, 2, 2);
  if (const CVirtualData* stream = GetVirtualData()) parser.SetMassPrecision(stream->RunHeader().filterMassPrecision);
  // Text that does not parse resets the filter to a default one, so nothing from its earlier
  // contents remains.
  if (parser.ParseFilterStructString(text.GetString(), -1))
    parser.ToCFilter(filter);
  else
    *filter = CFilter();
}

// Equal limits stand for a single mass, which is widened by the tolerance to both sides: a width
// of 0.5 at mass 500 gives 499.5 to 500.5. The tolerance is the user's if defined, otherwise the
// run header's; without a stream to supply it the range stays unwidened.
_mass_range CchroData::CheckMassRange(_mass_range range) const {
  if (range.low != range.high) return range;
  const double m = range.low;
  double w = 0.0;
  if (m_bUserDefinedTolerance) {
    w = MassToleranceWidth(m_PeakInfo.m_dMassTolerance, m_PeakInfo.m_nToleranceUnit, m);
  } else {
    const CVirtualData* stream = GetVirtualData();
    if (!stream) return range;
    w = MassToleranceWidth(stream->RunHeader().massTolerance, stream->RunHeader().toleranceUnit, m);
  }
  return {m - w, m + w};
}

// Widens copies as they are handed over. The stored ranges keep their picked values, so a changed
// tolerance applies at the next build.
void CchroData::AddRanges(CRawChro& chro, const TraceRanges& ranges) const {
  for (int i = 0; i < ranges.Count(); ++i)
    chro.AddMassRange(CheckMassRange({ranges.ranges[i].low, ranges.ranges[i].high}));
}

// Builds both chromatograms in either case, so callers may dereference m_pChroA afterwards. A
// disabled trace, or a mass-range trace without ranges, gets disabled placeholders that
// ReadChromatograms does not fill.
void CchroData::BuildRawChro() {
  if (IsTraceEnabled() && !(m_nTraceType == TRACE_MASS_RANGE && m_Ranges.Count() == 0)) {
    m_pChroA = std::make_unique<CRawChro>(m_nTraceType, nullptr, 0.0, 1, nullptr);
    m_pChroB = std::make_unique<CRawChro>(m_nTraceType2, nullptr, 0.0, 1, nullptr);
    m_pChroA->SetDelay(m_fDelay);
    if (TakesRanges(m_nTraceType) || (m_nTraceType == TRACE_BASE_PEAK && m_Ranges.Count() > 0))
      AddRanges(*m_pChroA, m_Ranges);
    else if (m_nTraceType == TRACE_NEUTRAL_FRAGMENT)
      m_pChroA->SetFragmentMass(m_dFragmentMass);
    if (TakesRanges(m_nTraceType2) && m_nOperator != OperatorNone && m_Ranges2.Count() > 0)
      AddRanges(*m_pChroB, m_Ranges2);
  } else {
    m_pChroA = std::make_unique<CRawChro>(TRACE_MASS_RANGE, nullptr, 0.0, 0, nullptr);
    m_pChroB = std::make_unique<CRawChro>(TRACE_MASS_RANGE, nullptr, 0.0, 0, nullptr);
  }
  if (!m_pChroA->IsEnabled()) return;
  // Kept as a member because RereadPickedRanges uses it again for later chromatograms.
  m_pFilter = std::make_unique<CFilter>();
  StrToFilter(m_strFilter, m_pFilter.get());
  m_pChroA->SetFilter(m_pFilter.get());
  m_pChroB->SetFilter(m_pFilter.get());
  m_pChroA->SetIncludeReference(m_PeakInfo.m_bIncludeReference != 0);
}

// Selects this trace's detector on the raw file before a read. It returns null without a file or
// data object, so callers have to test the result.
CVirtualData* CchroData::SelectChroStream() {
  CRawfile* file = Rawfile();
  if (!file || !GetVirtualData()) return nullptr;
  return file->SetVirtualDataObject(DetectorType(), 1);
}

// A full read passes replace 1 with -1 for both scans, and an append passes 0 with a scan range.
// With an operator, both chromatograms are read in one call and combined into m_pChroA, so
// smoothing, baseline and peak detection need to look at that one alone.
void CchroData::GetChro(const CVirtualData& stream, int* newPoints, int replace, int first, int last) {
  if (m_nOperator != OperatorNone) {
    CRawChro* const pair[2] = {m_pChroA.get(), m_pChroB.get()};
    stream.GetChro(pair, 2, newPoints, replace, first, last);
    CalcChro(m_pChroA.get(), m_nOperator, m_pChroB.get(), false);
  } else {
    CRawChro* const one[1] = {m_pChroA.get()};
    stream.GetChro(one, 1, newPoints, replace, first, last);
  }
}

void CchroData::ReadChromatograms(const CVirtualData& stream) {
  BuildRawChro();
  if (m_pChroA->IsEnabled()) GetChro(stream, nullptr, 1, -1, -1);
}

// The old chromatograms are dropped before the stream is selected, so a failure there leaves the
// trace without any. Smoothing precedes the baseline, which is therefore fitted to the smoothed
// points.
int CchroData::ReadTrace(int smoothOn, SmoothingTypes type, int points, int includeReference) {
  m_PeakInfo.m_bIncludeReference = includeReference;
  if (!GetVirtualData()) return 0;
  DeleteRawChro();
  CVirtualData* stream = SelectChroStream();
  if (!stream) return 0;
  ReadChromatograms(*stream);
  SmoothChro(smoothOn, type, points);
  AdjustBaseline();
  DataValid(1);
  NoteNewData();
  return 1;
}

// Just requests a new detection; the detection and purity runs clear the flag when they finish.
void CchroData::NoteNewData() {
  if (IsPeakDetection()) m_bRedetect = 1;
}

void CchroData::SmoothChro(int smoothOn, SmoothingTypes type, int points) {
  // Types other than boxcar and Gaussian leave the points unchanged, as does a disabled
  // chromatogram.
  if (!smoothOn || (type != SMOOTHING_BOXCAR && type != SMOOTHING_GAUSSIAN)) return;
  if (!m_pChroA || !m_pChroA->IsEnabled()) return;
  const CSmoother smoother(type == SMOOTHING_BOXCAR ? SMOOTH_BOXCAR : SMOOTH_GAUSSIAN, points);
  smoother.SmoothChro(*m_pChroA);
}

void CchroData::AdjustBaseline() {
  // The old curve goes first, so that the early returns below do not leave one that no longer fits
  // the points.
  m_pBaseline.reset();
  m_nBaselinePoints = 0;
  int enabled = 0, order = 0, belowCurve = 0, flatten = 0, overlay = 0;
  double tolerance = 0.0;
  if (m_pDisplay)
    m_pDisplay->GetBackgroundSubtractionParameters(&enabled, &order, &belowCurve, &tolerance, &flatten, &overlay);
  m_bOverlay = overlay;
  if (!enabled || !m_pChroA || !m_pChroA->IsEnabled()) return;
  const int count = m_pChroA->GetNumReadings();
  auto baseline = std::make_unique<_vx_data_peak[]>(static_cast<size_t>(count));
  // The sign carries the flatten setting: order 2 gives 3 coefficients, passed as 3, or as -3 when
  // the edges are to be flattened. The percentage below the curve is passed as a fraction, 40
  // becoming 0.4.
  const int coefficients = flatten ? -(order + 1) : order + 1;
  std::unique_ptr<_vx_data_peak[]> corrected =
      CAdjBaseline::AdjustBaseline(m_pChroA.get(), baseline.get(), coefficients,
                                   static_cast<float>(belowCurve) / 100.0f, static_cast<float>(tolerance));
  // A fit that could not be made leaves the points alone and draws no curve.
  if (!corrected) return;
  m_pBaseline = std::move(baseline);
  m_nBaselinePoints = count;
  // In overlay mode the measured points stay and the curve is kept beside them. Otherwise the
  // corrected points replace them, and release() hands the array to the chromatogram.
  if (!m_bOverlay) m_pChroA->SetDataPeakPtr(corrected.release(), count);
}

// The filter and the detected peaks are kept; callers that change the data source drop the peaks
// through ForgetPeaks.
void CchroData::DeleteRawChro() {
  m_pChroA.reset();
  m_pChroB.reset();
  m_pBaseline.reset();
  m_nBaselinePoints = 0;
}

void CchroData::AppendNewData(int& newPoints, int& firstNew) {
  if (!GetVirtualData()) return;
  // Without an enabled chromatogram there is nothing to append to, but the data still count as
  // valid.
  if (!m_pChroA || !m_pChroA->IsEnabled()) {
    newPoints = 0;
    firstNew = 0;
    DataValid(1);
    return;
  }
  // Taken before the read: the current number of points is the index at which the new ones begin.
  firstNew = m_pChroA->GetNumReadings();
  CVirtualData* stream = SelectChroStream();
  if (!stream) return;
  const runheader& header = stream->RunHeader();
  if (header.lastScan <= m_pChroA->GetNumScansRead()) {
    newPoints = 0;
    DataValid(1);
    return;
  }
  // Example: with first scan 1, last scan 120 and 100 scans read, from is 101 and to is 120. Had
  // 120 been read already, the test above would have returned with no new points.
  const int from = header.firstScan + m_pChroA->GetNumScansRead();
  const int to = header.firstScan + header.lastScan - 1;
  GetChro(*stream, &newPoints, 0, from, to);
  DataValid(1);
}
