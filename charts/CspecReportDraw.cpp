// CspecReport::Draw: the messages that stand in for the spectra, the scan
// axis and nominal map of the shade style, the room left for peak labels,
// the right-hand trace titles, each trace's style, colours and labelling,
// then the page itself.  Settings changed for the drawing are put back after.
#include <algorithm>

#include "charts/CspecReport.h"
#include "engine/CnominalMap.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawScan.h"

namespace {

// Prepares m_Graph for one painting of the spectrum page and then lets CgraphReport::Draw paint
// it. Draw first handles the cases that paint a message or nothing, then settles one style for the
// page, which decides the grouping, axes, label room and right-hand side. Scaling is set before
// StyleTraces, whose label threshold is taken from each trace's maximum in the graph. The y offset
// in m_Settings, the locked bases and the pointers to Draw's local objects last only for the
// painting and are undone after it.
constexpr double kLabelLineExtra = 0.15;  // lines above the tallest label
constexpr double kMinLabelSpace = 0.6;    // lines
constexpr double kRotatedCharWidth = 0.6; // a character of a vertical label, in lines
constexpr double kFormulaWidth = 14.0;    // characters of a composition label
constexpr int kMessageIndent = 10;        // pixels right of and below the page corner
constexpr int kMessageLine = 15;          // pixels between the lines of a message
constexpr int kNominalGroup = 5;
constexpr double kShadeYOffset = 3.0;

}  // namespace

// Automatic turns into Shade only from kShadeFromTraces traces on. Below that it is returned
// unchanged, and StyleTraces then chooses for each scan.
CspecReport::Style CspecReport::EffectiveStyle() const {
  const auto style = static_cast<Style>(m_Spec.style);
  return style == Automatic && m_nTraces >= kShadeFromTraces ? Shade : style;
}

// Guesses the room in text lines from the label settings alone, for use while m_PeakLabels is
// still empty.
double CspecReport::EstimatedLabelSpace(double h0) const {
  const bool extra = m_bExtraMassInfo && m_nExtraLabellingMode;
  if (!m_Spec.rotated) {
    // Horizontal labels stack, so each flag set to 1 adds a line. Two formulae shown with RDBE but
    // without mass deviation add 2 * (1 + 1.25) = 4.5 lines.
    double space = h0 + m_Spec.labelMass + m_Spec.labelBaseline + m_Spec.labelCharge + m_Spec.labelNoise +
                   m_Spec.labelResolution + m_Spec.labelWidth +
                   (m_bElemCompLabelling * m_nBestFormulae) * (m_bShowRDBE + 1.25 + m_bShowMassDev) +
                   (extra ? 1.1 : 0.0);
    if (space > 0.01) space += kLabelLineExtra;
    return space;
  }
  const bool anyLabel = m_Spec.labelMass || extra || m_Spec.labelBaseline || m_Spec.labelCharge ||
                        m_Spec.labelNoise || m_Spec.labelResolution || m_bElemCompLabelling;
  // Vertical labels run along one line of text, so their length counts and not how many parts they
  // have.
  if (!anyLabel) return h0;
  CString highest;
  highest.Format(L"%d", static_cast<int>(m_Settings.rangeHigh));
  // The widest mass is taken from the top of the range. With 2000 and 4 decimals the width is 4 +
  // 0.5 + 4 + 0.5 = 9 characters, or 5.4 lines.
  double width = highest.GetLength() + 0.5;
  if (m_Spec.decimals != 0) width += m_Spec.decimals + 0.5;
  if (m_bElemCompLabelling) width = std::max(width, m_bShowTheoMass ? width + kFormulaWidth : kFormulaWidth);
  return h0 + kRotatedCharWidth * width;
}

