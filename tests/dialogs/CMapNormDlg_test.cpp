/*
 * Checks the map normalisation page, where one choice often disables others. Fill selects the
 * detector type, which decides whether the mass settings are offered at all. The long test then
 * walks through the choices in sequence, so each click relies on the state left by the one before,
 * and the fields checked after OK are the sum of those steps.
 */
#include "dialogs/CMapNormDlg.h"

#include "tests/dialogs/MapOptionPages.h"

namespace {

class MapNormPage : public MapOptionPages {
protected:
  void Fill(CMapNormDlg& page, VirtualDeviceType detector) {
    page.m_DetectorType = detector;
    page.m_nPlots = 1;
    // Time range mode and method 1, the intensity range, are the starting choices. The range edit
    // is usable because of that method; automatic scaling disables it.
    page.m_nNormMode = CchroMapReport::NormTimeRange;
    page.m_nNormMethod = 1;
    page.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(0.0, 100.0));
    page.m_dUserScale = 5000.0;
    page.m_pPreviewReport = &m_preview;
  }
};

const int kMassOnly[] = {IDC_MAP_NORM_BASE_PEAK, IDC_MAP_NORM_SUM, IDC_MAP_NORM_GROUPING_GROUP,
                         IDC_MAP_NORM_ENTIRE_FILE, IDC_MAP_NORM_FIX_SCALE, IDC_MAP_NORM_USER_SCALE};

}  // namespace

TEST_F(MapNormPage, AWavelengthMapOffersNoMassSettings) {
  CMapNormDlg page;
  Fill(page, PDA_DEVICE);
  RunSheet({&page}, [](D& d) {
    for (int id : kMassOnly) EXPECT_FALSE(d.enabled(id)) << id;
    EXPECT_EQ(d.text(IDC_MAP_NORM_EACH_GROUP), CString(L"Normalize each wavelength to:"));
    EXPECT_EQ(d.text(IDC_MAP_NORM_PLOTS_GROUP), CString(L"Normalize wavelength plots:"));
    d.ok();
  });
}

TEST_F(MapNormPage, AFixedScaleTakesTheNormalisationChoicesAway) {
  CMapNormDlg page;
  Fill(page, MS_DEVICE);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(d.text(IDC_MAP_NORM_EACH_GROUP), CString(L"Normalize each mass to:"));
    EXPECT_EQ(d.text(IDC_MAP_NORM_RANGE), CString(L"0.000-100.000"));
    EXPECT_FALSE(d.enabled(IDC_MAP_NORM_USER_SCALE));
    EXPECT_TRUE(d.enabled(IDC_MAP_NORM_ENTIRE_FILE));

    // Leaving the edit is what sends the new range to the preview, whose GetNormalization hands
    // back mode, low and high through its pointers.
    d.type(IDC_MAP_NORM_RANGE, L"10-50").leave(IDC_MAP_NORM_RANGE);
    Ctrace::NormalMode mode;
    double low = 0.0, high = 0.0;
    m_preview.GetNormalization(&mode, &low, &high);
    EXPECT_EQ(low, 10.0);
    EXPECT_EQ(high, 50.0);
    EXPECT_EQ(mode, Ctrace::PercentOfBase);
    d.click(IDC_NORM_AUTO);
    EXPECT_FALSE(d.enabled(IDC_MAP_NORM_RANGE));
    m_preview.GetNormalization(&mode, &low, &high);
    EXPECT_EQ(mode, Ctrace::AutoRange);
    d.click(IDC_MAP_NORM_SUBSECTION);
    EXPECT_FALSE(d.enabled(IDC_MAP_NORM_ALL_SAME)) << "each subsection alone";
    EXPECT_EQ(m_preview.GetMapNormMode(), CchroMapReport::NormSubsection);
    // The time range is chosen again here, so NormTimeRange is what the page holds at the end, not
    // the subsection tried above.
    d.click(IDC_MAP_NORM_TIME_RANGE);

    d.click(IDC_MAP_NORM_ENTIRE_FILE);
    for (int id : {IDC_MAP_NORM_FIX_SCALE, IDC_NORM_AUTO, IDC_NORM_INTENSITY, IDC_MAP_NORM_SUBSECTION,
                   IDC_MAP_NORM_TIME_RANGE, IDC_MAP_NORM_ALL_TIMES, IDC_MAP_NORM_INDIVIDUALLY})
      EXPECT_FALSE(d.enabled(id)) << id;
    // This second click switches the entire file off again. Without it the fixed scale button
    // would still be disabled for the next step.
    d.click(IDC_MAP_NORM_ENTIRE_FILE);
    d.click(IDC_MAP_NORM_FIX_SCALE);
    EXPECT_TRUE(d.enabled(IDC_MAP_NORM_USER_SCALE));
    EXPECT_FALSE(d.enabled(IDC_NORM_INTENSITY));
    // The edit accepts the scale now that the fixed scale is on. OK reads it without a separate
    // leave, so 5000 becomes 250.
    d.type(IDC_MAP_NORM_USER_SCALE, L"250");
    d.click(IDC_MAP_NORM_SUM);
    EXPECT_FALSE(d.enabled(IDC_MAP_NORM_ENTIRE_FILE)) << "the entire file needs base peaks";
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_bFixScale, 1);
  EXPECT_EQ(page.m_bEntireFile, 0);
  EXPECT_EQ(page.m_nMassGrouping, 1);
  EXPECT_EQ(page.m_dUserScale, 250.0);
  EXPECT_EQ(page.m_nNormMethod, 0);
  EXPECT_EQ(page.m_nNormMode, CchroMapReport::NormTimeRange);
}
