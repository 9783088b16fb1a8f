/*
 * Runs the composition page alone in an option sheet and checks two things as the scripted user
 * works: which controls are enabled, and what the preview report has already taken before OK.
 * Enabling is a chain: the labelling switch frees the composition controls, and the delta switch
 * then frees the units. The page's own members are read after the sheet has closed.
 */
#include "dialogs/CMassListCompositionDlg.h"

#include "tests/dialogs/MassListOptionPages.h"

namespace {

const int kWithComposition[] = {IDC_COMP_THEORETICAL, IDC_ML_SIM_PARAMS, IDC_COMP_RDB, IDC_COMP_DELTA,
                                IDC_COMP_FORMULAE_LABEL, IDC_COMP_FORMULAE};
const int kUnits[] = {IDC_COMP_UNITS_GROUP, IDC_COMP_AMU, IDC_COMP_MMU, IDC_COMP_PPM};

}  // namespace

TEST_F(MassListOptionPages, CompositionColumnsFollowTheirSwitches) {
  CMassListCompositionDlg page;
  page.m_nFormulae = 3;
  page.m_pPreviewReport = &m_preview;
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_TRUE(d.enabled(IDC_COMP_ELEMENTAL));
    for (int id : kWithComposition) EXPECT_FALSE(d.enabled(id)) << id;
    for (int id : kUnits) EXPECT_FALSE(d.enabled(id)) << id;
    EXPECT_EQ(d.toolTip(IDC_COMP_ELEMENTAL), CString(L"Label peaks with computed formula(e)"));
    d.click(IDC_COMP_ELEMENTAL);
    for (int id : kWithComposition) EXPECT_TRUE(d.enabled(id)) << id;
    EXPECT_FALSE(d.enabled(IDC_COMP_MMU));
    EXPECT_EQ(m_preview.IsElemCompLabellingEnabled(), 1);
    d.click(IDC_COMP_DELTA);
    for (int id : kUnits) EXPECT_TRUE(d.enabled(id)) << id;
    d.click(IDC_COMP_PPM);
    // The style carries the unit in its high 16 bits, so shifting gives 2 for ppm, the number
    // m_nDeltaUnit also holds after OK.
    EXPECT_EQ(m_preview.GetShowMassDeviationStyle() >> 16, 2);
    d.click(IDC_ML_SIM_PARAMS);
    d.type(IDC_COMP_FORMULAE, L"5").leave(IDC_COMP_FORMULAE);
    EXPECT_EQ(m_preview.GetShowNBestFormulae(), 5);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_bElemComp, 1);
  EXPECT_EQ(page.m_bDelta, 1);
  EXPECT_EQ(page.m_nDeltaUnit, 2);
  EXPECT_EQ(page.m_bSimParams, 1);
  EXPECT_EQ(page.m_nFormulae, 5);
}

TEST_F(MassListOptionPages, ASimulatedCompositionCannotBeSearchedAgain) {
  // Only the report is marked; the page's m_bNotApplicable is expected to follow from it.
  m_preview.ElemCompSimulated(1);
  CMassListCompositionDlg page;
  page.m_pPreviewReport = &m_preview;
  RunSheet({&page}, [](D& d) {
    EXPECT_FALSE(d.enabled(IDC_COMP_ELEMENTAL));
    d.ok();
  });
  EXPECT_EQ(page.m_bNotApplicable, 1);
}