// Prefers the measured size of the collected labels to the estimate, and never returns less than
// kMinLabelSpace or the room the annotations need.
double CspecReport::LabelSpace(double annotationRoom) const {
  const double h0 = m_Spec.labelFlags * 0.8;
  double space = h0;
  if (m_PeakLabels.IsEmpty()) {
    space = EstimatedLabelSpace(h0);
  } else if (m_Spec.rotated) {
    const int n = m_PeakLabels.MaxLineLength();
    // The last character counts half: 8 characters give 0.6 * 7.5 + 0.15 = 4.65 lines above h0.
    if (n > 0) space = h0 + kRotatedCharWidth * (n - 1 + 0.5) + kLabelLineExtra;
  } else {
    const int n = m_PeakLabels.MaxLinesAbove();
    if (n > 0) space = h0 + n + kLabelLineExtra;
  }
  return std::max({space, kMinLabelSpace, annotationRoom});
}

// The scan axis is handed over only for a scan stack that is shaded or has several traces and no
// filter text. The other cases pass null.
void CspecReport::SetRightTitles(Style style, Caxis* scanAxis) {
  const bool shade = style == Shade;
  const bool noFilter = m_sFilterText.IsEmpty();
  const bool several = m_nTraces > 1;
  if (m_Spec.scanStack) {
    if ((several && noFilter) || shade)
      m_Graph.SetRightOfTrace(Cgraph::RightAxis, 5.0, 0.0, scanAxis, CURSOR_SCAN, 1);
    else if (noFilter || !several)
      m_Graph.SetRightOfTrace(Cgraph::RightNothing, 2.5, 0.0, nullptr, CURSOR_MASS, 0);
    else
      m_Graph.SetRightOfTrace(Cgraph::RightScanTitle, 7.5, 0.0, nullptr, CURSOR_MASS, 0);
    return;
  }
  if (!several) {
    m_Graph.SetRightOfTrace(Cgraph::RightNothing, 2.5, 0.0, nullptr, CURSOR_MASS, 0);
    return;
  }
  m_Graph.SetRightOfTrace(Cgraph::RightLevelTitle, 0.0, 0.5, nullptr, CURSOR_MASS, 0);
  m_Graph.SetRightTitleSplit(L" +-", 0);
}

void CspecReport::StyleTraces(Style style) {
  for (int i = 0; i < m_nTraces; ++i) {
    Cspec* trace = GetTrace(i);
    const CRawScan* scan = m_ppScans ? m_ppScans[i] : nullptr;
    if (trace == nullptr || scan == nullptr) continue;
    // The threshold is a percentage and is passed on as an intensity: 5 percent of a trace maximum
    // of 200000 gives 10000.
    trace->SetLabelling(m_Spec.labelMass, m_Spec.decimals, m_bExtraMassInfo, 0, 0, m_Spec.labelFlags,
                        m_Spec.offsetOn ? m_Spec.offsetSize : 0.0, m_Spec.rotated, m_Spec.boxed,
                        m_Graph.GetMaxForTrace(i) * m_Spec.threshold / 100.0, m_Spec.decimals, m_Spec.labelBaseline,
                        m_Spec.labelCharge, m_Spec.labelNoise, m_Spec.labelResolution, m_Spec.labelWidth);
    trace->SetElemCompLabelling(m_bElemCompLabelling ? m_nBestFormulae : 0, m_bShowTheoMass, m_bShowRDBE,
                                m_bShowMassDev, m_nMassDevStyle, m_nDialogMassDevStyle);

    // Traces beyond the eighth have no colours of their own: they take the
    // report's single colours.
    const bool own = i < kTraceColors;
    const COLORREF centroid = own ? m_Spec.traceCentroid[i] : m_Spec.centroidRegular;
    const COLORREF profile = own ? m_Spec.traceProfile[i] : m_Spec.profileColor;
    Style traceStyle = style;
    // Decided scan by scan, so one page can mix profile and stick traces.
    if (traceStyle == Automatic) traceStyle = scan->IsProfile() ? PointToPoint : Stick;
    switch (traceStyle) {
      case PointToPoint:
        trace->SetStyle(Cspec::Profile);
        trace->SetProfileColor(profile);
        break;
      case Shade:
        // Changes the report's own settings, which is why Draw saves both values before it calls
        // this method.
        m_Settings.yOffsetOn = 1;
        m_Settings.yOffset = kShadeYOffset;
        trace->SetStyle(Cspec::Shades);
        trace->SetShadeColors(m_Spec.shade0, m_Spec.shade20, m_Spec.shade40, m_Spec.shade60, m_Spec.shade80,
                              m_Spec.shade100, false, false, 2.0);
        break;
      default:  // stick
        trace->SetStyle(Cspec::Sticks);
        trace->SetStickColors(centroid, m_Spec.centroidSaturated, m_Spec.centroidReference,
                              m_Spec.centroidException);
        break;
    }
  }
}

