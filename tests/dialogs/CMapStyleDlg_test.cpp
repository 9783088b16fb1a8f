/*
 * Checks the map style page and the sample map it draws. Fill sets the page's fields before the
 * sheet opens, the callback operates the controls, and each change is expected in m_preview
 * straight away and in the page's fields after OK. The last test goes further and counts painted
 * pixels, which shows that the chosen layout reaches the drawing and not just the settings.
 */
#include "dialogs/CMapStyleDlg.h"

#include "tests/dialogs/MapOptionPages.h"

namespace {

class MapStylePage : public MapOptionPages {
protected:
  void Fill(CMapStyleDlg& page) {
    page.m_bDrawBackdrop = 1;
    page.m_nFillStyle = CchroMapReport::Shaded;
    page.m_nElevation = 30;
    page.m_nSkew = 10;
    // Overlay is needed at the start because the 3-D controls are disabled for both stacked and
    // density maps.
    page.m_nLayout = CchroMapReport::Overlay;
    page.m_pPreviewReport = &m_preview;
  }
};

const int k3dControls[] = {IDC_STYLE_BACKDROP, IDC_STYLE_ELEVATION, IDC_STYLE_SKEW, IDC_MAP_FILL_STYLE};

}  // namespace

TEST_F(MapStylePage, StartsWithNothingChosen) {
  CMapStyleDlg page;
  EXPECT_EQ(page.m_nFillStyle, -1);
  EXPECT_EQ(page.m_nLayout, -1);
  EXPECT_EQ(page.m_bDrawBackdrop + page.m_nElevation + page.m_nSkew, 0);
  EXPECT_EQ(page.m_pPreviewReport, nullptr);
  EXPECT_STREQ(RUNTIME_CLASS(CMapStyleDlg)->m_lpszClassName, "CMapStyleDlg");
}

TEST_F(MapStylePage, EveryChangeReachesThePreview) {
  CMapStyleDlg page;
  Fill(page);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(d.comboItems(IDC_MAP_FILL_STYLE),
              (std::vector<CString>{L"Plain Lines", L"Colored Lines", L"None", L"Solid color", L"Intensity shaded",
                                    L"Shaded with frame"}));
    // The combo index equals the fill style value: Shaded is entry 4, and choosing entry 3 below
    // gives SolidColour.
    EXPECT_EQ(d.comboSelection(IDC_MAP_FILL_STYLE), 4);
    EXPECT_EQ(d.checked(IDC_STYLE_OVERLAY), 1);
    EXPECT_EQ(d.text(IDC_STYLE_ELEVATION_TEXT), CString(L"30"));
    EXPECT_EQ(d.toolTip(IDC_MAP_PREVIEW), CString(L"Preview of changes to chromatographic map"));
    for (int id : k3dControls) EXPECT_TRUE(d.enabled(id)) << id;
    int paints = d.paintCount(IDC_MAP_PREVIEW);
    EXPECT_GE(paints, 1);

    d.scroll(IDC_STYLE_ELEVATION, SB_LINERIGHT);
    EXPECT_EQ(m_preview.GetMapSettings().angle1, 31.0);
    EXPECT_EQ(d.paintCount(IDC_MAP_PREVIEW), ++paints);
    // The thumb goes to 58 and the page step is cut off at the maximum of 60. Both moved the
    // position, hence two more paints.
    d.scroll(IDC_STYLE_ELEVATION, SB_THUMBTRACK, 58).scroll(IDC_STYLE_ELEVATION, SB_PAGERIGHT);
    EXPECT_EQ(d.scrollPos(IDC_STYLE_ELEVATION), 60) << "a page step stops at the end";
    paints += 2;
    // The position is already at 60, so a line step changes nothing and must not repaint.
    d.scroll(IDC_STYLE_ELEVATION, SB_LINERIGHT);
    EXPECT_EQ(d.paintCount(IDC_MAP_PREVIEW), paints) << "no move, no redraw";
    d.scroll(IDC_STYLE_SKEW, SB_PAGELEFT).scroll(IDC_STYLE_SKEW, SB_PAGELEFT);
    EXPECT_EQ(d.scrollPos(IDC_STYLE_SKEW), 0);
    EXPECT_EQ(m_preview.GetMapSettings().angle2, 0.0);

    d.select(IDC_MAP_FILL_STYLE, 3);
    EXPECT_EQ(m_preview.GetMapSettings().style3d, CchroMapReport::SolidColour);
    d.click(IDC_STYLE_BACKDROP);
    EXPECT_EQ(m_preview.GetBackdrop(), 0);
    d.click(IDC_STYLE_STACK);
    EXPECT_EQ(m_preview.GetLayout(), CchroMapReport::Stack);
    for (int id : k3dControls) EXPECT_FALSE(d.enabled(id)) << id;
    d.click(IDC_STYLE_DENSITY);
    EXPECT_EQ(m_preview.GetLayout(), CchroMapReport::Density);
    for (int id : k3dControls) EXPECT_FALSE(d.enabled(id)) << id;
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_nElevation, 60);
  EXPECT_EQ(page.m_nSkew, 0);
  EXPECT_EQ(page.m_nFillStyle, CchroMapReport::SolidColour);
  EXPECT_EQ(page.m_nLayout, CchroMapReport::Density);
  EXPECT_EQ(page.m_bDrawBackdrop, 0);
}

// The preview paints the sample map in the chosen layout: a density map of
// shades that are all blue fills the plot with blue; stacked rows are drawn
// in the line colour.
TEST_F(MapStylePage, ThePreviewPaintsTheSampleMapInTheLayout) {
  const COLORREF blue = RGB(0, 0, 255);
  // The line colour has no blue in it, so any blue pixel must come from the shades. Set the
  // colours before RunSheet, as the first paint already uses them.
  m_preview.SetColors(RGB(192, 192, 192), RGB(128, 0, 0), blue, blue, blue, blue, blue, blue, blue, false, false, 2.0);
  CMapStyleDlg page;
  Fill(page);
  page.m_nLayout = CchroMapReport::Density;
  int density = 0, stack = 0;
  RunSheet({&page}, [&](D& d) {
    // The argument is in red, green, blue order, so 0x0000FF is blue. As a COLORREF the same
    // number would be red, and RGB(0, 0, 255) is 0xFF0000.
    density = PreviewPixels(0x0000FF);
    // The pixels are counted while the sheet is open, once per layout, and compared after it has
    // closed.
    d.click(IDC_STYLE_STACK);
    stack = PreviewPixels(0x0000FF);
    d.ok();
  });
  EXPECT_GT(density, 1000);
  EXPECT_EQ(stack, 0);
  EXPECT_EQ(m_preview.GetNumberOfTraces(), 20) << "20 sample rows over m/z 50 to 69";
  double low = 0.0, high = 0.0;
  m_preview.GetRowRange(&low, &high);
  // Each row reaches half a unit to either side of its mass: 50 - 0.5 = 49.5 and 69 + 0.5 = 69.5.
  EXPECT_EQ(low, 49.5);
  EXPECT_EQ(high, 69.5);
}
