/*
 * Tests the processing page (smoothing, baseline subtraction and mass tolerance) inside the real
 * range sheet, since its values come from the display and go back to it on OK. The fixture gives
 * the display known settings, and Run opens the sheet, turns to this page and plays the script.
 * Most results are read from the display after the sheet has closed. Two cases depart from that
 * path: the mass decimals are stored as soon as their edit is left, and a page that was not shown
 * writes nothing back.
 */
#include "dialogs/CChroProcessPage.h"

#include "tests/dialogs/ChroRangeSheetFixture.h"

namespace {

const CString kCaption(L"Chromatogram Ranges");
// The controls that must all be disabled once baseline subtraction is unticked.
const int kBaselineControls[] = {IDC_CHRO_PROCESS_ORDER, IDC_CHRO_PROCESS_BELOW, IDC_CHRO_PROCESS_TOLERANCE,
                                 IDC_CHRO_PROCESS_FLATTEN, IDC_CHRO_PROCESS_OVERLAY};

class ChroProcessPage : public ChroRangeSheetTest {
protected:
  void SetUp() override {
    ChroRangeSheetTest::SetUp();
    MassPlot(0, 100.0, 200.0);
    // These settings differ from the defaults of a new page, for example order 3 against 2 and 20
    // below the curve against 1, so the load test can tell loaded values from defaults.
    m_display.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
    m_display.SetNumSmoothingPoints(5);
    ChroDisplayBlock& block = m_display.GetBlock();
    block.m_bBaselineSubtraction = 1;
    block.m_nPolynomialOrder = 3;
    block.m_nBelowCurve = 20;
    // The user tolerance is off although 250.0 is stored, so the page has to show the value in a
    // disabled edit.
    m_display[0]->UserDefinedTolerance(0);
    m_display[0]->SetMassTolerance(250.0);
    m_display[0]->MassPrecision(2);
  }
  // The optional second function queues further expectations, such as message boxes. It has to run
  // before DoModal, which returns only when the sheet has ended.
  INT_PTR Run(const ScriptedUser::Script& script, const std::function<void(ScriptedUser&)>& more = {}) {
    CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
    ScriptedUser user;
    user.ExpectCaption(kCaption, [&](D& d) {
      // The sheet opens on another page, and this one has to be shown before its controls can be
      // used and its values count on OK.
      d.page(1);
      script(d);
    });
    if (more) more(user);
    return sheet.DoModal();
  }
};

}  // namespace

