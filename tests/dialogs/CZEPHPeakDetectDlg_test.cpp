/*
 * Plays the ZEPH peak detection dialog with a scripted user and checks what reaches its
 * m_PeakDetection record, the registry defaults and the nested advanced dialog. Scripts are
 * registered before DoModal, which runs them and returns once the dialog has ended. Values typed
 * into the dialog are read from the record after OK, while saved defaults are read from the
 * registry.
 */
#include "dialogs/CZEPHPeakDetectDlg.h"

#include <gtest/gtest.h>

#include "dialogs/PeakDetectionDialogs.h"
#include "module/ModuleMain.h"
#include "platform/registry/CKRegKey.h"
#include "resources/DialogIds.h"
#include "support/RegistrySandbox.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

class ZephPeakDetectDialog : public RegistrySandbox {
protected:
  void SetUp() override {
    // This override replaces the base SetUp, so the base version has to be called by hand. The
    // m_dlg member is constructed before either of them runs.
    RegistrySandbox::SetUp();
    ASSERT_TRUE(ModuleAttach());
  }
  CZEPHPeakDetectDlg m_dlg{nullptr};
};

}  // namespace

TEST_F(ZephPeakDetectDialog, ShowsTheZephParametersAndTakesThemOnOk) {
  ScriptedUser user;
  user.ExpectDialog(IDD_ZEPH_PEAK_DETECT, [](D& d) {
    EXPECT_EQ(d.text(IDC_ZEPH_BASELINE_WINDOW), CString(L"40"));
    EXPECT_EQ(d.text(IDC_ZEPH_AREA_NOISE), CString(L"5"));
    EXPECT_EQ(d.text(IDC_ZEPH_PEAK_NOISE), CString(L"10"));
    EXPECT_EQ(d.toolTip(IDC_ZEPH_PEAK_NOISE),
              CString(L"Noise level multiplier used to determine potential peak signal threshold"));
    // Height and tailing stay disabled until the constrain box is ticked, so the script clicks it
    // before typing into them.
    for (int id : {IDC_PEAK_HEIGHT_LABEL, IDC_PEAK_HEIGHT, IDC_PEAK_TAILING_LABEL, IDC_PEAK_TAILING})
      EXPECT_FALSE(d.enabled(id)) << id;
    // Each number sits on a limit of its field: 500 is the highest window, 1 the lowest area noise
    // factor and 1000 the highest peak noise factor. The refusal test below tries values one step
    // outside.
    d.type(IDC_ZEPH_BASELINE_WINDOW, L"500").type(IDC_ZEPH_AREA_NOISE, L"1").type(IDC_ZEPH_PEAK_NOISE, L"1000");
    d.click(IDC_PEAK_CONSTRAIN);
    for (int id : {IDC_PEAK_HEIGHT_LABEL, IDC_PEAK_HEIGHT, IDC_PEAK_TAILING_LABEL, IDC_PEAK_TAILING})
      EXPECT_TRUE(d.enabled(id)) << id;
    d.type(IDC_PEAK_HEIGHT, L"12.5").type(IDC_PEAK_TAILING, L"2.0").click(IDC_PEAK_APPLY_ALL);
    d.ok();
  });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  const PeakDetectionInfo& p = m_dlg.m_PeakDetection.m_Info;
  EXPECT_EQ(p.m_nZephBaselineWindow, 500);
  EXPECT_EQ(p.m_nZephAreaNoiseFactor, 1);
  EXPECT_EQ(p.m_nZephPeakNoiseFactor, 1000);
  EXPECT_EQ(p.m_bZephConstrainPeakWidth, 1);
  EXPECT_DOUBLE_EQ(p.m_dZephConstrainPeakHeight, 12.5);
  EXPECT_DOUBLE_EQ(p.m_dZephTailingFactor, 2.0);
  EXPECT_EQ(p.m_bConstrainPeakWidth, 0) << "the Cascade flag is not the ZEPH one";
  EXPECT_EQ(m_dlg.m_bApplyToAll, 1);
}

