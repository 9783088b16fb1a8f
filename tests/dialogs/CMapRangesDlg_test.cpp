/*
 * Tests the map ranges dialog against a real raw file written to a temporary directory, because
 * choosing a detector makes the dialog read that stream's range from the file. The fixture fills
 * the dialog as for a mass spectrometer and hands it a plain pointer to the open file. One test
 * switches detectors and cancels, the other types ranges and a filter and confirms with OK.
 */
#include "dialogs/CMapRangesDlg.h"

#include <gtest/gtest.h>

#include <memory>

#include "module/ModuleMain.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/RunHeader.h"
#include "resources/DialogIds.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

// The dialog over the standard run (MS, PDA, UV, two analog controllers),
// filled as the map display fills it for its mass spectrometer.
class MapRangesDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    const std::wstring path = dir.File(L"standard.raw");
    ASSERT_TRUE(rawfixture::WriteStandardRun(path));
    file = std::make_unique<CRawfile>(path.c_str(), 0);
    ASSERT_FALSE(file->IsError());
    // The script selects detectors by their index in this list: 0 is MS, 1 is PDA, 2 is UV and 4
    // is Analog 2.
    for (const wchar_t* name : {L"MS", L"PDA", L"UV", L"Analog", L"Analog 2"}) dlg.m_DetectorNames.Add(name);
    dlg.m_DetectorType = MS_DEVICE;
    dlg.m_MassRange.m_Limits = VX_Pair<double>(50.0, 1000.0);
    // The third value, 1, marks the low end as following the file, so the edit shows a star there
    // in place of 100.00.
    dlg.m_MassRange.m_Ranges.Add(VX_Pair<double>(100.0, 400.0, 1, 0));
    dlg.m_TimeRange.m_Limits = VX_Pair<double>(1.0, 1.9);
    dlg.m_TimeRange.m_Ranges.Add(VX_Pair<double>(1.0, 1.5, 0, 1));
    dlg.m_FilterList.Add(L"+ c full ms");
    dlg.m_FilterList.Add(L"+ c full ms2 300.00");
    dlg.m_sFilterText = L"+ c full ms";
    dlg.m_Filter.ParseFilterStructString(L"+ c full ms", -1);
    dlg.m_pRawfile = file.get();
  }

  // Members are destroyed in reverse order, so the dialog goes first, then the file it points to,
  // and last the directory that holds the file. Keep this order.
  rawfixture::TempDir dir;
  std::unique_ptr<CRawfile> file;
  CMapRangesDlg dlg{nullptr};
};

}  // namespace

TEST_F(MapRangesDialog, AnotherDetectorTakesItsStreamsRange) {
  ScriptedUser user;
  user.ExpectDialog(IDD_MAP_RANGES, [&](D& d) {
    EXPECT_EQ(d.comboSelection(IDC_MAP_DETECTOR), 0);
    EXPECT_TRUE(d.visible(IDC_MAP_MASS_LABEL));
    EXPECT_FALSE(d.visible(IDC_MAP_WAVELENGTH_LABEL));
    EXPECT_TRUE(d.enabled(IDC_MAP_FILTER));
    EXPECT_EQ(d.text(IDC_MAP_MASS), CString(L"*-400.00")) << "the low end follows the file";
    EXPECT_EQ(d.toolTip(IDC_MAP_DETECTOR), CString(L"Choose style of map detector type (mass, UV etc.)"));

    d.select(IDC_MAP_DETECTOR, 2);
    EXPECT_EQ(dlg.m_DetectorType, UV_DEVICE);
    EXPECT_FALSE(d.visible(IDC_MAP_MASS_LABEL));
    EXPECT_TRUE(d.visible(IDC_MAP_WAVELENGTH_LABEL));
    EXPECT_FALSE(d.enabled(IDC_MAP_FILTER));
    EXPECT_FALSE(d.enabled(IDC_MAP_FILTER_LABEL));
    EXPECT_EQ(dlg.m_MassRange.m_Limits, VX_Pair<double>(0.0, 0.0));

    // The name Analog 2 is cut at its blank to Analog, so numbered controllers still give the
    // right device type.
    d.select(IDC_MAP_DETECTOR, 4);
    EXPECT_EQ(dlg.m_DetectorType, ANALOG_DEVICE) << "matched on the text up to its first blank";

    d.select(IDC_MAP_DETECTOR, 1);
    EXPECT_EQ(dlg.m_DetectorType, PDA_DEVICE);
    // Read the header after the selection, since it describes the stream that is current in the
    // file.
    const runheader& pda = file->GetRunHeader();
    // The assertion protects the dereference on the next line. If it fails, the callback returns
    // at once.
    ASSERT_NE(file->GetVirtualDataObject(NO_DEVICE), nullptr);
    EXPECT_EQ(file->GetVirtualDataObject(NO_DEVICE)->DeviceType(), PDA_DEVICE) << "the stream is made current";
    EXPECT_EQ(dlg.m_MassRange.m_Limits, VX_Pair<double>(pda.lowMass, pda.highMass));
    ASSERT_EQ(dlg.m_MassRange.m_Ranges.GetSize(), 1);
    EXPECT_EQ(dlg.m_MassRange.m_Ranges[0], VX_Pair<double>(pda.lowMass, pda.highMass, 0, 0));
    d.cancel();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(MapRangesDialog, OkReadsTheRangesAndTheFilter) {
  ScriptedUser user;
  user.ExpectDialog(IDD_MAP_RANGES, [](D& d) {
    // Both ends are typed as numbers, so the star of the low end gives way to 150.
    d.type(IDC_MAP_MASS, L"150-300").type(IDC_MAP_TIME, L"1.2-1.8").typeCombo(IDC_MAP_FILTER, L"+ c full ms2 300.00");
    d.ok();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_MassRange.m_Ranges[0].first, 150.0);
  EXPECT_EQ(dlg.m_MassRange.m_Ranges[0].second, 300.0);
  EXPECT_EQ(dlg.m_TimeRange.m_Ranges[0].first, 1.2);
  EXPECT_EQ(dlg.m_Filter.Filter().GetMSOrder(), 2);
}
