/*
 * Checks the centroid algorithm dialog: which controls each algorithm shows, when the filter
 * settings are enabled, and which values reach the dialog's members on OK. The combo index is the
 * value of m_nAlgorithm, with 0 and 1 for the instrument algorithms and 2 for valley detection.
 * Visibility follows the algorithm and enabling follows the noise filter box, so the tests check
 * the two separately.
 */
#include "dialogs/CspecLabelCentAlgol.h"

#include <gtest/gtest.h>

#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

class CentroidAlgorithmDialog : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(ModuleAttach()); }
  Cspec_label_cent_algol m_dlg{nullptr};
};

// Shown for valley detection and hidden for the instrument algorithms. The second list is the part
// of these that the noise filter box also enables or disables.
constexpr int kValleyControls[] = {IDC_CENT_RESOLUTION_LABEL, IDC_CENT_RESOLUTION, IDC_CENT_NOISE_GROUP,
                                   IDC_CENT_NOISE_FILTER,     IDC_CENT_POINTS_LABEL, IDC_CENT_POINTS,
                                   IDC_CENT_REPEATS_LABEL,    IDC_CENT_REPEATS};
constexpr int kFilterControls[] = {IDC_CENT_POINTS_LABEL, IDC_CENT_POINTS, IDC_CENT_REPEATS_LABEL, IDC_CENT_REPEATS};

}  // namespace

TEST_F(CentroidAlgorithmDialog, AnInstrumentAlgorithmShowsOnlyTheMergeWidth) {
  m_dlg.m_nAlgorithm = 0;
  m_dlg.m_dMergeWidth = 4.5;
  ScriptedUser user;
  user.ExpectDialog(IDD_CENTROID_ALGORITHM, [](D& d) {
    EXPECT_EQ(d.comboItems(IDC_CENT_ALGORITHM),
              (std::vector<CString>{L"VRX/MRX/Helix/ZEPH", L"PQX/ZenithV/NRX", L"Valley Detection"}));
    EXPECT_EQ(d.comboSelection(IDC_CENT_ALGORITHM), 0);
    EXPECT_TRUE(d.visible(IDC_CENT_MERGE_LABEL));
    EXPECT_TRUE(d.visible(IDC_CENT_MERGE_WIDTH));
    EXPECT_EQ(d.text(IDC_CENT_MERGE_WIDTH), CString(L"4.5"));
    for (int id : kValleyControls) EXPECT_FALSE(d.visible(id)) << id;
    EXPECT_EQ(d.text(IDC_CENT_DESCRIPTION),
              CString(L"This is the algorithm used by the VRX/MRX/Helix/ZEPH instrument to process data before it "
                      L"is written to the raw file."));
    EXPECT_EQ(d.toolTip(IDC_CENT_MERGE_WIDTH), CString(L"Merge data points in this range"));
    // Switching between the two instrument algorithms changes the description; the merge width
    // stays usable and is typed afterwards.
    d.select(IDC_CENT_ALGORITHM, 1);
    EXPECT_EQ(d.text(IDC_CENT_DESCRIPTION),
              CString(L"This is the algorithm used by the SPAN PQX/ZenithV/Zenith/NRX instrument to process data "
                      L"before it is written to the raw file."));
    d.type(IDC_CENT_MERGE_WIDTH, L"10");
    d.ok();
  });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  EXPECT_EQ(m_dlg.m_nAlgorithm, 1);
  EXPECT_DOUBLE_EQ(m_dlg.m_dMergeWidth, 10.0);
}

TEST_F(CentroidAlgorithmDialog, ValleyDetectionEnablesTheFilterSettingsWithTheNoiseFilter) {
  ScriptedUser user;
  user.ExpectDialog(IDD_CENTROID_ALGORITHM, [](D& d) {
    // Nothing was set on the dialog beforehand, so valley detection with the noise filter off is
    // its default state.
    EXPECT_EQ(d.comboSelection(IDC_CENT_ALGORITHM), 2);
    EXPECT_EQ(d.text(IDC_CENT_DESCRIPTION), CString(L"This is a generic Valley Detection algorithm"));
    EXPECT_FALSE(d.visible(IDC_CENT_MERGE_WIDTH));
    for (int id : kValleyControls) EXPECT_TRUE(d.visible(id)) << id;
    for (int id : kFilterControls) EXPECT_FALSE(d.enabled(id)) << id;
    EXPECT_EQ(d.text(IDC_CENT_RESOLUTION), CString(L"50.0"));
    d.click(IDC_CENT_NOISE_FILTER);
    for (int id : kFilterControls) EXPECT_TRUE(d.enabled(id)) << id;
    d.type(IDC_CENT_POINTS, L"7").type(IDC_CENT_REPEATS, L"3").type(IDC_CENT_RESOLUTION, L"25");
    // Going to an instrument algorithm and back hides and shows the controls again. The filter box
    // must stay ticked, its settings enabled, and the typed 7, 3 and 25 must still be there at OK.
    d.select(IDC_CENT_ALGORITHM, 0);
    for (int id : kValleyControls) EXPECT_FALSE(d.visible(id)) << id;
    d.select(IDC_CENT_ALGORITHM, 2);
    for (int id : kFilterControls) EXPECT_TRUE(d.enabled(id)) << "the filter is still on: " << id;
    d.ok();
  });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  EXPECT_EQ(m_dlg.m_nAlgorithm, 2);
  EXPECT_EQ(m_dlg.m_bNoiseFilter, 1);
  EXPECT_EQ(m_dlg.m_nPoints, 7);
  EXPECT_EQ(m_dlg.m_nRepeats, 3);
  EXPECT_DOUBLE_EQ(m_dlg.m_dResolutionHeight, 25.0);
}

TEST_F(CentroidAlgorithmDialog, PointsAndRepeatsOutsideTheirLimitsAreRefused) {
  const struct {
    int id;
    const wchar_t* text;
    // Each value lies one step outside its range: 2 and 100 around 3 to 99, 0 and 10 around 1 to
    // 9.
    const wchar_t* warning;
  } cases[] = {{IDC_CENT_POINTS, L"2", L"Enter a whole number from 3 to 99."},
               {IDC_CENT_POINTS, L"100", L"Enter a whole number from 3 to 99."},
               {IDC_CENT_REPEATS, L"0", L"Enter a whole number from 1 to 9."},
               {IDC_CENT_REPEATS, L"10", L"Enter a whole number from 1 to 9."}};
  for (const auto& c : cases) {
    Cspec_label_cent_algol dlg(nullptr);
    // Points and repeats are disabled while the noise filter is off, so it is switched on before
    // the dialog opens.
    dlg.m_bNoiseFilter = 1;
    ScriptedUser user;
    user.ExpectDialog(IDD_CENTROID_ALGORITHM, [&](D& d) {
      d.type(c.id, c.text);
      d.ok();
      EXPECT_FALSE(d.ended()) << c.text;
      d.cancel();
    });
    user.ExpectMessageBox(c.warning);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Refused text never reaches the members: after the cancel they still hold their defaults, 5
    // points and 1 repeat.
    EXPECT_EQ(dlg.m_nPoints, 5);
    EXPECT_EQ(dlg.m_nRepeats, 1);
  }
}
