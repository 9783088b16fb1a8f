/*
 * Tests the dialog for adding markers: the kind chosen by radio button, the stored colours and the
 * two colour swatches. The fixture replaces the device context that windows paint on with a
 * recording metafile, then collects the rectangles drawn, so a test can check the actual colours
 * and not just that a paint took place. Scripts for the dialog and its colour choosers are queued
 * before DoModal runs them.
 */
#include "dialogs/CMarkerDlg.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/CRectPreview.h"
#include "module/ModuleMain.h"
#include "platform/afx/CMetaFileDC.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

// Records the brush colour of every swatch painted, per preview window.
class MarkerDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    AfxSetWndDCProvider(
        [](CWnd*) -> CDC* {
          // The context is allocated here and deleted in the second callback, once its records
          // have been read.
          auto* dc = new CMetaFileDC;
          dc->Create();
          return dc;
        },
        [this](CWnd* wnd, CDC* dc) {
          // The cast holds because the callback above creates nothing but CMetaFileDC objects.
          auto* metafile = static_cast<CMetaFileDC*>(dc);
          for (const gdi::Record& r : metafile->Records())
            if (r.op == gdi::RecordOp::Rectangle) m_painted.push_back({wnd->GetDlgCtrlID(), r.state.brush.lbColor});
          delete metafile;
        });
  }
  // The second callback captures this fixture, so the provider must be removed before the fixture
  // is destroyed.
  void TearDown() override { AfxSetWndDCProvider({}, {}); }

  struct Swatch {
    int id;
    COLORREF color;
  };
  std::vector<Swatch> m_painted;
};

}  // namespace

TEST_F(MarkerDialog, KindsFollowTheTabOrder) {
  const struct {
    int button;
    int kind;
  } cases[] = {{IDC_MARKER_HORIZONTAL, 0}, {IDC_MARKER_VERTICAL, 1}, {IDC_MARKER_DIAGONAL, 2},
               {IDC_MARKER_BOX, 3},        {IDC_MARKER_FILLED_BOX, 4}};
  for (const auto& c : cases) {
    // Each case gets a fresh dialog, so a kind left over from the case before cannot make the
    // check pass.
    CMarkerDlg dlg(nullptr);
    ScriptedUser user;
    user.ExpectDialog(IDD_ADD_GRAPHICS, [&](D& d) {
      d.click(c.button);
      d.ok();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nKind, c.kind) << c.button;
  }
}

TEST_F(MarkerDialog, ShowsTheRecordAndTheSwatchesInTheirColours) {
  CMarkerDlg dlg(nullptr);
  dlg.m_nKind = 3;
  dlg.m_bBehindGraph = 1;
  dlg.m_LineColor = RGB(10, 20, 30);
  dlg.m_FillColor = RGB(200, 100, 0);
  ScriptedUser user;
  user.ExpectDialog(IDD_ADD_GRAPHICS, [](D& d) {
    EXPECT_EQ(d.checked(IDC_MARKER_BOX), 1);
    EXPECT_EQ(d.checked(IDC_MARKER_HORIZONTAL), 0);
    EXPECT_EQ(d.checked(IDC_MARKER_BEHIND), 1);
    EXPECT_EQ(d.toolTip(IDC_MARKER_FILL_SWATCH), CString(L"Color for filled box"));
    EXPECT_EQ(d.paintCount(IDC_MARKER_LINE_SWATCH), 1);
    EXPECT_EQ(d.paintCount(IDC_MARKER_FILL_SWATCH), 1);
    d.ok();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(m_painted.size(), 2u);
  // Swatches are matched by control id, so the order in which the two windows paint does not
  // matter.
  for (const Swatch& s : m_painted)
    EXPECT_EQ(s.color, s.id == IDC_MARKER_LINE_SWATCH ? RGB(10, 20, 30) : RGB(200, 100, 0));
  EXPECT_EQ(dlg.m_nKind, 3);
  EXPECT_EQ(dlg.m_LineColor, RGB(10, 20, 30));
}

TEST_F(MarkerDialog, ChoosingAFillColourRepaintsAtOnceAndCancelKeepsTheCallersColour) {
  CMarkerDlg dlg(nullptr);
  dlg.m_LineColor = RGB(0, 0, 0);
  dlg.m_FillColor = RGB(255, 255, 255);
  ScriptedUser user;
  user.ExpectDialog(IDD_ADD_GRAPHICS, [&](D& d) {
        d.click(IDC_MARKER_FILL_COLOR);
        // One paint came from opening the dialog and the second from the accepted colour, without
        // waiting for OK.
        EXPECT_EQ(d.paintCount(IDC_MARKER_FILL_SWATCH), 2);
        ASSERT_FALSE(m_painted.empty());
        EXPECT_EQ(m_painted.back().color, RGB(0, 128, 0));
        // The dialog's own field holds the new colour while it is still open, before OK or Cancel.
        EXPECT_EQ(d.as<CMarkerDlg>().m_FillColor, RGB(0, 128, 0));
        d.click(IDC_MARKER_LINE_COLOR);  // cancelled: the line colour stays
        EXPECT_EQ(d.as<CMarkerDlg>().m_LineColor, RGB(0, 0, 0));
        d.cancel();
      })
      .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& d) { d.chooseColor(RGB(0, 128, 0)).ok(); })
      .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& d) { d.chooseColor(RGB(1, 2, 3)).cancel(); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