TEST_F(ZephPeakDetectDialog, WholeNumbersOutsideTheirLimitsAreRefused) {
  const struct {
    int id;
    const wchar_t* text;
    const wchar_t* warning;
  } cases[] = {{IDC_ZEPH_BASELINE_WINDOW, L"0", L"Enter a whole number from 1 to 500."},
               {IDC_ZEPH_AREA_NOISE, L"501", L"Enter a whole number from 1 to 500."},
               {IDC_ZEPH_PEAK_NOISE, L"1001", L"Enter a whole number from 1 to 1000."}};
  for (const auto& c : cases) {
    // A new dialog for each row keeps the refused text of one case out of the next.
    CZEPHPeakDetectDlg dlg(nullptr);
    ScriptedUser user;
    user.ExpectDialog(IDD_ZEPH_PEAK_DETECT, [&](D& d) {
      d.type(c.id, c.text);
      d.ok();
      EXPECT_FALSE(d.ended()) << c.id;
      // The refused OK leaves the dialog open, so the script has to cancel it for DoModal to
      // return.
      d.cancel();
    });
    user.ExpectMessageBox(c.warning);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
}

TEST_F(ZephPeakDetectDialog, DefaultsSharedWithTheCascadeDialogLoadAndSave) {
  // Stored before the dialog opens, but shown only after the load button is clicked.
  CKRegKey(HKEY_CURRENT_USER, kPeakDetectionDefaultsKey, 0, 0).WriteDWORD(L"ZEPH Baseline Window", 77);
  ScriptedUser user;
  user.ExpectDialog(IDD_ZEPH_PEAK_DETECT, [](D& d) {
    d.click(IDC_PEAK_LOAD_DEFAULT);
    EXPECT_EQ(d.text(IDC_ZEPH_BASELINE_WINDOW), CString(L"77"));
    // Saving writes to the registry at the click. The dialog is then cancelled, and 33 must still
    // be found there.
    d.type(IDC_ZEPH_PEAK_NOISE, L"33").click(IDC_PEAK_SAVE_DEFAULT);
    d.cancel();
  });
  EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
  DWORD saved = 0;
  EXPECT_TRUE(CKRegKey(HKEY_CURRENT_USER, kPeakDetectionDefaultsKey, 0, 0).ReadDWORD(L"ZEPH Peak Noise Factor", saved));
  EXPECT_EQ(saved, 33u);
}

TEST_F(ZephPeakDetectDialog, AdvancedEditsTheRecordOnlyOnItsOk) {
  ScriptedUser user;
  user.ExpectDialog(IDD_ZEPH_PEAK_DETECT, [](D& d) {
        // Each click opens one advanced dialog, served by the two scripts below in order. The
        // first stores 20 with OK; the second finds that 20, types 99 and cancels, so the record
        // ends at 20.
        d.click(IDC_PEAK_ADVANCED).click(IDC_PEAK_ADVANCED);
        d.ok();
      })
      .ExpectDialog(IDD_ZEPH_ADVANCED, [](D& d) {
        EXPECT_EQ(d.text(IDC_ZADV_MULTIPLET), CString(L"10"));
        d.type(IDC_ZADV_MULTIPLET, L"20").click(IDC_ZADV_NOISE_RMS);
        d.ok();
      })
      .ExpectDialog(IDD_ZEPH_ADVANCED, [](D& d) {
        EXPECT_EQ(d.text(IDC_ZADV_MULTIPLET), CString(L"20"));
        d.type(IDC_ZADV_MULTIPLET, L"99");
        d.cancel();
      });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  EXPECT_EQ(m_dlg.m_PeakDetection.m_Info.m_nZephMultipletResolution, 20);
  EXPECT_EQ(m_dlg.m_PeakDetection.m_Info.m_bZephNoiseIsRMS, 1);
}
