// The map and ion map displays' "Display Options" sheets, played by a
// scripted user: what OK takes over from each page, what Cancel leaves
// alone, and which changes make the map display build its tables again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "charts/CionmapDisplay.h"
#include "charts/CmapDisplay.h"
#include "charts/CmapDisplayTesting.h"
#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

using namespace maptest;

namespace {

using D = ScriptedUser::Dialog;

// Every test starts with a drawn map whose tables are valid, so a later 0 from TablesValid shows
// that something in the test dropped them.
class MapDisplayOptions : public MapDisplayTest {
protected:
  void SetUp() override {
    MapDisplayTest::SetUp();
    ASSERT_TRUE(ModuleAttach());
    file = OpenFile(dir, L"ms.rawdb", {MapRunMS()});
    ASSERT_TRUE(file);
    // The display keeps working on this file through a plain pointer, which is why the file is a
    // member declared before the display.
    display.SwitchToANewRawfile(CDataObj(file.get()));
    Drawing drawing(display);
    ASSERT_EQ(display.TablesValid(), 1);
  }
  // Plays one visit to the options sheet and returns what Options answers: 1 after OK, 0 after
  // Cancel. The script must be registered before Options is called, because it runs while the
  // sheet is open and Options returns only once the sheet has closed.
  int Run(const ScriptedUser::Script& script) {
    ScriptedUser user;
    user.ExpectCaption(L"Display Options", script);
    return display.Options();
  }

  std::unique_ptr<CRawfile> file;
  CmapDisplay display;
};

}  // namespace

TEST_F(MapDisplayOptions, CancelChangesNothing) {
  // The script changes the first page and the last one, so Cancel is shown to drop edits from more
  // than the page in view.
  EXPECT_EQ(Run([](D& d) {
              d.click(IDC_STYLE_STACK).page(4).type(IDC_MAP_BAND_WIDTH, L"3").cancel();
            }),
            0);
  EXPECT_EQ(display.GetLayout(), CchroMapReport::Density);
  // Fatal, because the next line reads through the pointer.
  ASSERT_NE(display.GetExtData(), nullptr);
  EXPECT_EQ(display.GetExtData()->m_dBinStep, 1.0);
  EXPECT_EQ(display.TablesValid(), 1);
}

