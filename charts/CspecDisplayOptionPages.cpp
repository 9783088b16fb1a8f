// CspecDisplay: filling the six spectrum option pages from the display and
// taking their values back after OK.
#include "charts/CspecDisplay.h"

#include <algorithm>

#include "dialogs/CSpecAxisDlg.h"
#include "dialogs/CSpecColorDlg.h"
#include "dialogs/CSpecLabelDlg.h"
#include "dialogs/CSpecNormDlg.h"
#include "dialogs/CSpecSimLabelDlg.h"
#include "dialogs/CSpecStyleDlg.h"

namespace {

// The number of best formulae as the Composition page shows it: its edit
// takes 1 to 5, and a value outside would keep the page from closing.
int ShownFormulae(int best) { return std::clamp(best, 1, 5); }

}  // namespace

// Copies the style settings into the page without changing the display. ReadStyleDialog is the way
// back, and it runs only when the sheet closes with OK.
void CspecDisplay::FillStyleDialog(CSpecStyleDlg& page, CspecReport* preview) {
  page.m_nPlottingStyle = m_Spec.style;
  page.m_nArrangement = m_Spec.overlay;
  // The page holds whole numbers while the display keeps doubles, so the cast drops the fraction:
  // an elevation of 12.7 is shown as 12, and 12 is what ReadStyleDialog hands to Set3dStyles.
  page.m_nElevation = static_cast<int>(m_Spec.elevation);
  page.m_nSkew = static_cast<int>(m_Spec.skew);
  page.m_bDrawBackdrop = m_Spec.drawBackdrop;
  page.m_pPreviewReport = preview;
}

void CspecDisplay::ReadStyleDialog(const CSpecStyleDlg& page) {
  SetStyle(static_cast<Style>(page.m_nPlottingStyle));
  Set3dStyles(page.m_nArrangement, page.m_nElevation, page.m_nSkew, page.m_bDrawBackdrop);
}

// The page keeps its colours in one array indexed by the page's own enumerators, so a colour added
// here needs an enumerator there and a matching use in ReadColorDialog.
void CspecDisplay::FillColorDialog(CSpecColorDlg& page, CspecReport* preview) {
  using C = CSpecColorDlg;
  COLORREF* c = page.m_Colors;
  c[C::Regular] = m_Spec.centroidRegular;
  c[C::Saturated] = m_Spec.centroidSaturated;
  c[C::Reference] = m_Spec.centroidReference;
  c[C::Exception] = m_Spec.centroidException;
  c[C::Shade0] = m_Spec.shade0;
  c[C::Shade20] = m_Spec.shade20;
  c[C::Shade40] = m_Spec.shade40;
  c[C::Shade60] = m_Spec.shade60;
  c[C::Shade80] = m_Spec.shade80;
  c[C::Shade100] = m_Spec.shade100;
  c[C::Profile] = m_Spec.profileColor;
  c[C::Backdrop] = m_Spec.backColor;
  page.m_pPreviewReport = preview;
}

void CspecDisplay::ReadColorDialog(const CSpecColorDlg& page) {
  using C = CSpecColorDlg;
  const COLORREF* c = page.m_Colors;
  // The arguments go by position: the profile colour comes third, ahead of the shades, and the
  // reference and exception colours come last. All of them are COLORREF values, so a swapped pair
  // would compile without a warning.
  SetColors(c[C::Regular], c[C::Saturated], c[C::Profile], c[C::Shade0], c[C::Shade20], c[C::Shade40], c[C::Shade60],
            c[C::Shade80], c[C::Shade100], c[C::Reference], c[C::Exception]);
  SetBackColor(c[C::Backdrop]);
}

