/*
 * Checks the map axis page, above all how the Y axis name switches between the detector's name and
 * the user's own. Fill sets the fields, the scripted callback changes the controls, and the
 * results are read both from m_preview while the sheet is open and from the page after OK.
 */
#include "dialogs/CMapAxisDlg.h"

#include "tests/dialogs/MapOptionPages.h"

namespace {

class MapAxisPage : public MapOptionPages {
protected:
  void Fill(CMapAxisDlg& page) {
    page.m_sXAxisName = L"Time";
    page.m_nXAxisNamed = CgraphReport::AlwaysNamed;
    page.m_sYAxisName = L"Counts";
    page.m_nYAxisNamed = CgraphReport::NamedWhenPrinting;
    page.m_sRightAxisName = L"m/z";
    page.m_nRightAxisNamed = CgraphReport::NeverNamed;
    // The custom name is kept apart from the name in use, so it can come back after the detector's
    // name has replaced it.
    page.m_sCustomName = L"Counts";
    page.m_pPreviewReport = &m_preview;
  }
};

}  // namespace

TEST_F(MapAxisPage, TheNameComesFromTheDetectorOrIsTheUsersOwn) {
  CMapAxisDlg page;
  Fill(page);
  const INT_PTR result = RunSheet(
      {&page},
      [&](D& d) {
        EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Counts"));
        EXPECT_EQ(d.checked(IDC_MAP_AXIS_CUSTOM), 1);
        EXPECT_TRUE(d.enabled(IDC_AXIS_Y_NAME));
        EXPECT_EQ(d.comboSelection(IDC_AXIS_Y_SHOW), 1);
        EXPECT_EQ(d.comboSelection(IDC_AXIS_Z_SHOW), 0);
        EXPECT_EQ(m_preview.GetYAxisName(0), CString(L"Counts"));
        EXPECT_FALSE(d.enabled(IDC_AXIS_DIVISIONS));

        d.click(IDC_MAP_AXIS_FROM_DETECTOR);
        EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Intensity")) << "no detector stream";
        EXPECT_FALSE(d.enabled(IDC_AXIS_Y_NAME));
        EXPECT_EQ(m_preview.GetYAxisName(0), CString(L"Intensity"));
        d.click(IDC_MAP_AXIS_RELATIVE);
        EXPECT_EQ(m_preview.GetPercentYScale(0), 1);
        // Going back to the custom name restores Counts, not the Intensity shown a moment ago, and
        // the edit can be typed in again.
        d.click(IDC_MAP_AXIS_CUSTOM);
        EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Counts"));
        d.type(IDC_AXIS_Y_NAME, L"Ions").leave(IDC_AXIS_Y_NAME);
        EXPECT_EQ(m_preview.GetYAxisName(0), CString(L"Ions"));

        d.type(IDC_AXIS_Z_NAME, L"Da").leave(IDC_AXIS_Z_NAME);
        EXPECT_EQ(m_preview.GetZAxisName(), CString(L"Da"));
        d.click(IDC_AXIS_SPLIT_TIME);
        EXPECT_TRUE(d.enabled(IDC_AXIS_DIVISIONS));
        // The value is checked on leaving the field, not first at OK: 5 is above the upper limit
        // 4, so the one expected message box appears here.
        d.type(IDC_AXIS_DIVISIONS, L"5").leave(IDC_AXIS_DIVISIONS);
        EXPECT_EQ(d.messages().size(), 1u) << "divisions 5 are refused";
        // The valid 3 replaces the refused 5 before the next click and OK, so no second message
        // box is needed.
        d.type(IDC_AXIS_DIVISIONS, L"3").click(IDC_MAP_GRID_LINES).ok();
      },
      [](ScriptedUser& user) { user.ExpectMessageBox(L"Please enter an integer between 2 and 4."); });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_sYAxisName, CString(L"Ions"));
  EXPECT_EQ(page.m_sCustomName, CString(L"Ions"));
  EXPECT_EQ(page.m_bNameFromDetector, 0);
  EXPECT_EQ(page.m_nScale, 1);
  EXPECT_EQ(page.m_nDivisions, 3);
  EXPECT_EQ(page.m_bGridLines, 1);
  EXPECT_EQ(m_preview.GetSettings().splitCount, 3);
  EXPECT_EQ(m_preview.GetMapSettings().gridLines, 0) << "grid lines reach only the display";
}