void CspecReport::Draw(CDC* dc) {
  m_PeakLabelRegions.Clear();
  const wchar_t* zName = GetAxisName(dc, static_cast<Named>(m_Settings.zNamed), m_sZAxisName);
  const int savedYOffsetOn = m_Settings.yOffsetOn;
  const double savedYOffset = m_Settings.yOffset;
  const double annotationRoom = m_Annotations.IsEmpty() ? 0.0 : m_Annotations.MaxLinesAbove() + kLabelLineExtra;

  const int x = m_rect.left + kMessageIndent, y = m_rect.top + kMessageIndent;
  // The returns from here to the combine messages come before any change to the graph or the
  // locked bases, so they have nothing to undo.
  if (m_nTraces <= 0) {
    dc->TextOut(x, y, m_NoMatchLabel);
    return;
  }
  if (m_Spec.detectorOk == 0) return;
  if (m_Spec.combineRequested && !m_Spec.combinePossible) {
    dc->TextOut(x, y, m_NoCombineAllowed1);
    dc->TextOut(x, y + kMessageLine, m_NoCombineAllowed2);
    dc->TextOut(x, y + 2 * kMessageLine, m_NoCombineAllowed3);
    return;
  }

  // The 0.49 at both ends keeps the axis from having zero length: a single scan 10 spans 9.51 to
  // 10.49.
  Caxis scanAxis(0, 0, 1, 1, m_nFirstScan - 0.49, m_nLastScan + 0.49, 0, 0, 3.0, 1.0, 0, 0, zName, 4.5, &m_Font, 0,
                 0.04);
  CnominalMap nominalMap;
  const Style style = EffectiveStyle();
  const bool shade = style == Shade;
  double labelSpace = 0.0;
  if (shade) {
    m_Graph.SetSuperTrace(&nominalMap, Cgraph::GroupRuns, kNominalGroup);
  } else {
    m_Graph.SetSuperTrace(nullptr, Cgraph::GroupAll, kNominalGroup);
    labelSpace = LabelSpace(annotationRoom);
  }

  // The order matters: the base modes and the locked base must be in place before
  // ConvertGraphAbsScaling divides by the graph's base. With a base of 20000, a fixed range of 0
  // to 5000 becomes 0 to 25 percent.
  SetTraceBaseModes();
  SetTracesFixScale();
  ConvertGraphAbsScaling();

  m_Graph.SetAxes(1, !shade);
  m_Graph.SetExtraXAxes(!shade);
  m_Graph.SetTracesMustJoin(shade);
  SetLabellingGaps(shade ? 0.0 : 2.0, labelSpace);
  SetRightTitles(style, &scanAxis);
  StyleTraces(style);
  m_Graph.SetOverlay(shade ? 0 : m_Spec.overlay, m_Spec.elevation, m_Spec.skew);
  m_Graph.SetBackdrop(m_Spec.drawBackdrop, m_Spec.backColor);

  CgraphReport::Draw(dc);

  ResetTracesFixScale();
  m_Settings.yOffsetOn = savedYOffsetOn;
  m_Settings.yOffset = savedYOffset;
  // The scan axis and the nominal map live only for this drawing.
  m_Graph.SetSuperTrace(nullptr, Cgraph::GroupAll, kNominalGroup);
  // Replaces the pointer to scanAxis, a local that ends with this method, while keeping the axis
  // kind and its width.
  if (m_Graph.GetRightOfTrace() == Cgraph::RightAxis)
    m_Graph.SetRightOfTrace(Cgraph::RightAxis, m_Graph.GetTitleWidth(), 0.0, nullptr, CURSOR_SCAN, 1);
}