TEST_F(ChroProcessPage, StartsFromItsDefaultsAndLoadsTheDisplaysSettings) {
  CChroProcessPage page;
  EXPECT_EQ(page.m_nPolynomialOrder, 2);
  EXPECT_EQ(page.m_dTolerance, 0.01);
  EXPECT_EQ(page.m_dUserMassTolerance, 500.0);
  EXPECT_EQ(page.m_nBelowCurve, 1);
  // A single sum checks three members that all start at zero.
  EXPECT_EQ(page.m_nSmoothingPoints + page.m_nMassDecimals + page.m_bSmoothingEnabled, 0);

  const INT_PTR result = Run([](D& d) {
    EXPECT_EQ(d.checked(IDC_CHRO_PROCESS_SMOOTHING), 1);
    EXPECT_EQ(d.comboItems(IDC_CHRO_PROCESS_TYPE), (std::vector<CString>{L"Boxcar", L"Gaussian"}));
    EXPECT_EQ(d.comboSelection(IDC_CHRO_PROCESS_TYPE), 1);
    EXPECT_EQ(d.text(IDC_CHRO_PROCESS_POINTS), CString(L"5"));
    EXPECT_EQ(d.text(IDC_CHRO_PROCESS_ORDER), CString(L"3"));
    EXPECT_EQ(d.text(IDC_PROCESS_TOLERANCE), CString(L"250.0"));
    EXPECT_EQ(d.text(IDC_PROCESS_DECIMALS), CString(L"2"));
    EXPECT_FALSE(d.enabled(IDC_PROCESS_TOLERANCE)) << "no user tolerance";
    EXPECT_FALSE(d.enabled(IDC_PROCESS_PPM));
    d.click(IDC_CHRO_PROCESS_USER_TOLERANCE);
    EXPECT_TRUE(d.enabled(IDC_PROCESS_TOLERANCE));
    // The tolerance can be edited only after the user tolerance has been ticked, so that click
    // comes first.
    d.click(IDC_PROCESS_PPM).type(IDC_PROCESS_TOLERANCE, L"5");
    d.click(IDC_CHRO_PROCESS_SMOOTHING);
    EXPECT_FALSE(d.enabled(IDC_CHRO_PROCESS_TYPE));
    EXPECT_FALSE(d.enabled(IDC_CHRO_PROCESS_POINTS));
    d.click(IDC_CHRO_PROCESS_BASELINE);
    for (int id : kBaselineControls) EXPECT_FALSE(d.enabled(id)) << id;
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  const ChroDisplayBlock& block = m_display.GetBlock();
  EXPECT_EQ(block.m_bSmoothingEnabled, 0);
  EXPECT_EQ(block.m_bBaselineSubtraction, 0);
  // Unticking the baseline disables the order edit but does not lose its value: the 3 from SetUp
  // is still stored.
  EXPECT_EQ(block.m_nPolynomialOrder, 3);
  EXPECT_EQ(block.m_bUserDefinedTolerance, 1);
  EXPECT_EQ(block.m_dMassTolerance, 5.0);
  EXPECT_EQ(block.m_nToleranceUnit, 1);
  // SetUp changed the tolerance and decimals of trace 0 only; OK writes the page's values to all
  // eight traces.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(m_display[i]->UserDefinedTolerance(), 1);
    EXPECT_EQ(m_display[i]->MassUnit(), TOLERANCE_PPM);
    EXPECT_EQ(m_display[i]->MassPrecision(), 2);
  }
}

TEST_F(ChroProcessPage, AnEvenNumberOfPointsBecomesOddAndOutOfRangeIsRefused) {
  const INT_PTR result = Run(
      [](D& d) {
        // Even counts within the range go up by one: 6 becomes 7 and 14 becomes 15.
        d.type(IDC_CHRO_PROCESS_POINTS, L"6").leave(IDC_CHRO_PROCESS_POINTS);
        EXPECT_EQ(d.text(IDC_CHRO_PROCESS_POINTS), CString(L"7"));
        d.type(IDC_CHRO_PROCESS_POINTS, L"14").leave(IDC_CHRO_PROCESS_POINTS);
        EXPECT_EQ(d.text(IDC_CHRO_PROCESS_POINTS), CString(L"15"));
        // 16 is even too, but it gets the range message and not the rounding one, so the limit of
        // 15 cannot be passed by rounding up to 17.
        d.type(IDC_CHRO_PROCESS_POINTS, L"16").leave(IDC_CHRO_PROCESS_POINTS);
        d.type(IDC_CHRO_PROCESS_POINTS, L"2").ok();
        EXPECT_FALSE(d.ended());
        d.type(IDC_CHRO_PROCESS_POINTS, L"9").ok();
      },
      [](ScriptedUser& user) {
        user.ExpectMessageBox(L"Smoothing cannot be even. Incrementing to an odd value.")
            .ExpectMessageBox(L"Smoothing cannot be even. Incrementing to an odd value.")
            .ExpectMessageBox(L"Enter a whole number from 3 to 15.")   // leaving 16
            .ExpectMessageBox(L"Enter a whole number from 3 to 15.")   // leaving 2 for OK
            .ExpectMessageBox(L"Enter a whole number from 3 to 15.");  // OK keeps the page
      });
  EXPECT_EQ(result, IDOK);
  int enabled = 0, points = 0;
  // The variables start with values that differ from the expected 9 points and Gaussian type, so a
  // call that filled in nothing would fail the checks.
  SmoothingTypes type = SMOOTHING_BOXCAR;
  m_display.GetSmoothingParameters(enabled, type, points);
  EXPECT_EQ(points, 9);
  EXPECT_EQ(type, SMOOTHING_GAUSSIAN);
}

TEST_F(ChroProcessPage, TheSpinsStepTheirEditsAndNotTheirOwnPosition) {
  Run([](D& d) {
    const int position = d.spinPos(IDC_CHRO_PROCESS_TOLERANCE_SPIN);
    // A step changes the number in the edit while the spin's own position stays put. The order
    // then goes from 3 up to 4 and the below-curve value from 20 down to 19.
    d.spin(IDC_CHRO_PROCESS_TOLERANCE_SPIN, 1);
    EXPECT_EQ(d.text(IDC_CHRO_PROCESS_TOLERANCE), CString(L"0.0200"));
    EXPECT_EQ(d.spinPos(IDC_CHRO_PROCESS_TOLERANCE_SPIN), position);
    d.spin(IDC_CHRO_PROCESS_ORDER_SPIN, 1).spin(IDC_CHRO_PROCESS_BELOW_SPIN, -1);
    EXPECT_EQ(d.text(IDC_CHRO_PROCESS_ORDER), CString(L"4"));
    EXPECT_EQ(d.text(IDC_CHRO_PROCESS_BELOW), CString(L"19"));
    d.ok();
  });
  EXPECT_EQ(m_display.GetBlock().m_dBaselineTolerance, 0.02);
  EXPECT_EQ(m_display.GetBlock().m_nPolynomialOrder, 4);
  EXPECT_EQ(m_display.GetBlock().m_nBelowCurve, 19);
}

TEST_F(ChroProcessPage, NewMassDecimalsShowOnTheRangesPageAndStayAfterCancel) {
  const INT_PTR result = Run([](D& d) {
    // Leaving the edit writes the 4 to the display at once, so the ranges page already shows four
    // decimals and the later Cancel does not take it back.
    d.type(IDC_PROCESS_DECIMALS, L"4").leave(IDC_PROCESS_DECIMALS);
    d.page(0);
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 1), CString(L"100.0000-200.0000"));
    EXPECT_EQ(d.text(IDC_CHRO_RANGES_RANGE), CString(L"100.0000-200.0000"));
    d.cancel();
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(m_display.MassPrecision(), 4) << "stored when the edit was left";
  EXPECT_EQ(m_display[3]->MassPrecision(), 4);
}

TEST_F(ChroProcessPage, APageNeverShownLeavesTheProcessingAsItWas) {
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  // This 9 would reach the display if OK applied the page regardless. The page is not turned to,
  // so the order from SetUp remains.
  sheet.m_ProcessPage.m_nPolynomialOrder = 9;
  ScriptedUser user;
  user.ExpectCaption(kCaption, [](D& d) { d.ok(); });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_display.GetBlock().m_nPolynomialOrder, 3);
}
