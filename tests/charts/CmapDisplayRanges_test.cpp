// The map and ion map displays' "Map Ranges" dialogs, played by a scripted
// user: what the dialogs are filled with, what OK takes over (and which of
// it makes the map build its tables again), and what Cancel leaves alone.
#include <gtest/gtest.h>

#include <memory>

#include "charts/CionmapDisplay.h"
#include "charts/CmapDisplay.h"
#include "charts/CmapDisplayTesting.h"
#include "dialogs/CIonmapRangesDlg.h"
#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

using namespace maptest;

namespace {

using D = ScriptedUser::Dialog;

// One file holds a mass spectrometer run and a PDA run, so the dialog has two detectors to choose
// from. The display starts on the mass spectrometer.
class MapDisplayRanges : public MapDisplayTest {
protected:
  void SetUp() override {
    MapDisplayTest::SetUp();
    ASSERT_TRUE(ModuleAttach());
    file = OpenFile(dir, L"mspda.rawdb", {MapRunMS(), MapRunPDA()});
    ASSERT_TRUE(file);
    display.SwitchToANewRawfile(CDataObj(file.get()));
    // Builds the tables once, so that the tests can tell which answers drop them.
    Drawing drawing(display);
    ASSERT_EQ(display.TablesValid(), 1);
  }

  std::unique_ptr<CRawfile> file;
  CmapDisplay display;
};

}  // namespace

TEST_F(MapDisplayRanges, TheDialogOffersTheDetectorsAndTheMassSpectrometersFilters) {
  // The file's current detector is set to PDA while the display still shows MS. The dialog must
  // follow the display: it selects MS and lists the MS filters.
  file->SetVirtualDataObject(PDA_DEVICE, 1);
  ScriptedUser user;
  user.ExpectDialog(IDD_MAP_RANGES, [](D& d) {
    EXPECT_EQ(d.comboItems(IDC_MAP_DETECTOR), (std::vector<CString>{L"MS", L"PDA"}));
    EXPECT_EQ(d.comboSelection(IDC_MAP_DETECTOR), 0);
    EXPECT_EQ(d.comboItems(IDC_MAP_FILTER), (std::vector<CString>{L"+ c full ms", L"+ c full ms2 300.00"}));
    EXPECT_EQ(d.text(IDC_MAP_MASS), CString(L"*-*")) << "both ends follow the file";
    EXPECT_EQ(d.text(IDC_MAP_TIME), CString(L"*-*"));
    d.type(IDC_MAP_MASS, L"100-200").select(IDC_MAP_DETECTOR, 1).cancel();
  });
  // The 1 as first argument opens the dialog; the scripted user answers it before the call
  // returns.
  EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 0);
  // The script typed another mass range and picked the PDA before cancelling, so the range, the
  // detector and the tables all have to be unchanged.
  EXPECT_EQ(display.GetDisplaySettings().massHigh, 1000.0);
  EXPECT_EQ(display.DetectorType(), MS_DEVICE);
  EXPECT_EQ(display.TablesValid(), 1);
}

TEST_F(MapDisplayRanges, OkTakesTheRangesTheFilterAndTheDetector) {
  ScriptedUser user;
  user.ExpectDialog(IDD_MAP_RANGES, [](D& d) {
    d.type(IDC_MAP_TIME, L"1.50-3.00").ok();
  });
  EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 1);
  double low, high;
  display.GetTimeRange(&low, &high);
  EXPECT_EQ(low, 1.5);
  EXPECT_EQ(high, 3.0);
  // Before, the lower time end followed the file, shown as "*" in the dialog. Typing a number ends
  // that.
  EXPECT_EQ(display.GetRangeFromFile(CmapDisplay::TimeLowFromFile), 0) << "the typed range holds";
  // Only the time was edited, and a new time range alone keeps the tables. OK takes over the mass
  // range as well, and that drops them.
  EXPECT_EQ(display.TablesValid(), 0) << "the mass range is taken over";

  Drawing again(display);
  user.ExpectDialog(IDD_MAP_RANGES, [](D& d) {
    d.type(IDC_MAP_MASS, L"100-104").typeCombo(IDC_MAP_FILTER, L"+ c full ms2 300.00").ok();
  });
  EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 1);
  EXPECT_EQ(display.GetDisplaySettings().massLow, 100.0);
  EXPECT_EQ(display.GetDisplaySettings().massHigh, 104.0);
  EXPECT_EQ(display.GetFilterText(), CString(L"+ c full ms2 300.00"));
  // The filter text was parsed as well as stored: "ms2" gives order 2.
  EXPECT_EQ(display.Filter().GetMSOrder(), 2);

  user.ExpectDialog(IDD_MAP_RANGES, [](D& d) { d.select(IDC_MAP_DETECTOR, 1).ok(); });
  EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 1);
  EXPECT_EQ(display.DetectorType(), PDA_DEVICE);
  // Changing the detector replaces the 100 to 104 typed before, which would mean nothing as
  // wavelengths for a run over 180 to 220.
  EXPECT_EQ(display.GetDisplaySettings().massLow, 180.0) << "the PDA run's range";
  EXPECT_EQ(display.GetDisplaySettings().massHigh, 220.0);
  // Asking with NO_DEVICE returns the file's current detector, so this shows that OK switched the
  // file along with the display.
  ASSERT_NE(file->GetVirtualDataObject(NO_DEVICE), nullptr);
  EXPECT_EQ(file->GetVirtualDataObject(NO_DEVICE)->DeviceType(), PDA_DEVICE);
}

