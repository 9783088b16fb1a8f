/*
 * Checks how the normalisation page passes its mode, method and intensity range to the preview.
 * The mode says which times are normalised, while the method chooses between automatic scaling and
 * the typed range. Each test fills the page, changes it inside RunSheet and compares the preview
 * during the run and, where the result matters, the page afterwards. An empty range and an invalid
 * one behave differently: the first is accepted by the page, the second blocks the change.
 */
#include "dialogs/CChroNormDlg.h"

#include "tests/dialogs/ChroOptionPages.h"

namespace {

class ChroNormPage : public ChroOptionPages {
protected:
  // Method 0 is the automatic range and 1 the intensity range. The range 10 to 90 is added in both
  // cases, so it is there when a test switches from 0 to 1.
  void Fill(CChroNormDlg& page, int method) {
    page.m_nNormMode = CchroReport::NormAllTimes;
    page.m_nNormMethod = method;
    page.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(10.0, 90.0));
    page.m_pPreviewReport = &m_preview;
  }
  // These read the preview afresh at each call, so they give the state after the latest action of
  // the script.
  double Low() const { return m_preview.GetSettings().normalLow; }
  double High() const { return m_preview.GetSettings().normalHigh; }
  int Mode() const { return m_preview.GetSettings().normalMode; }
};

}  // namespace

TEST_F(ChroNormPage, StartsWithNoModeAndTheIntensityRangeMethod) {
  CChroNormDlg page;
  EXPECT_EQ(page.m_nNormMode, -1);
  EXPECT_EQ(page.m_nNormMethod, 1);
  EXPECT_EQ(page.m_IntensityRange.m_Ranges.GetSize(), 0);
}

TEST_F(ChroNormPage, ExchangesModeMethodAndRangeAndDrawsEachChange) {
  CChroNormDlg page;
  Fill(page, 1);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(d.checked(IDC_NORM_INTENSITY), 1);
    EXPECT_EQ(d.checked(IDC_CHRO_NORM_ALL_TIMES), 1);
    EXPECT_EQ(d.text(IDC_NORM_RANGE), CString(L"10.000-90.000"));
    EXPECT_TRUE(d.enabled(IDC_NORM_RANGE));
    EXPECT_EQ(m_preview.GetChroSettings().normalisation, CchroReport::NormAllTimes);
    EXPECT_EQ(Mode(), Ctrace::PercentOfBase);
    EXPECT_EQ(Low(), 10.0);
    EXPECT_EQ(High(), 90.0);
    int paints = d.paintCount(IDC_CHRO_PREVIEW);

    // The first minus is a sign and the second the separator, so the text means -200 to 200, the
    // widest range the page accepts.
    d.type(IDC_NORM_RANGE, L"-200-200").click(IDC_CHRO_NORM_SUBSECTION);
    EXPECT_EQ(Low(), -200.0);
    EXPECT_EQ(m_preview.GetChroSettings().normalisation, CchroReport::NormSubsection);
    ++paints;  // leaving the edit and the click are one action: one paint
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints);
    // The automatic method needs no typed range, so the edit is disabled, but the range stays in
    // the page and is still there after OK.
    d.click(IDC_NORM_AUTO);
    EXPECT_FALSE(d.enabled(IDC_NORM_RANGE));
    EXPECT_EQ(Mode(), Ctrace::AutoRange);
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), ++paints);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_nNormMethod, 0);
  EXPECT_EQ(page.m_nNormMode, CchroReport::NormSubsection);
  ASSERT_EQ(page.m_IntensityRange.m_Ranges.GetSize(), 1);
  EXPECT_EQ(page.m_IntensityRange.m_Ranges[0].second, 200.0);
}

TEST_F(ChroNormPage, AnEmptiedRangeKeepsThePreviewsNormalisationButTakesModeAndMethod) {
  CChroNormDlg page;
  Fill(page, 0);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_FALSE(d.enabled(IDC_NORM_RANGE)) << "auto range";
    d.click(IDC_NORM_INTENSITY);
    EXPECT_TRUE(d.enabled(IDC_NORM_RANGE));
    EXPECT_EQ(Mode(), Ctrace::PercentOfBase);
    // The empty text passes the check and leaves the page with no ranges. With no range to apply,
    // the preview keeps 10, 90 and the all-times mode, although the page itself has moved on to
    // the selected time range.
    d.type(IDC_NORM_RANGE, L"").click(IDC_CHRO_NORM_TIME_RANGE);
    EXPECT_EQ(Low(), 10.0);
    EXPECT_EQ(High(), 90.0);
    EXPECT_EQ(m_preview.GetChroSettings().normalisation, CchroReport::NormAllTimes);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_IntensityRange.m_Ranges.GetSize(), 0);
  EXPECT_EQ(page.m_nNormMode, CchroReport::NormSelectedRange);
  EXPECT_EQ(page.m_nNormMethod, 1);
}

TEST_F(ChroNormPage, AnInvalidRangeStopsTheMethodChange) {
  CChroNormDlg page;
  Fill(page, 1);
  RunSheet({&page}, [&](D& d) {
        d.type(IDC_NORM_RANGE, L"300-400");
        // Typing does not check the text, so no box has appeared yet and this count is the one
        // that must still hold after the refused click.
        const int paints = d.paintCount(IDC_CHRO_PREVIEW);
        d.click(IDC_NORM_AUTO);
        EXPECT_TRUE(d.enabled(IDC_NORM_RANGE)) << "nothing happened";
        EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints);
        EXPECT_EQ(Mode(), Ctrace::PercentOfBase);
        d.cancel();
      },
      [](ScriptedUser& user) {
        // Leaving the edit and the button each check the text.
        user.ExpectMessageBox(L"Enter values from -200.000 to 200.000.")
            .ExpectMessageBox(L"Enter values from -200.000 to 200.000.");
      });
}