void CspecDisplay::FillLabelDialog(CSpecLabelDlg& page, CspecReport* preview) {
  // One trace number answers both questions below, so the label-data flag and the profile flag
  // describe the same spectrum.
  const int shown = GetShownTrace();
  page.m_nDeviceKind = DetectorType();
  page.m_bHasLabelData = GetNumESILabels(shown) > 0 ? 1 : 0;
  page.m_bProfile = IsTraceProfile(shown) ? 1 : 0;
  page.m_bBoxed = m_Spec.boxed;
  page.m_dThreshold = m_Spec.threshold;
  page.m_nDecimals = m_Spec.decimals;
  page.m_dOffsetSize = m_Spec.offsetSize;
  page.m_bLabelFlags = m_Spec.labelFlags;
  page.m_bLabelMass = m_Spec.labelMass;
  page.m_bOffset = m_Spec.offsetOn;
  page.m_bRotated = m_Spec.rotated;
  page.m_bExtraMassInfo = GetExtraLabelling(nullptr, nullptr);
  page.m_bLabelBaseline = m_Spec.labelBaseline;
  page.m_bLabelCharge = m_Spec.labelCharge;
  page.m_bLabelNoise = m_Spec.labelNoise;
  page.m_bLabelResolution = m_Spec.labelResolution;
  page.m_bLabelWidth = m_Spec.labelWidth;
  page.m_bLabelsFromCentroids = m_bCalcLabelsFromCentroid;
  page.m_nCentroidAlgorithm = m_nCentroidAlgorithm;
  page.m_dMergeWidth = m_dMergeWidth;
  page.m_dResolutionHeight = m_dResAtFractionalHeight;
  page.m_bNoiseFilter = m_bCentNoiseFilter;
  page.m_nSmoothingPoints = m_nCentFilterPoints;
  page.m_nRepeats = m_nCentFilterRepeat;
  page.m_dMassOffset = m_dMassOffset;
  // The caller must have run GatherLabelMasses first, as both Options paths do, or the page gets
  // the list of an earlier call. The masses go one way only: ReadLabelDialog does not take them
  // back.
  page.m_nLabelMasses = m_nLabelMasses;
  for (int i = 0; i < m_nLabelMasses && i < kLabelMasses; ++i) page.m_dLabelMasses[i] = m_dLabelMasses[i];
  page.m_pPreviewReport = preview;
}

void CspecDisplay::ReadLabelDialog(const CSpecLabelDlg& page) {
  SetLabelling(page.m_bLabelMass, page.m_nDecimals, page.m_bExtraMassInfo, page.m_bRotated, page.m_bBoxed,
               page.m_bOffset, page.m_dOffsetSize, page.m_bLabelFlags, page.m_dThreshold, page.m_bLabelBaseline != 0,
               page.m_bLabelCharge != 0, page.m_bLabelNoise != 0, page.m_bLabelResolution != 0,
               page.m_bLabelWidth != 0);
  // SetLabelling has no parameters for the centroiding values, so they are stored straight into
  // the report's members. A new one must be added both here and in FillLabelDialog.
  m_bCalcLabelsFromCentroid = page.m_bLabelsFromCentroids;
  m_nCentroidAlgorithm = page.m_nCentroidAlgorithm;
  m_dMergeWidth = page.m_dMergeWidth;
  m_dResAtFractionalHeight = page.m_dResolutionHeight;
  m_bCentNoiseFilter = page.m_bNoiseFilter;
  m_nCentFilterPoints = page.m_nSmoothingPoints;
  m_nCentFilterRepeat = page.m_nRepeats;
  m_dMassOffset = page.m_dMassOffset;
}

void CspecDisplay::FillAxisDialog(CSpecAxisDlg& page, CspecReport* preview) {
  // Every plot names the stream of the first data trace that has one.
  const CVirtualData* stream = nullptr;
  // The search stops at the first non-null stream: if traces 0 and 1 have none and trace 2 has
  // one, all plots get the stream of trace 2. If no trace has one, all plots get null.
  for (int k = 0; k < CSpecAxisDlg::kPlots && !stream; ++k) stream = GetVirtualData(k);
  for (int k = 0; k < CSpecAxisDlg::kPlots; ++k) {
    page.m_sYAxisNames[k] = GetYAxisName(k);
    page.m_bRelative[k] = GetPercentYScale(k);
    // Only the lowest bit reaches the page: a value of 3 gives 1, and a value of 2 gives 0.
    page.m_bNameFromDetector[k] = NameFromDetectorType(k) & 1;
    page.m_pStreams[k] = stream;
  }
  const int shown = GetTotalShownTrace();
  // Turns a count into an index: three shown traces select plot 2. With nothing shown the index is
  // 0 rather than -1, because it picks an entry of the name array further down.
  page.m_nCurrentPlot = shown > 0 ? shown - 1 : 0;
  page.m_nShownPlots = shown;
  page.m_bXAxisOffset = m_Settings.xOffsetOn;
  page.m_bYAxisOffset = m_Settings.yOffsetOn;
  page.m_sXAxisName = GetXAxisName();
  page.m_nXAxisNamed = m_Settings.xNamed;
  page.m_nYAxisNamed = m_Settings.yNamed;
  page.m_sZAxisName = GetZAxisName();
  page.m_nZAxisNamed = m_Settings.zNamed;
  page.m_bSplitRange = m_Settings.splitOn;
  page.m_nSections = m_Settings.splitCount;
  // Needs both the names filled in the loop and the current plot chosen above, so it must stay
  // after them.
  page.m_sYAxisName = page.m_sYAxisNames[page.m_nCurrentPlot];
  page.m_bGlobalYLabel = 1;
  page.m_pPreviewReport = preview;
}