namespace {

// Builds a positive MS2 scan with one precursor. low and high are the scanned range of the
// segment, given apart from the peaks so that the limits can be told from the masses actually
// found.
RawScanData Tandem(double time, double precursor, std::vector<Peak> products, double low, double high) {
  return Scan(time, PACKET_CENTROID, {Segment(std::move(products), low, high)},
              Event(POLARITY_POSITIVE, 2, {precursor}));
}

}  // namespace

TEST_F(MapDisplayTest, TheIonMapsDialogCarriesTheLimitsOfEveryOrder) {
  ASSERT_TRUE(ModuleAttach());
  auto file = OpenFile(dir, L"ions.rawdb",
                       {{MS_DEVICE,
                         50.0,
                         820.0,
                         {MsScan(1.0, {{200.0, 100.0}}), Tandem(1.1, 400.0, {{100.0, 10.0}}, 90.0, 300.0),
                          Tandem(1.2, 600.0, {{150.0, 6.0}}, 80.0, 250.0)}}});
  ASSERT_TRUE(file);
  CionmapDisplay ions;
  ions.SwitchToANewRawfile(CDataObj(file.get()));
  Drawing drawing(ions);
  ASSERT_EQ(ions.TablesValid(), 1);
  ScriptedUser user;
  // The list starts with the general "ms2" entry, followed by one filter for each precursor. The
  // plain MS scan at 1.0 min is not offered.
  user.ExpectDialog(IDD_IONMAP_RANGES, [](D& d) {
    EXPECT_EQ(d.comboItems(IDC_IONMAP_FILTER), (std::vector<CString>{L"ms2", L"+ c full ms2 400.00",
                                                                      L"+ c full ms2 600.00"}));
    EXPECT_EQ(d.text(IDC_IONMAP_PARENT), CString(L"400.00-600.00"));
    auto& dlg = d.as<CIonmapRangesDlg>();
    // The limits span all scans of an order: the products were scanned over 90 to 300 and 80 to
    // 250, which together give 80 to 300. Entry 0 stands for MS2 and entry 1 for MS3.
    EXPECT_EQ(dlg.m_Limits[0].parentLow, 400.0);
    EXPECT_EQ(dlg.m_Limits[0].productLow, 80.0);
    EXPECT_EQ(dlg.m_Limits[0].productHigh, 300.0);
    EXPECT_EQ(dlg.m_Limits[1].parentHigh, 0.0) << "no MS3 scans: zeroed";
    d.type(IDC_IONMAP_PARENT, L"450-550").type(IDC_IONMAP_PRODUCT, L"100-200").ok();
  });
  EXPECT_EQ(ions.OptionsRanges(1, nullptr, 0), 1);
  double low, high;
  // The ion map keeps the parent range in its time range, so the typed 450 to 550 is read back
  // here, and the products from the mass range.
  ions.GetTimeRange(&low, &high);
  EXPECT_EQ(low, 450.0);
  EXPECT_EQ(high, 550.0);
  ions.GetMassRange(&low, &high);
  EXPECT_EQ(low, 100.0);
  EXPECT_EQ(high, 200.0);
  EXPECT_EQ(ions.TablesValid(), 1) << "the filter stayed";
}

// The ion map reads its file's scan filters once; a run still acquired may
// bring new kinds of scans, so its filters are read again at every opening.
// The list kept from before stands for one read before the run grew.
TEST_F(MapDisplayTest, TheIonMapReadsTheFiltersOfARunInAcquisitionAgain) {
  ASSERT_TRUE(ModuleAttach());
  // Deriving from the display gives the test access to its filter list. Emptying it makes a second
  // reading visible: filters can reappear only if they are read from the file again.
  struct StaleFilters : CionmapDisplay {
    void Forget() { m_ScanFilters.SetSize(0); }
  };
  for (const int acquiring : {0, 1}) {
    SCOPED_TRACE(acquiring);
    Controller run{MS_DEVICE, 50.0, 820.0, {MsScan(1.0, {{200.0, 100.0}}), Tandem(1.1, 400.0, {{100.0, 10.0}}, 90.0, 300.0)}};
    run.inAcquisition = acquiring;
    // Each pass uses its own file name, so the two runs do not share a file.
    auto file = OpenFile(dir, acquiring ? L"acquiring.rawdb" : L"acquired.rawdb", {run});
    ASSERT_TRUE(file);
    StaleFilters ions;
    ions.SwitchToANewRawfile(CDataObj(file.get()));
    std::vector<CString> offered[2];
    for (std::vector<CString>& items : offered) {
      ScriptedUser user;
      // The list is copied out while the dialog is open, since the script is the only place where
      // its items can be reached. Cancel then leaves the display's settings alone.
      user.ExpectDialog(IDD_IONMAP_RANGES, [&](D& d) {
        items = d.comboItems(IDC_IONMAP_FILTER);
        d.cancel();
      });
      ions.OptionsRanges(1, nullptr, 0);
      // Comes after each opening, so the first one still shows the full list and the second starts
      // from an emptied one.
      ions.Forget();
    }
    EXPECT_EQ(offered[0], (std::vector<CString>{L"ms2", L"+ c full ms2 400.00"}));
    // For the finished run the emptied list is used as it stands, which leaves only the general
    // "ms2" entry. For the run in acquisition the precursor's filter is back.
    EXPECT_EQ(offered[1], acquiring ? offered[0] : std::vector<CString>{L"ms2"});
  }
}
