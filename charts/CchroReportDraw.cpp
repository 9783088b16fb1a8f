// CchroReport::Draw: the report's settings bound to its traces (base modes,
// fixed scales, labelling, colours, markers of detected peaks and purity
// results), room reserved above the traces for their labels, and the graph
// page drawn.
#include <algorithm>
#include <cmath>

#include "charts/CchroReport.h"

namespace {

constexpr double kLineGap = 0.15;      // lines between labels and the trace top
constexpr double kFlagLine = 0.7;      // lines per flag line
constexpr double kCharAspect = 0.6;    // character width per line height, for rotated labels
constexpr double kMinimumSpace = 0.6;  // lines always left above the traces

int Digits(double value) {
  CString text;
  text.Format(L"%d", static_cast<int>(std::trunc(value)));
  return text.GetLength();
}

}  // namespace

void CchroReport::SetBaseModes() {
  m_Settings.scaledSame = 0;
  Ctrace::BaseMode mode = Ctrace::DisplayedWindow;
  switch (m_ChroSettings.normalisation) {
    case NormSubsection:
      m_Split.SetNormalizeSame(0);
      break;
    case NormSelectedRange:
      mode = Ctrace::SecondRange;
      m_Split.SetNormalizeSame(1);
      break;
    case NormAllTimes:
      mode = Ctrace::WholeTrace;
      m_Split.SetNormalizeSame(1);
      break;
    default:
      break;
  }
  for (int i = 0; i < m_nTraces; ++i) m_Slots[i].chro->SetBaseMode(mode);
}

void CchroReport::ConvertGraphAbsScaling() {
  if (m_Settings.normalMode != Ctrace::FixedRange) return;
  double base = 0.0;
  for (int i = 0; i < m_nTraces; ++i) {
    if (m_Slots[i].chro->GetHighlight()) {
      base = m_Graph.GetBaseForTrace(i);
      break;
    }
  }
  if (base == 0.0) base = m_Graph.GetBase();
  if (base == 0.0) return;
  const double f = std::fabs(100.0 / base);
  m_Settings.normalMode = Ctrace::PercentOfBase;
  m_Settings.normalLow *= f;
  m_Settings.normalHigh *= f;
}

void CchroReport::BindOptionsToTraces() {
  m_PeakLabels.Clear();
  m_DetectedMarkers.Clear();
  m_PurityMarkers.Clear();
  const ChroSettings& s = m_ChroSettings;
  const double offset = s.offsetLabels ? s.offsetSize : 0.0;
  for (int i = 0; i < m_nTraces; ++i) {
    TraceSlot& slot = m_Slots[i];
    Cchro& trace = *slot.chro;
    const double threshold = m_Graph.GetMaxForTrace(i) * s.labelThreshold / 100.0;
    if (!RTDisplayActive())
      trace.SetLabelling(s.labelRetentionTime, s.retentionTimeDecimals, 0, s.labelScanNumber, s.labelBasePeak,
                         s.labelFlags, offset, s.rotatedLabels, s.boxedLabels, threshold, m_nMassPrecision, 0, 0, 0,
                         0, 0);
    else
      trace.SetLabelling(EraseTheTraceArea(), s.retentionTimeDecimals, 0, 0, 0, 0, offset, s.rotatedLabels,
                         s.boxedLabels, threshold, m_nMassPrecision, 0, 0, 0, 0, 0);
    // The labelling above switches every label option off, the baseline
    // overlay among them; the trace keeps the one it was added with.
    trace.SetBaseline(slot.baseline);
    // Colours and purity flags belong to the display's slots; an empty slot
    // before a shown one puts the trace at a lower position in the list.
    trace.SetColor(s.plotColours[((slot.plot % kPlots) + kPlots) % kPlots]);
    trace.SetStyle(s.style ? Cchro::Sticks : Cchro::Connected);
    if (IsPurityEnabled(slot.plot)) AddPurityMarkers(i);
    AddDetectionMarkers(i);
  }
}

double CchroReport::EstimatedLabelSpace(double flagLines) const {
  const ChroSettings& s = m_ChroSettings;
  if (s.rotatedLabels) {
    double x = 0.0;
    if (s.labelRetentionTime) {
      x = Digits(m_Settings.rangeHigh) + 0.5;
      if (s.retentionTimeDecimals) x += s.retentionTimeDecimals + 0.5;
    }
    if (s.labelBasePeak) {
      const double b = m_nMassPrecision + 4.5;
      return std::max(x, b) * kCharAspect + flagLines;
    }
    if (s.labelRetentionTime) return std::max(x, 0.0) * kCharAspect + flagLines;
    if (s.labelScanNumber) return flagLines + 3.0;
    return flagLines;
  }
  if (s.labelRetentionTime || s.labelScanNumber || s.labelBasePeak)
    // One line for each switch that is on, whatever non-zero value it holds.
    return flagLines + (s.labelRetentionTime != 0) + (s.labelScanNumber != 0) + (s.labelBasePeak != 0) + kLineGap;
  return flagLines;
}

double CchroReport::LabelSpaceAbove() const {
  const double f = m_ChroSettings.labelFlags * kFlagLine;
  const double a = m_Annotations.IsEmpty() ? 0.0 : m_Annotations.MaxLinesAbove() + kLineGap;
  double r = f;
  if (!m_PeakLabels.IsEmpty()) {
    if (m_ChroSettings.rotatedLabels) {
      const int longest = m_PeakLabels.MaxLineLength();
      if (longest != 0) r = ((longest - 1) + 0.5) * kCharAspect + kLineGap + f;
    } else {
      const int lines = m_PeakLabels.MaxLinesAbove();
      if (lines != 0) r = lines + kLineGap + f;
    }
  } else {
    r = EstimatedLabelSpace(f);
  }
  r = std::max(r, kMinimumSpace);
  return std::max(r, a);
}

void CchroReport::Draw(CDC* dc) {
  SetBaseModes();
  LockFixedScales();
  ConvertGraphAbsScaling();
  BindOptionsToTraces();
  SetLabellingGaps(0.0, LabelSpaceAbove());

  m_Graph.SetRightOfTrace(Cgraph::RightLevelTitle, 0.0, 0.5, nullptr, CURSOR_MASS, 0);
  m_Graph.SetRightTitleSplit(L" +-", 0);
  m_Graph.SetOverlay(m_ChroSettings.overlay, m_ChroSettings.elevation, m_ChroSettings.skew);
  m_Graph.SetBackdrop(m_ChroSettings.backdrop, m_ChroSettings.backdropColour);
  m_Graph.SetStackUp(0);
  CgraphReport::Draw(dc);
  UnlockFixedScales();
}

void CchroReport::LockFixedScales() {
  if (m_bFixScale)
    for (int i = 0; i < m_nTraces; ++i) m_Slots[i].chro->LockBase(m_Slots[i].scale);
}

void CchroReport::UnlockFixedScales() {
  if (m_bFixScale)
    for (int i = 0; i < m_nTraces; ++i) m_Slots[i].chro->UnlockBase();
}
