/*
 * Checks the normalization page's state before it is shown, then edits its intensity window in a
 * running sheet and reads which peaks the preview lists.
 */
#include "dialogs/CMassListNormDlg.h"

#include "tests/dialogs/MassListOptionPages.h"

TEST(MassListNormPageStart, NothingChosen) {
  CMassListNormDlg page;
  EXPECT_EQ(page.m_nNormMode, -1);
  EXPECT_EQ(page.m_IntensityRange.m_Ranges.GetSize(), 0);
  EXPECT_STREQ(RUNTIME_CLASS(CMassListNormDlg)->m_lpszClassName, "CMassListNormDlg");
}

TEST_F(MassListOptionPages, TheIntensityWindowListsOnlyThePeaksWithinIt) {
  CMassListNormDlg page;
  page.m_nNormMode = CmassListReport::NormRange;
  page.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(0.0, 100.0));
  page.m_pPreviewReport = &m_preview;
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(Listed().size(), 5u);
    // The list is read after leave(), once the edit has given up its text. Of the five peaks only
    // 300.0 lies below 50 percent, so four remain.
    d.type(IDC_ML_INTENSITY_RANGE, L"50-100").leave(IDC_ML_INTENSITY_RANGE);
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"100.0", L"200.0", L"400.0", L"500.0"}))
        << "at least half the largest peak";
    d.click(IDC_ML_NORM_SCAN);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_nNormMode, CmassListReport::NormScan);
  EXPECT_EQ(page.m_IntensityRange.m_Ranges[0].first, 50.0);
}
