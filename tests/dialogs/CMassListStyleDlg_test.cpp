/*
 * Runs the list style page in a sheet and checks that the preview follows it while it is still
 * open: the rows listed, their order, their decimals and the amount drawn. Further tests change
 * one member after Fill and check which controls are offered for that kind of data.
 */
#include "dialogs/CMassListStyleDlg.h"

#include "tests/dialogs/MassListOptionPages.h"

namespace {

using Cells = std::vector<std::wstring>;

class MassListStylePage : public MassListOptionPages {
protected:
  // Gives the page a mass spectrum, two listed peaks and the shared preview. A test that wants
  // another value has to set it after this call, or it is overwritten.
  void Fill(CMassListStyleDlg& page) {
    page.m_DetectorType = MS_DEVICE;
    page.m_nOrder = CmassListReport::OrderByX;
    page.m_nTop = 2;
    page.m_pPreviewReport = &m_preview;
  }
};

}  // namespace

TEST_F(MassListStylePage, ThePreviewListsAsThePageSays) {
  CMassListStyleDlg page;
  Fill(page);
  int twoRows = 0, allRows = 0;
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(d.text(IDC_ML_ORDER_X), CString(L"&Mass"));
    EXPECT_EQ(d.toolTip(IDC_ML_PREVIEW), CString(L"Preview of changes to spectrum list"));
    EXPECT_EQ(Listed(), (Cells{L"200.0", L"400.0"})) << "the two most intense, by mass";
    twoRows = InkedPixels();
    d.click(IDC_ML_ORDER_INTENSITY);
    // 200.0 is the largest peak and 400.0 the next, so both orders give the same two rows; the
    // change of order shows once all five peaks are listed.
    EXPECT_EQ(Listed(), (Cells{L"200.0", L"400.0"}));
    d.click(IDC_ML_ALL_PEAKS);
    EXPECT_FALSE(d.enabled(IDC_ML_TOP));
    EXPECT_EQ(Listed(), (Cells{L"200.0", L"400.0", L"500.0", L"100.0", L"300.0"})) << "by intensity";
    // Taken before the decimals change, so the difference from twoRows comes from the added rows
    // and not from longer numbers.
    allRows = InkedPixels();
    d.type(IDC_ML_DECIMALS, L"3").leave(IDC_ML_DECIMALS);
    EXPECT_EQ(Listed()[0], L"200.000");
    EXPECT_FALSE(d.enabled(IDC_ML_CHARGE)) << "no label stream";
    EXPECT_FALSE(d.enabled(IDC_ML_CENTROID)) << "centroid data";
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_GT(allRows, twoRows) << "three more rows drawn";
  EXPECT_EQ(page.m_bListAll, 1);
  EXPECT_EQ(page.m_nOrder, CmassListReport::OrderByIntensity);
  EXPECT_EQ(page.m_nDecimals, 3);
}

TEST_F(MassListStylePage, AWavelengthListOrdersByWavelength) {
  CMassListStyleDlg page;
  Fill(page);
  // Replaces the MS detector that Fill has set.
  page.m_DetectorType = UV_DEVICE;
  RunSheet({&page}, [](D& d) {
    EXPECT_EQ(d.text(IDC_ML_ORDER_X), CString(L"&Wavelength"));
    EXPECT_EQ(d.text(IDC_ML_ORDER_INTENSITY), CString(L"&Intensity"));
    d.ok();
  });
}

TEST_F(MassListStylePage, ASimulatedCompositionListsNoChoice) {
  CMassListStyleDlg page;
  Fill(page);
  page.m_bElemCompSimulated = 1;
  RunSheet({&page}, [](D& d) {
    for (int id : {IDC_ML_DISPLAY_GROUP, IDC_ML_ALL_PEAKS, IDC_ML_FLAGS, IDC_ML_TOP_LABEL, IDC_ML_TOP,
                   IDC_ML_ORDER_GROUP, IDC_ML_ORDER_X, IDC_ML_ORDER_INTENSITY})
      EXPECT_FALSE(d.enabled(id)) << id;
    d.ok();
  });
}

TEST_F(MassListStylePage, ProfileDataChoosesItsCentroidingAlgorithm) {
  CMassListStyleDlg page;
  Fill(page);
  page.m_bProfile = 1;
  page.m_nCentroidAlgorithm = 2;
  page.m_dMergeWidth = 4.0;
  RunSheet(
      {&page},
      [](D& d) {
        EXPECT_TRUE(d.enabled(IDC_ML_CENTROID));
        EXPECT_FALSE(d.enabled(IDC_ML_RESOLUTION));
        d.click(IDC_ML_CENTROID);
        EXPECT_TRUE(d.enabled(IDC_ML_CHOOSE_ALGORITHM));
        EXPECT_TRUE(d.enabled(IDC_ML_RESOLUTION)) << "centroid labels carry a resolution";
        // Two clicks open the algorithm dialog twice, answered in order by the two scripts below.
        d.click(IDC_ML_CHOOSE_ALGORITHM).click(IDC_ML_CHOOSE_ALGORITHM).ok();
      },
      [](ScriptedUser& user) {
        // This cancelled choice is followed by an accepted one; the algorithm 0 and width 7.5
        // checked at the end come from the latter, replacing 2 and 4.0.
        user.ExpectDialog(IDD_CENTROID_ALGORITHM, [](D& c) { c.select(IDC_CENT_ALGORITHM, 0).cancel(); });
        user.ExpectDialog(IDD_CENTROID_ALGORITHM, [](D& c) {
          c.select(IDC_CENT_ALGORITHM, 0).type(IDC_CENT_MERGE_WIDTH, L"7.5").ok();
        });
      });
  EXPECT_EQ(page.m_bCentroid, 1);
  EXPECT_EQ(page.m_nCentroidAlgorithm, 0);
  EXPECT_EQ(page.m_dMergeWidth, 7.5);
  EXPECT_EQ(m_preview.GetCalcLabelsFromCentroid(), 1);
  EXPECT_EQ(m_preview.GetMergeWidth(), 7.5);
}
