#include "dialogs/CRectPreview.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/CColorSquare.h"
#include "module/ModuleMain.h"
#include "platform/afx/CColorDialog.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/win32/gdiconst.h"
#include "support/ScriptedUser.h"
#include "support/TestDialogIds.h"

namespace {

// Like the marker dialog: a line colour shown by a swatch in a preview, and
// a button that chooses the colour and repaints the swatch.
class CSwatchDlg : public CDialog {
public:
  CSwatchDlg() : CDialog(IDD_TEST_PREVIEW) {}
  COLORREF m_line = RGB(200, 0, 0);
  CColorSquare m_swatch;

protected:
  void DoDataExchange(CDataExchange*) override {
    m_swatch.SetColor(m_line);
    auto* preview = static_cast<CRectPreview*>(GetDlgItem(IDC_TEST_SWATCH));
    preview->SetRect(&m_swatch);
    preview->Invalidate();
  }

  void OnRecolor() {
    CColorDialog dlg(m_line);
    if (dlg.DoModal() != IDOK) return;
    m_line = dlg.GetColor();
    UpdateData(TRUE);
    GetDlgItem(IDC_TEST_SWATCH)->Invalidate();  // a second invalidation in the same step
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSwatchDlg, CDialog)
  ON_BN_CLICKED(IDC_TEST_RECOLOR, &CSwatchDlg::OnRecolor)
END_MESSAGE_MAP()

// What each paint of a preview drew: a recording context per GetDC.
struct Paint {
  HWND hwnd;
  std::vector<gdi::Record> records;
};

class RectPreviewTest : public ::testing::Test {
protected:
  void SetUp() override {
    LoadTestDialogTemplates();
    ASSERT_TRUE(ModuleAttach());  // registers the preview window classes
    AfxSetWndDCProvider(
        [](CWnd*) -> CDC* {
          auto* dc = new CMetaFileDC;
          dc->Create();
          return dc;
        },
        [this](CWnd* wnd, CDC* dc) {
          auto* metafile = static_cast<CMetaFileDC*>(dc);
          m_paints.push_back({wnd->GetSafeHwnd(), metafile->Records()});
          delete metafile;
        });
  }
  void TearDown() override { AfxSetWndDCProvider({}, {}); }

  // The swatch drawings: one Rectangle record per paint that drew.
  std::vector<const gdi::Record*> Rectangles() const {
    std::vector<const gdi::Record*> found;
    for (const Paint& p : m_paints)
      for (const gdi::Record& r : p.records)
        if (r.op == gdi::RecordOp::Rectangle) found.push_back(&r);
    return found;
  }

  std::vector<Paint> m_paints;
};

using D = ScriptedUser::Dialog;

}  // namespace

TEST_F(RectPreviewTest, PaintsOncePerInvalidationWithItsClientRectangle) {
  CSwatchDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_PREVIEW, [this](D& d) {
        EXPECT_EQ(d.paintCount(IDC_TEST_SWATCH), 1);  // shown
        ASSERT_EQ(Rectangles().size(), 1u);
        d.click(IDC_TEST_RECOLOR);
        EXPECT_EQ(d.paintCount(IDC_TEST_SWATCH), 2);  // two invalidations, one paint
        EXPECT_EQ(d.paintCount(IDC_TEST_EMPTY_SWATCH), 1);
        d.click(IDC_TEST_RECOLOR);  // cancelled: nothing invalidated
        EXPECT_EQ(d.paintCount(IDC_TEST_SWATCH), 2);
        d.ok();
      })
      .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& d) { d.chooseColor(RGB(0, 0, 150)).ok(); })
      .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& d) { d.cancel(); });
  ASSERT_EQ(dlg.DoModal(), IDOK);

  const auto rectangles = Rectangles();
  ASSERT_EQ(rectangles.size(), 2u);  // the empty preview drew nothing
  EXPECT_EQ(CRect(rectangles[0]->rect), CRect(0, 0, 40, 30));
  EXPECT_EQ(rectangles[0]->state.brush.lbColor, RGB(200, 0, 0));
  EXPECT_EQ(rectangles[1]->state.brush.lbColor, RGB(0, 0, 150));
  EXPECT_EQ(rectangles[1]->state.bkMode, TRANSPARENT);
  EXPECT_EQ(CRect(dlg.m_swatch.GetRect()), CRect(0, 0, 40, 30));
}
