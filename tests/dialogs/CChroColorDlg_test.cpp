/*
 * Drives the plot and backdrop colour page through a scripted user and checks that a colour chosen
 * in the modal colour dialog reaches the page's member, the preview report and the swatch. Each
 * test fills the page and ties it to the fixture's preview before RunSheet shows it. The first
 * lambda acts on the page, and the second queues the answers to the colour dialogs in the order
 * the clicks open them.
 */
#include "dialogs/CChroColorDlg.h"

#include "platform/afx/CColorDialog.h"
#include "tests/dialogs/ChroOptionPages.h"

namespace {

class ChroColorPage : public ChroOptionPages {
protected:
  void Fill(CChroColorDlg& page) {
    page.m_BackdropColor = RGB(250, 250, 250);
    // Red is 10 * i, so each plot has its own colour and index 7 reads back as RGB(70, 0, 0).
    for (int i = 0; i < 8; ++i) page.m_PlotColor[i] = RGB(10 * i, 0, 0);
    page.m_pPreviewReport = &m_preview;
  }
};

}  // namespace

TEST_F(ChroColorPage, ChoosingAPlotColourRedrawsItsSwatchAndThePreview) {
  m_preview.SetStyles(CchroReport::PointToPoint, 0, 30.0, 0.0, 1);
  CChroColorDlg page;
  Fill(page);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(m_preview.GetChroSettings().plotColours[7], RGB(70, 0, 0));
    EXPECT_EQ(m_preview.GetChroSettings().backdropColour, RGB(250, 250, 250));
    EXPECT_FALSE(d.enabled(IDC_COLOR_BACKDROP)) << "stacked plots have no backdrop";
    EXPECT_FALSE(d.enabled(IDC_COLOR_BACKDROP_SWATCH));
    EXPECT_EQ(d.toolTip(4128), CString(L"Show palette to change color for plot 3"));
    const int preview = d.paintCount(IDC_CHRO_PREVIEW);
    // 4128 is the button and 4171 the swatch of index 2, which the tooltip calls plot 3. Both
    // counts are taken before the click because only the increase is checked.
    const int swatch = d.paintCount(4171);
    d.click(4128);
    EXPECT_EQ(page.m_PlotColor[2], RGB(0, 0, 150));
    EXPECT_EQ(m_preview.GetChroSettings().plotColours[2], RGB(0, 0, 150));
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), preview + 1);
    EXPECT_EQ(d.paintCount(4171), swatch + 1);
    // 4133 is five past 4128 and so belongs to index 7; it meets the second queued dialog, which
    // is cancelled.
    d.click(4133);
    EXPECT_EQ(page.m_PlotColor[7], RGB(70, 0, 0)) << "a cancelled colour dialog changes nothing";
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), preview + 1);
    d.ok();
  }, [](ScriptedUser& user) {
    user.ExpectKind(CDialog::ModalKind::ColorDialog, [](D& c) { c.chooseColor(RGB(0, 0, 150)).ok(); })
        .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& c) { c.chooseColor(RGB(1, 2, 3)).cancel(); });
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_PlotColor[2], RGB(0, 0, 150));
}

TEST_F(ChroColorPage, TheBackdropColourCountsOnlyForAnOverlayWithItsBackdrop) {
  m_preview.SetStyles(CchroReport::PointToPoint, 1, 30.0, 0.0, 1);
  CChroColorDlg page;
  Fill(page);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_TRUE(d.enabled(IDC_COLOR_BACKDROP));
    EXPECT_TRUE(d.enabled(IDC_COLOR_BACKDROP_SWATCH));
    const int swatch = d.paintCount(IDC_COLOR_BACKDROP_SWATCH);
    d.click(IDC_COLOR_BACKDROP);
    EXPECT_EQ(m_preview.GetChroSettings().backdropColour, RGB(0, 90, 0));
    EXPECT_EQ(d.paintCount(IDC_COLOR_BACKDROP_SWATCH), swatch + 1);
    d.cancel();
  }, [](ScriptedUser& user) {
    user.ExpectKind(CDialog::ModalKind::ColorDialog, [](D& c) { c.chooseColor(RGB(0, 90, 0)).ok(); });
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(page.m_BackdropColor, RGB(0, 90, 0)) << "the page holds it; the display takes nothing on Cancel";
}
