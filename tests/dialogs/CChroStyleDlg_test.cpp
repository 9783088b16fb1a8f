/*
 * Runs the chromatogram style page in a scripted property sheet and checks that data flows both
 * ways. Each sheet test loads the page's public fields through Fill, lets a callback click and
 * scroll while the sheet is open, and reads the fields again once RunSheet has returned. The page
 * also writes its changes to the fixture's m_preview, so the callback can compare controls, report
 * settings and paint counts after each action.
 */
#include "dialogs/CChroStyleDlg.h"

#include "tests/dialogs/ChroOptionPages.h"

namespace {

class ChroStylePage : public ChroOptionPages {
protected:
  // Call this before RunSheet. Arrangement 1 is overlay, the state in which the 3-D controls are
  // enabled, and skew 10 leaves room for two page steps down to 0.
  void Fill(CChroStyleDlg& page) {
    page.m_bDrawBackdrop = 1;
    page.m_nElevation = 30;
    page.m_nSkew = 10;
    page.m_nArrangement = 1;
    page.m_nPlottingStyle = 0;
    page.m_pPreviewReport = &m_preview;
  }
};

const int k3dControls[] = {IDC_STYLE_BACKDROP, IDC_STYLE_ELEVATION,       IDC_STYLE_SKEW,
                           IDC_STYLE_ELEVATION_LABEL, IDC_STYLE_SKEW_LABEL, IDC_STYLE_3D_GROUP};

}  // namespace

TEST_F(ChroStylePage, StartsWithNothingChosen) {
  CChroStyleDlg page;
  // -1 is the value MFC's radio button exchange uses for a group with no button checked.
  EXPECT_EQ(page.m_nArrangement, -1);
  EXPECT_EQ(page.m_nPlottingStyle, -1);
  EXPECT_EQ(page.m_bDrawBackdrop + page.m_nElevation + page.m_nSkew + page.m_bMultipleDetectorTraces, 0);
  EXPECT_EQ(page.m_pPreviewReport, nullptr);
  EXPECT_TRUE(page.IsKindOf(RUNTIME_CLASS(CTR_PropPage)));
  EXPECT_STREQ(RUNTIME_CLASS(CChroStyleDlg)->m_lpszClassName, "CChroStyleDlg");
}

TEST_F(ChroStylePage, ShowsTheFieldsAndDrawsEveryChangeInThePreview) {
  CChroStyleDlg page;
  Fill(page);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(d.checked(IDC_CHRO_POINT_TO_POINT), 1);
    EXPECT_EQ(d.checked(IDC_STYLE_OVERLAY), 1);
    EXPECT_EQ(d.scrollPos(IDC_STYLE_ELEVATION), 30);
    EXPECT_EQ(d.text(IDC_STYLE_ELEVATION_TEXT), CString(L"30"));
    EXPECT_EQ(d.text(IDC_STYLE_SKEW_TEXT), CString(L"10"));
    EXPECT_EQ(d.toolTip(IDC_CHRO_PREVIEW), CString(L"Preview of changes to chromatogram"));
    for (int id : k3dControls) EXPECT_TRUE(d.enabled(id)) << id;
    EXPECT_EQ(m_preview.GetChroSettings().elevation, 30.0);
    EXPECT_EQ(m_preview.GetOverlay(), 1);
    int paints = d.paintCount(IDC_CHRO_PREVIEW);
    EXPECT_GE(paints, 1);

    d.scroll(IDC_STYLE_ELEVATION, SB_LINERIGHT);
    EXPECT_EQ(d.text(IDC_STYLE_ELEVATION_TEXT), CString(L"31"));
    EXPECT_EQ(m_preview.GetChroSettings().elevation, 31.0);
    // The assertion evaluates its arguments once, so this line both checks for exactly one new
    // paint and advances the count for the checks below.
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), ++paints);
    d.scroll(IDC_STYLE_ELEVATION, SB_THUMBTRACK, 58).scroll(IDC_STYLE_ELEVATION, SB_PAGERIGHT);
    EXPECT_EQ(d.scrollPos(IDC_STYLE_ELEVATION), 60) << "a page step stops at the end";
    paints += 2;
    d.scroll(IDC_STYLE_ELEVATION, SB_LINERIGHT).scroll(IDC_STYLE_ELEVATION, SB_ENDSCROLL);
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints) << "no move, no redraw";
    // Both steps must move, and so repaint: from 10 the first stops above 0 and the second reaches
    // it, which holds for a page step of 5 to 9.
    d.scroll(IDC_STYLE_SKEW, SB_PAGELEFT).scroll(IDC_STYLE_SKEW, SB_PAGELEFT);
    EXPECT_EQ(d.scrollPos(IDC_STYLE_SKEW), 0);
    EXPECT_EQ(m_preview.GetChroSettings().skew, 0.0);
    paints += 2;

    d.click(IDC_CHRO_STICK);
    EXPECT_EQ(m_preview.GetChroSettings().style, CchroReport::Stick);
    d.click(IDC_STYLE_BACKDROP);
    EXPECT_EQ(m_preview.GetBackdrop(), 0);
    d.click(IDC_STYLE_STACK);
    EXPECT_EQ(m_preview.GetOverlay(), 0);
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints + 3);
    for (int id : k3dControls) EXPECT_FALSE(d.enabled(id)) << id;
    // Overlay is restored before OK, which is why m_nArrangement ends at 1 although stacking was
    // tried.
    d.click(IDC_STYLE_OVERLAY);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_nElevation, 60);
  EXPECT_EQ(page.m_nSkew, 0);
  EXPECT_EQ(page.m_nPlottingStyle, 1);
  EXPECT_EQ(page.m_nArrangement, 1);
  EXPECT_EQ(page.m_bDrawBackdrop, 0);
  EXPECT_GT(m_drawnPaints, 0) << "the preview drew the report";
}

TEST_F(ChroStylePage, PlotsFromDifferentDetectorsKeepTheirArrangement) {
  CChroStyleDlg page;
  Fill(page);
  page.m_nArrangement = 0;
  page.m_bMultipleDetectorTraces = 1;
  RunSheet({&page}, [](D& d) {
    EXPECT_FALSE(d.enabled(IDC_STYLE_STACK));
    EXPECT_FALSE(d.enabled(IDC_STYLE_OVERLAY));
    EXPECT_TRUE(d.enabled(IDC_CHRO_STICK));
    EXPECT_FALSE(d.enabled(IDC_STYLE_ELEVATION)) << "stacked: no 3-D settings";
    d.ok();
  });
  EXPECT_EQ(page.m_nArrangement, 0);
}