TEST_F(MapDisplayOptions, OkWritesEachPageBackAndRebuildsOnlyForNewBands) {
  // One row is one visit to the sheet: act works on the given page, answer inspects the display
  // after OK, and tablesValid is what must be left of the tables. It is 0 only for the sum and the
  // band width, the two changes that need the scans gathered into bands again.
  struct Case {
    const char* what;
    int page;
    std::function<void(D&)> act;
    std::function<bool(CmapDisplay&)> answer;
    int tablesValid;
  };
  const Case cases[] = {
      {"layout", 0, [](D& d) { d.click(IDC_STYLE_OVERLAY); },
       [](CmapDisplay& m) { return m.GetLayout() == CchroMapReport::Overlay; }, 1},
      {"elevation", 0, [](D& d) { d.click(IDC_STYLE_OVERLAY).scroll(IDC_STYLE_ELEVATION, SB_PAGERIGHT); },
       [](CmapDisplay& m) { return m.GetMapSettings().angle1 == 35.0; }, 1},
      {"grey scale", 1, [](D& d) { d.click(IDC_MAP_GRAY_SCALE); },
       [](CmapDisplay& m) { return m.GetMapSettings().grayScale == 1; }, 1},
      {"log scale", 1, [](D& d) { d.click(IDC_MAP_LOG_SCALE).type(IDC_MAP_FACTOR, L"5"); },
       [](CmapDisplay& m) { return m.GetMapSettings().logScale == 1 && m.GetMapSettings().factor == 5.0; }, 1},
      {"grid lines", 2, [](D& d) { d.click(IDC_MAP_GRID_LINES); },
       [](CmapDisplay& m) { return m.GetMapSettings().gridLines == 1; }, 1},
      {"custom name", 2, [](D& d) { d.click(IDC_MAP_AXIS_CUSTOM).type(IDC_AXIS_Y_NAME, L"Ions"); },
       [](CmapDisplay& m) {
         // A custom name is stored under both indices, and taking the name from the detector is
         // switched off.
         return m.GetYAxisName(0) == CString(L"Ions") && m.GetYAxisName(1) == CString(L"Ions") &&
                m.NameFromDetectorType(0) == 0;
       },
       1},
      {"relative", 2, [](D& d) { d.click(IDC_MAP_AXIS_ABSOLUTE); },
       [](CmapDisplay& m) { return m.GetPercentYScale(0) == 0; }, 1},
      {"fix scale", 3, [](D& d) { d.click(IDC_MAP_NORM_FIX_SCALE).type(IDC_MAP_NORM_USER_SCALE, L"400"); },
       [](CmapDisplay& m) {
         // Choosing the fixed scale must change the normalization mode as well as store the typed
         // value.
         return m.GetDisplaySettings().fixScale == 1 && m.GetDisplaySettings().userScale == 400.0 &&
                m.GetNormMode() == Ctrace::FixedRange;
       },
       1},
      {"auto range", 3, [](D& d) { d.click(IDC_NORM_AUTO); },
       [](CmapDisplay& m) {
         return m.GetDisplaySettings().intensityRangeMode == 0 && m.GetNormMode() == Ctrace::AutoRange;
       },
       1},
      {"intensity range", 3, [](D& d) { d.click(IDC_NORM_INTENSITY).type(IDC_MAP_NORM_RANGE, L"5-60"); },
       [](CmapDisplay& m) {
         // The typed "5-60" is read as percentages, so the mode has to be percent of base and not
         // an absolute range. The row before left the mode at AutoRange, so this row also shows
         // the way back.
         Ctrace::NormalMode mode;
         double low, high;
         m.GetNormalization(&mode, &low, &high);
         return low == 5.0 && high == 60.0 && mode == Ctrace::PercentOfBase;
       },
       1},
      {"all times", 3, [](D& d) { d.click(IDC_MAP_NORM_ALL_TIMES).click(IDC_MAP_NORM_INDIVIDUALLY); },
       [](CmapDisplay& m) {
         // Two independent choices are made on this page, the times to normalize over and each
         // trace by itself, and both must arrive.
         return m.GetMapNormMode() == CchroMapReport::NormAllTimes && m.GetMapSettings().normValue == 0;
       },
       1},
      {"sum", 3, [](D& d) { d.click(IDC_MAP_NORM_SUM); },
       [](CmapDisplay& m) { return m.GetDisplaySettings().basePeak == 0; }, 0},
      {"band width", 4, [](D& d) { d.type(IDC_MAP_BAND_WIDTH, L"2.5"); },
       [](CmapDisplay& m) { return m.GetExtData()->m_dBinStep == 2.5; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one display and other settings carry over from row to row. The base peak and
    // the band width are reset because changing them drops the tables, and the fixed scale because
    // it would override the other normalizations.
    display.SetBasePeak(1);
    display.SetBandWidth(1.0);
    display.SetFixScale(0);
    // Drawn after the resets, so that the tables are valid when the sheet opens and a 0 afterwards
    // can come only from its OK.
    Drawing drawing(display);
    ASSERT_EQ(display.TablesValid(), 1);
    // Capturing by reference works because Run plays the script to its end before it returns.
    EXPECT_EQ(Run([&](D& d) {
                d.page(c.page);
                c.act(d);
                d.ok();
              }),
              1);
    EXPECT_TRUE(c.answer(display));
    EXPECT_EQ(display.TablesValid(), c.tablesValid);
  }
}

TEST_F(MapDisplayOptions, ThePagesStartFromTheDisplay) {
  // Angles with fractions are chosen to show the truncation: rounding would put 40.7 at 41, but
  // the scroll bar shows 40.
  display.SetStyles(40.7, 20.2, 0, CchroMapReport::Overlay, CchroMapReport::PlainLines);
  display.SetBandWidth(0.5);
  Run([](D& d) {
    EXPECT_EQ(d.scrollPos(IDC_STYLE_ELEVATION), 40) << "whole degrees, truncated";
    EXPECT_EQ(d.scrollPos(IDC_STYLE_SKEW), 20);
    EXPECT_EQ(d.comboSelection(IDC_MAP_FILL_STYLE), 0);
    EXPECT_EQ(d.checked(IDC_STYLE_BACKDROP), 0);
    d.page(2);
    EXPECT_EQ(d.checked(IDC_MAP_AXIS_FROM_DETECTOR), 1);
    EXPECT_EQ(d.checked(IDC_MAP_AXIS_RELATIVE), 1);
    d.page(3);
    EXPECT_EQ(d.checked(IDC_MAP_NORM_BASE_PEAK), 1);
    EXPECT_EQ(d.checked(IDC_NORM_INTENSITY), 1);
    // The range is shown with three decimals and the band width below with four.
    EXPECT_EQ(d.text(IDC_MAP_NORM_RANGE), CString(L"0.000-100.000"));
    d.page(4);
    EXPECT_EQ(d.text(IDC_MAP_BAND_WIDTH), CString(L"0.5000"));
    d.ok();
  });
  // OK writes the pages back even though nothing was edited, so the elevation of 40.7 comes back
  // as the whole 40. The band width survives, since "0.5000" reads back as exactly 0.5.
  EXPECT_EQ(display.GetMapSettings().angle1, 40.0);
  ASSERT_NE(display.GetExtData(), nullptr);
  EXPECT_EQ(display.GetExtData()->m_dBinStep, 0.5);
}

// A custom y-axis name is what the Axis page shows and keeps, also when OK
// comes before the page was ever shown.
TEST_F(MapDisplayOptions, AnOkWithoutTheAxisPageKeepsTheCustomName) {
  // The qualified call reaches the base class's setter, which here gives the custom text to index
  // 1 alone.
  display.CgraphReport::SetYAxisName(1, L"my counts");
  display.NameFromDetectorType(0, 0);
  // The names must differ beforehand, or the last check could not show that OK copies the custom
  // name to index 0.
  ASSERT_NE(display.GetYAxisName(0), CString(L"my counts"));
  EXPECT_EQ(Run([](D& d) { d.ok(); }), 1);
  EXPECT_EQ(display.GetYAxisName(1), CString(L"my counts"));
  EXPECT_EQ(display.GetYAxisName(0), CString(L"my counts"));
}

TEST_F(MapDisplayOptions, TheIonMapOffersFourPagesWithoutTheDensityScales) {
  CionmapDisplay ions;
  // Each color has its own value, so a mix-up between them would show. The last three arguments
  // turn on the gray scale and the log scale and set the factor to 4, which the disabled controls
  // must bring through OK unchanged.
  ions.SetColors(RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4), RGB(5, 5, 5), RGB(6, 6, 6), RGB(7, 7, 7),
                 RGB(8, 8, 8), RGB(9, 9, 9), true, true, 4.0);
  {
    // This user lives only in the inner block, so it is gone before the second one is created.
    ScriptedUser user;
    user.ExpectCaption(L"Display Options", [](D& d) { d.click(IDC_STYLE_STACK).cancel(); });
    EXPECT_EQ(ions.Options(), 0);
  }
  EXPECT_EQ(ions.GetLayout(), CchroMapReport::Density);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_FALSE(d.exists(IDC_MAP_BAND_WIDTH));
    d.click(IDC_STYLE_STACK);
    // The page numbers match those of the map's sheet up to 3. The map's page 4 with the band
    // width is the one the ion map lacks.
    d.page(1);
    // Not offered: shown as the display has them, and disabled.
    EXPECT_EQ(d.checked(IDC_MAP_GRAY_SCALE), 1);
    for (int id : {IDC_MAP_GRAY_SCALE, IDC_MAP_LOG_SCALE, IDC_MAP_FACTOR, IDC_MAP_FACTOR_LABEL})
      EXPECT_FALSE(d.enabled(id)) << id;
    EXPECT_TRUE(d.enabled(IDC_MAP_LINE_COLOR));
    d.page(3);
    // The ion map reads neither an auto range nor a fixed, whole-file or
    // summed scale.
    for (int id : {IDC_NORM_AUTO, IDC_MAP_NORM_FIX_SCALE, IDC_MAP_NORM_ENTIRE_FILE, IDC_MAP_NORM_SUM,
                   IDC_MAP_NORM_USER_SCALE})
      EXPECT_FALSE(d.enabled(id)) << id;
    for (int id : {IDC_NORM_INTENSITY, IDC_MAP_NORM_RANGE, IDC_MAP_NORM_ALL_TIMES})
      EXPECT_TRUE(d.enabled(id)) << id;
    d.click(IDC_MAP_NORM_ALL_TIMES).type(IDC_MAP_NORM_RANGE, L"20-80");
    d.ok();
  });
  // The script and its checks run inside this call, not where they were registered.
  EXPECT_EQ(ions.Options(), 1);
  EXPECT_EQ(ions.GetLayout(), CchroMapReport::Stack);
  // The controls for these values were disabled, so the values must come back from OK as they were
  // set above. The colors have to survive as well.
  EXPECT_EQ(ions.GetMapSettings().grayScale, 1) << "kept";
  EXPECT_EQ(ions.GetMapSettings().logScale, 1);
  EXPECT_EQ(ions.GetMapSettings().factor, 4.0);
  EXPECT_EQ(ions.GetMapSettings().shade100, RGB(8, 8, 8));
  EXPECT_EQ(ions.GetMapNormMode(), CchroMapReport::NormAllTimes);
  Ctrace::NormalMode mode;
  double low, high;
  ions.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(low, 20.0);
  EXPECT_EQ(high, 80.0);
}
