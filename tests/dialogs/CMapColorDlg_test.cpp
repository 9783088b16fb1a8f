/*
 * Checks the map colour page: which controls it enables, which settings it passes on to the
 * preview and what it stores at OK. Fill supplies colours and log scale settings, while the map
 * layout comes from m_preview, which therefore has to be set up before RunSheet. The colour
 * buttons open a colour dialog, whose answers are queued in the last argument of RunSheet.
 */
#include "dialogs/CMapColorDlg.h"

#include "tests/dialogs/MapOptionPages.h"

namespace {

const int kShadeButtons[] = {IDC_MAP_SHADE_0_COLOR,  IDC_MAP_SHADE_20_COLOR, IDC_MAP_SHADE_40_COLOR,
                             IDC_MAP_SHADE_60_COLOR, IDC_MAP_SHADE_80_COLOR, IDC_MAP_SHADE_100_COLOR};

class MapColorPage : public MapOptionPages {
protected:
  // A density map from white to blue.
  void Fill(CMapColorDlg& page) {
    // The loop gives each entry a value first and the lines below then replace three of them, so
    // the order matters. White, black and the backdrop grey have equal channels, which leaves blue
    // as the one source of coloured pixels.
    for (COLORREF& c : page.m_Colors) c = RGB(0, 0, 255);
    page.m_Colors[CMapColorDlg::Shade0] = RGB(255, 255, 255);
    page.m_Colors[CMapColorDlg::Line] = RGB(0, 0, 0);
    page.m_Colors[CMapColorDlg::Backdrop] = RGB(192, 192, 192);
    page.m_bLogScale = 1;
    page.m_dFactor = 3.0;
    page.m_pPreviewReport = &m_preview;
  }
};

}  // namespace

TEST_F(MapColorPage, GrayScaleAndColoursReachThePreviewButNeverTheLogScale) {
  CMapColorDlg page;
  Fill(page);
  const INT_PTR result = RunSheet(
      {&page},
      [&](D& d) {
        EXPECT_EQ(d.text(IDC_MAP_FACTOR), CString(L"3.0"));
        EXPECT_TRUE(d.enabled(IDC_MAP_FACTOR));
        EXPECT_EQ(m_preview.GetMapSettings().logScale, 0) << "the preview does not show the log scale";
        // The preview stays at 2.0 although the page was filled with 3.0, so the factor is held
        // back along with the log scale.
        EXPECT_EQ(m_preview.GetMapSettings().factor, 2.0);
        EXPECT_FALSE(d.enabled(IDC_COLOR_BACKDROP)) << "a density map has no backdrop";
        EXPECT_GT(ColouredPixels(), 100);

        d.click(IDC_MAP_GRAY_SCALE);
        for (int id : kShadeButtons) EXPECT_FALSE(d.enabled(id)) << id;
        EXPECT_EQ(m_preview.GetMapSettings().grayScale, 1);
        EXPECT_EQ(ColouredPixels(), 0) << "grey levels only";
        d.click(IDC_MAP_GRAY_SCALE);
        for (int id : kShadeButtons) EXPECT_TRUE(d.enabled(id)) << id;

        d.click(IDC_MAP_SHADE_100_COLOR);
        EXPECT_EQ(m_preview.GetMapSettings().shade100, RGB(0, 200, 0));
        d.click(IDC_MAP_LINE_COLOR);  // cancelled
        EXPECT_EQ(m_preview.GetMapSettings().lineColor, RGB(0, 0, 0));
        // Fill switched the log scale on, so this click switches it off, and the factor edit is
        // disabled with it.
        d.click(IDC_MAP_LOG_SCALE);
        EXPECT_FALSE(d.enabled(IDC_MAP_FACTOR));
        d.ok();
      },
      [](ScriptedUser& user) {
        // The answers are used in click order: the first belongs to the 100 % shade and is
        // accepted, the second to the line colour and is cancelled.
        user.ExpectKind(CDialog::ModalKind::ColorDialog, [](D& d) { d.chooseColor(RGB(0, 200, 0)).ok(); });
        user.ExpectKind(CDialog::ModalKind::ColorDialog, [](D& d) { d.cancel(); });
      });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_Colors[CMapColorDlg::Shade100], RGB(0, 200, 0));
  EXPECT_EQ(page.m_bGrayScale, 0);
  EXPECT_EQ(page.m_bLogScale, 0);
}

TEST_F(MapColorPage, TheBackdropColourIsOfferedOnlyForAnOverlayWithBackdrop) {
  m_preview.SetStyles(30.0, 30.0, 1, CchroMapReport::Overlay, CchroMapReport::Shaded);
  CMapColorDlg page;
  Fill(page);
  RunSheet(
      {&page},
      [](D& d) {
        EXPECT_TRUE(d.enabled(IDC_COLOR_BACKDROP));
        EXPECT_TRUE(d.enabled(IDC_COLOR_BACKDROP_SWATCH));
        // Clicking the check box takes the focus from the edit, which triggers the refusal of 25.
        // The click must not raise a second message of its own.
        d.type(IDC_MAP_FACTOR, L"25").click(IDC_MAP_GRAY_SCALE);
        EXPECT_EQ(d.messages().size(), 1u) << "a factor above 20 is refused, once";
        d.type(IDC_MAP_FACTOR, L"4.5").ok();
      },
      [](ScriptedUser& user) { user.ExpectMessageBox(L"Enter a number from 1.1 to 20.0."); });
  EXPECT_EQ(page.m_dFactor, 4.5);
}
