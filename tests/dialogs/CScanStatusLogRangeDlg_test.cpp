/*
 * Checks how the status log range dialog lists a file's devices and turns the chosen entry back
 * into a type and an index. Two tests run the dialog directly on a display; the last goes through
 * the display's own options call, which applies the choice on OK and leaves the display alone on
 * Cancel.
 */
#include "dialogs/CScanStatusLogRangeDlg.h"

#include <gtest/gtest.h>

#include "lists/CStatusLogDisplay.h"
#include "platform/rawfile/CRawfileWriter.h"
#include "resources/DialogIds.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"
#include "support/TextRun.h"

namespace {

using D = ScriptedUser::Dialog;

class StatusLogRange : public ::testing::Test {
protected:
  // A file with one mass spectrometer and two PDAs.
  std::unique_ptr<CRawfile> TwoPdaFile() {
    const std::wstring path = m_dir.File(L"pda2.raw");
    CRawfileWriter writer(path.c_str());
    for (VirtualDeviceType type : {MS_DEVICE, PDA_DEVICE, PDA_DEVICE}) {
      const int c = writer.AddController(type, RawControllerSettings());
      // One scan per controller is enough, as these tests look at the device list and not at the
      // data.
      EXPECT_TRUE(writer.AddScan(c, rawfixture::Scan(0.5, PACKET_PROFILE, {rawfixture::Segment({{200.0, 1.0}})})));
    }
    // The file is closed before it is opened again for reading.
    EXPECT_TRUE(writer.Close());
    return std::make_unique<CRawfile>(path.c_str());
  }
  // Runs the dialog on the display from a device, choosing `entry`; the
  // list shown and the device read back.
  void Choose(CStatusLogDisplay& display, int type, int index, const CString& entry,
              std::vector<CString>& items, int& selected, CScanStatusLogRangeDlg& dlg) {
    // The display and the starting device are set before DoModal, because the list and its
    // selection are built from them when the dialog opens.
    dlg.SetDisplay(&display);
    dlg.m_nDeviceType = type;
    dlg.m_nDeviceIndex = index;
    ScriptedUser user;
    user.ExpectDialog(IDD_STATUS_LOG_RANGE, [&](D& d) {
      // The list and the selection are read before the script selects another entry, so they show
      // the starting state.
      items = d.comboItems(IDC_STATUS_LOG_DETECTOR);
      selected = d.comboSelection(IDC_STATUS_LOG_DETECTOR);
      d.select(IDC_STATUS_LOG_DETECTOR, entry).ok();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  rawfixture::TempDir m_dir;
};

}  // namespace

TEST_F(StatusLogRange, DevicesOfOneTypeAreNumberedFromTheSecondAndReadBack) {
  const auto file = TwoPdaFile();
  CStatusLogDisplay display;
  display.SetDataFile(file.get());
  struct Case {
    // In order: the device the dialog starts from, the entry picked, the combo position first
    // shown, and the device expected after OK. Starting from PDA index 1 shows position 2, after
    // "MS" and "PDA"; picking "PDA 2" gives index 1, one less than its number.
    int type, index;
    const wchar_t* entry;
    int selected, chosenType, chosenIndex;
  } cases[] = {
      {PDA_DEVICE, 1, L"PDA", 2, PDA_DEVICE, 0},
      {MS_DEVICE, 0, L"PDA 2", 0, PDA_DEVICE, 1},
      {UV_DEVICE, 0, L"MS", 0, MS_DEVICE, 0},  // no UV: the first entry
  };
  for (const Case& c : cases) {
    CScanStatusLogRangeDlg dlg;
    std::vector<CString> items;
    int selected = -1;
    Choose(display, c.type, c.index, c.entry, items, selected, dlg);
    EXPECT_EQ(items, (std::vector<CString>{L"MS", L"PDA", L"PDA 2"}));
    EXPECT_EQ(selected, c.selected) << c.entry;
    EXPECT_EQ(dlg.m_nDeviceType, c.chosenType) << c.entry;
    EXPECT_EQ(dlg.m_nDeviceIndex, c.chosenIndex) << c.entry;
  }
}

TEST_F(StatusLogRange, WithoutAFileTheListIsEmptyAndTheDeviceStays) {
  CStatusLogDisplay display;
  CScanStatusLogRangeDlg dlg;
  EXPECT_EQ(dlg.m_nDeviceType, 0);
  EXPECT_EQ(dlg.m_nSelection, 0);
  dlg.SetDisplay(&display);
  // Set to values other than the initial ones, so that OK with an empty list can be seen to leave
  // them unchanged.
  dlg.m_nDeviceType = PDA_DEVICE;
  dlg.m_nDeviceIndex = 1;
  ScriptedUser user;
  user.ExpectDialog(IDD_STATUS_LOG_RANGE, [](D& d) {
    EXPECT_TRUE(d.comboItems(IDC_STATUS_LOG_DETECTOR).empty());
    d.ok();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nDeviceType, PDA_DEVICE);
  EXPECT_EQ(dlg.m_nDeviceIndex, 1);
}

TEST_F(StatusLogRange, OkAppliesDeviceAndTimeThroughTheDisplayAndCancelNothing) {
  const auto file = textrun::OpenTextRun(m_dir.File(L"text.raw"));
  ASSERT_NE(file, nullptr);
  CStatusLogDisplay display;
  display.SetDataFile(file.get());
  // Puts the display on the mass spectrometer, a known device that the cancelled run must keep.
  display.ApplyRangeChoice(MS_DEVICE, 0, VX_RngStruct<double>());
  {
    ScriptedUser user;
    user.ExpectDialog(IDD_STATUS_LOG_RANGE, [](D& d) {
      EXPECT_EQ(d.comboSelection(IDC_STATUS_LOG_DETECTOR), 0);
      // The same edits as in the accepted run below, so the two outcomes differ only through the
      // closing button.
      d.type(IDC_STATUS_LOG_TIME, L"0.8").select(IDC_STATUS_LOG_DETECTOR, CString(L"Status")).cancel();
    });
    EXPECT_EQ(display.OptionsRanges(0, nullptr, 0), 0);
    EXPECT_EQ(display.GetDeviceType(), MS_DEVICE);
  }
  ScriptedUser user;
  user.ExpectDialog(IDD_STATUS_LOG_RANGE, [](D& d) {
    d.type(IDC_STATUS_LOG_TIME, L"0.8").select(IDC_STATUS_LOG_DETECTOR, CString(L"Status")).ok();
  });
  EXPECT_NE(display.OptionsRanges(0, nullptr, 0), 0);
  // Both parts of the choice arrive: the device switches to the status one, and the typed time
  // selects the first entry shown.
  EXPECT_EQ(display.GetDeviceType(), STATUS_DEVICE);
  EXPECT_EQ(display.GetDeviceIndex(), 0);
  EXPECT_EQ(display.GetFirstEntry(), 4) << "the entry at 0.8 minutes";
}
