// CchroMapReport: filling and reading the Style, Color and Axis option
// pages that the map and ion map displays share.
#include "charts/CchroMapReport.h"
#include "dialogs/CMapAxisDlg.h"
#include "dialogs/CMapColorDlg.h"
#include "dialogs/CMapStyleDlg.h"

// The settings go out here and come back through ReadStyleDialog, so a field added to the page
// must be handled in both. The casts drop any fraction of the angles: 30.7 is shown as 30, and 30
// is what an accepted page hands back.
void CchroMapReport::FillStyleDialog(CMapStyleDlg& page, CchroMapReport* preview) const {
  page.m_nElevation = static_cast<int>(m_MapSettings.angle1);
  page.m_nSkew = static_cast<int>(m_MapSettings.angle2);
  page.m_nLayout = m_MapSettings.layout;
  page.m_nFillStyle = m_MapSettings.style3d;
  page.m_bDrawBackdrop = m_MapSettings.backdrop;
  page.m_pPreviewReport = preview;
}

void CchroMapReport::ReadStyleDialog(const CMapStyleDlg& page) {
  // The casts change only the type, so the page's layout and fill style numbers have to match the
  // values of MapLayout and Map3dStyle.
  SetStyles(page.m_nElevation, page.m_nSkew, page.m_bDrawBackdrop, static_cast<MapLayout>(page.m_nLayout),
            static_cast<Map3dStyle>(page.m_nFillStyle));
}

// The colours travel in one array indexed by CMapColorDlg's enumerators. ReadColorDialog takes
// them out by the same enumerators, so their numeric order matters to neither method.
void CchroMapReport::FillColorDialog(CMapColorDlg& page, CchroMapReport* preview, bool withScales) const {
  const MapSettings& s = m_MapSettings;
  COLORREF* c = page.m_Colors;
  c[CMapColorDlg::Line] = s.lineColor;
  c[CMapColorDlg::Shade0] = s.shade0;
  c[CMapColorDlg::Shade20] = s.shade20;
  c[CMapColorDlg::Shade40] = s.shade40;
  c[CMapColorDlg::Shade60] = s.shade60;
  c[CMapColorDlg::Shade80] = s.shade80;
  c[CMapColorDlg::Shade100] = s.shade100;
  c[CMapColorDlg::Backdrop] = s.backdropColor;
  c[CMapColorDlg::Solid] = s.solidColor;
  // Shown even where they are not offered (disabled then): the preview
  // draws the grey scale the display has, and the page's factor edit
  // refuses the page's own start value (0.0), and with it every change.
  page.m_bGrayScale = s.grayScale;
  page.m_bLogScale = s.logScale;
  page.m_dFactor = s.factor;
  // Pass the same withScales to ReadColorDialog; it decides there whether the page's three scale
  // values count.
  page.m_bScalesOffered = withScales;
  page.m_pPreviewReport = preview;
}

// Without withScales, the grey scale, log scale and factor are taken from the report itself,
// whatever the page holds: with a factor of 3.0 here and 5.0 on the page, 3.0 is passed on. The
// colours are taken from the page either way.
void CchroMapReport::ReadColorDialog(const CMapColorDlg& page, bool withScales) {
  const MapSettings& s = m_MapSettings;
  const bool gray = withScales ? page.m_bGrayScale != 0 : s.grayScale != 0;
  const bool log = withScales ? page.m_bLogScale != 0 : s.logScale != 0;
  const double factor = withScales ? page.m_dFactor : s.factor;
  const COLORREF* c = page.m_Colors;
  // The argument order differs from the order of filling: the backdrop comes first and the solid
  // colour follows the shades. All colours share one type, so a swapped pair would still compile.
  SetColors(c[CMapColorDlg::Backdrop], c[CMapColorDlg::Line], c[CMapColorDlg::Shade0], c[CMapColorDlg::Shade20],
            c[CMapColorDlg::Shade40], c[CMapColorDlg::Shade60], c[CMapColorDlg::Shade80], c[CMapColorDlg::Shade100],
            c[CMapColorDlg::Solid], gray, log, factor);
}

void CchroMapReport::FillAxisDialog(CMapAxisDlg& page, CchroMapReport* preview, const CVirtualData* stream,
                                    VirtualDeviceType detector) const {
  page.m_pStream = stream;
  page.m_nScale = GetPercentYScale(0) ? 1 : 0;
  page.m_bNameFromDetector = NameFromDetectorType(0) ? 1 : 0;
  // Slot 1 keeps the custom name apart from slot 0, the name in use. While slot 1 is empty, the
  // page starts from the name in use, so its edit is not blank without need.
  const CString custom = GetYAxisName(1);
  page.m_sCustomName = custom.IsEmpty() ? GetYAxisName(0) : custom;
  page.m_DetectorType = detector;
  page.m_bXAxisOffset = m_Settings.xOffsetOn;
  page.m_bYAxisOffset = m_Settings.yOffsetOn;
  page.m_sXAxisName = GetXAxisName();
  page.m_nXAxisNamed = m_Settings.xNamed;
  // The name the page shows: a custom name, or the detector's.
  page.m_sYAxisName = page.m_bNameFromDetector ? GetYAxisName(0) : page.m_sCustomName;
  page.m_nYAxisNamed = m_Settings.yNamed;
  page.m_sRightAxisName = GetZAxisName();
  page.m_nRightAxisNamed = m_Settings.zNamed;
  page.m_bSplitTimeRange = m_Settings.splitOn;
  page.m_nDivisions = m_Settings.splitCount;
  page.m_bGridLines = m_MapSettings.gridLines;
  page.m_pPreviewReport = preview;
}

// Writes the page's values back through the setters, the counterpart of FillAxisDialog.
void CchroMapReport::ReadAxisDialog(const CMapAxisDlg& page) {
  SetAxisOffsetsFlags(page.m_bXAxisOffset, page.m_bYAxisOffset);
  CString name = page.m_sXAxisName;
  SetXAxis(1, name, static_cast<Named>(page.m_nXAxisNamed));
  name = page.m_sYAxisName;
  SetYAxis(1, name, static_cast<Named>(page.m_nYAxisNamed), 0);
  // Slot 1 is written only for a custom name. When the name comes from the detector, an earlier
  // custom name stays there and FillAxisDialog can offer it again.
  if (!page.m_bNameFromDetector) SetYAxisName(1, page.m_sYAxisName);
  name = page.m_sRightAxisName;
  SetZAxis(1, name, static_cast<Named>(page.m_nRightAxisNamed));
  SetSplits(page.m_bSplitTimeRange, page.m_nDivisions);
  // Only a scale of exactly 1 means percent; every other number turns percent off.
  SetPercentYScale(0, page.m_nScale == 1 ? 1 : 0);
  NameFromDetectorType(0, page.m_bNameFromDetector ? 1 : 0);
  SetGrid(page.m_bGridLines != 0);
}