void CspecDisplay::ReadAxisDialog(const CSpecAxisDlg& page) {
  SetAxisOffsetsFlags(page.m_bXAxisOffset, page.m_bYAxisOffset);
  CString xName = page.m_sXAxisName;
  // The page does not edit the axis option, so the current one is passed back unchanged; the z
  // axis below is treated the same way.
  SetXAxis(m_Settings.xOption, xName, static_cast<Named>(page.m_nXAxisNamed));
  SetHighLight(0);
  // Entry 0 of each per-plot array is applied to every shown plot: with three shown, plots 0, 1
  // and 2 all get the name, scale and detector flag of entry 0. The count is the one
  // FillAxisDialog stored.
  for (int i = 0; i < page.m_nShownPlots && i < CSpecAxisDlg::kPlots; ++i) {
    NameFromDetectorType(i, page.m_bNameFromDetector[0]);
    SetPercentYScale(i, page.m_bRelative[0]);
    SetYAxisName(i, page.m_sYAxisNames[0]);
  }
  // Set after the loop, so that the page's value replaces whatever the name setters left in this
  // field.
  m_Settings.yNamed = page.m_nYAxisNamed;
  CString zName = page.m_sZAxisName;
  SetZAxis(m_Settings.zOption, zName, static_cast<Named>(page.m_nZAxisNamed));
  SetSplits(page.m_bSplitRange, page.m_nSections);
  SetGlobalYAxisLabel(1);
}

void CspecDisplay::FillNormDialog(CSpecNormDlg& page, CspecReport* preview) {
  page.m_nNormalizeTo = m_Spec.normMode;
  page.m_nMultipleScans = m_Spec.allTheSame;
  // The page knows two methods, automatic (0) and a given range (1). A fixed range also becomes 1,
  // so the page alone cannot tell it from an ordinary range, and ReadNormDlg has to look at the
  // display's mode.
  page.m_nMethod = m_Settings.normalMode != Ctrace::AutoRange ? 1 : 0;
  // The range is appended, and ReadNormDlg reads entry 0, so the page must come in with an empty
  // list.
  page.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(m_Settings.normalLow, m_Settings.normalHigh));
  page.m_pPreviewReport = preview;
}

void CspecDisplay::ReadNormDlg(const CSpecNormDlg& page) {
  // Must be read before SetNormalization, which is given the automatic flag and may replace the
  // mode.
  const bool fixed = m_Settings.normalMode == Ctrace::FixedRange;
  // The current limits stand in when the page returns an empty range list.
  double low = m_Settings.normalLow, high = m_Settings.normalHigh;
  if (page.m_IntensityRange.m_Ranges.GetSize() > 0) {
    low = page.m_IntensityRange.m_Ranges[0].first;
    high = page.m_IntensityRange.m_Ranges[0].second;
  }
  SetNormalization(static_cast<NormMode>(page.m_nNormalizeTo), page.m_nMultipleScans, low, high,
                   page.m_nMethod == 0 ? 1 : 0);
  // The page shows a fixed range as an intensity range: it stays fixed.
  if (page.m_nMethod != 0 && fixed) m_Settings.normalMode = Ctrace::FixedRange;
}

// The label fields are filled for the page's use only. ReadSimLabelDialog takes back just the
// composition settings, so label changes reach the display through ReadLabelDialog.
void CspecDisplay::FillSimLabelDialog(CSpecSimLabelDlg& page, CspecReport* preview) {
  page.m_nDeviceKind = DetectorType();
  page.m_bLabelMass = m_Spec.labelMass;
  page.m_dThreshold = m_Spec.threshold;
  page.m_nDecimals = m_Spec.decimals;
  page.m_dOffsetSize = m_Spec.offsetSize;
  page.m_bBoxed = m_Spec.boxed;
  page.m_bOffset = m_Spec.offsetOn;
  page.m_bRotated = m_Spec.rotated;
  page.m_bLabelFlags = m_Spec.labelFlags;
  page.m_bElemComp = m_bElemCompLabelling;
  page.m_nFormulae = ShownFormulae(m_nBestFormulae);
  page.m_bTheoMass = m_bShowTheoMass;
  page.m_bRDBE = m_bShowRDBE;
  page.m_bDelta = m_bShowMassDev;
  page.m_nDeltaUnits = m_nDialogMassDevStyle;
  page.m_pPreviewReport = preview;
}

// With 8 formulae stored the page shows 5: if 5 comes back, 8 is kept, and if 3 comes back, 3 is
// stored. The comparison needs the old count, so it comes before SetElemCompLabelling.
void CspecDisplay::ReadSimLabelDialog(const CSpecSimLabelDlg& page) {
  // A count the page could not show keeps its value unless the user typed
  // another.
  const int formulae = page.m_nFormulae == ShownFormulae(m_nBestFormulae) ? m_nBestFormulae : page.m_nFormulae;
  SetElemCompLabelling(page.m_bElemComp, formulae, page.m_bTheoMass, page.m_bRDBE, page.m_bDelta);
  m_nDialogMassDevStyle = page.m_nDeltaUnits;
}
