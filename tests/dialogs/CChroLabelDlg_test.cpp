/*
 * Checks the label page in three stages: the values a new page holds, the exchange between its
 * controls, members and preview, and the refusal of bad numbers. A click or leaving an edit
 * exchanges the whole page, and the preview is redrawn once if all fields are valid. Typing alone
 * does neither, so the tests type, trigger the exchange and then compare the preview's settings
 * and paint count.
 */
#include "dialogs/CChroLabelDlg.h"

#include "tests/dialogs/ChroOptionPages.h"

namespace {

class ChroLabelPage : public ChroOptionPages {
protected:
  // The values differ from the page's own defaults, so finding them in the controls and the
  // preview shows that they were carried over. Names are marked unavailable to get a disabled name
  // box.
  void Fill(CChroLabelDlg& page) {
    page.m_bRetentionTime = 1;
    page.m_nRetentionTimeDecimals = 3;
    page.m_bBoxed = 1;
    page.m_dOffsetSize = 3.5;
    page.m_dThreshold = 12.5;
    page.m_bComponentNameAvailable = false;
    page.m_pPreviewReport = &m_preview;
  }
};

}  // namespace

TEST_F(ChroLabelPage, StartsWithNoLabelsOneDecimalAndNamesAllowed) {
  CChroLabelDlg page;
  // One sum covers all eleven tick members: a single one starting at 1 would make it nonzero.
  EXPECT_EQ(page.m_bRetentionTime + page.m_bScanNumber + page.m_bBasePeak + page.m_bArea + page.m_bHeight +
                page.m_bSignalToNoise + page.m_bComponentName + page.m_bFlags + page.m_bOffset + page.m_bRotated +
                page.m_bBoxed,
            0);
  EXPECT_EQ(page.m_nRetentionTimeDecimals, 1);
  EXPECT_TRUE(page.m_bComponentNameAvailable);
}

TEST_F(ChroLabelPage, ExchangesTheFieldsAndDrawsEachTickedLabel) {
  CChroLabelDlg page;
  Fill(page);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    // The reference stays bound to the preview's settings, so the checks after each click read the
    // current values without fetching them again.
    const CchroReport::ChroSettings& s = m_preview.GetChroSettings();
    EXPECT_EQ(d.checked(IDC_CHRO_LABEL_TIME), 1);
    EXPECT_EQ(d.text(IDC_CHRO_LABEL_DECIMALS), CString(L"3"));
    EXPECT_EQ(d.text(IDC_CHRO_LABEL_SIZE), CString(L"3.5"));
    EXPECT_EQ(d.text(IDC_CHRO_LABEL_THRESHOLD), CString(L"12.5"));
    EXPECT_FALSE(d.enabled(IDC_CHRO_LABEL_NAME)) << "no component names to label with";
    EXPECT_FALSE(d.enabled(IDC_CHRO_LABEL_SIZE)) << "the size counts only with Offset";
    EXPECT_EQ(s.retentionTimeDecimals, 3);
    EXPECT_EQ(s.boxedLabels, 1);
    EXPECT_EQ(s.labelThreshold, 12.5);
    int paints = d.paintCount(IDC_CHRO_PREVIEW);

    d.click(IDC_CHRO_LABEL_OFFSET);
    EXPECT_TRUE(d.enabled(IDC_CHRO_LABEL_SIZE));
    EXPECT_EQ(s.offsetLabels, 1);
    d.click(IDC_CHRO_LABEL_AREA).click(IDC_CHRO_LABEL_NOISE).click(IDC_CHRO_LABEL_HEIGHT);
    EXPECT_EQ(s.labelArea + s.labelSignalToNoise + s.labelHeight, 3);
    d.click(IDC_CHRO_LABEL_SCAN).click(IDC_CHRO_LABEL_FLAGS).click(IDC_CHRO_LABEL_ROTATED);
    EXPECT_EQ(s.labelScanNumber + s.labelFlags + s.rotatedLabels, 3);
    // One paint for each of the seven clicks: Offset, then Area, Noise and Height, then Scan,
    // Flags and Rotated.
    paints += 7;
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints);

    d.type(IDC_CHRO_LABEL_DECIMALS, L"5");
    EXPECT_EQ(s.retentionTimeDecimals, 3) << "the decimals show with the next change";
    // Leaving the size edit exchanges every field, so the waiting 5 decimals arrive together with
    // the 9.0 and cost a single paint.
    d.type(IDC_CHRO_LABEL_SIZE, L"9").leave(IDC_CHRO_LABEL_SIZE);
    EXPECT_EQ(s.offsetSize, 9.0);
    EXPECT_EQ(s.retentionTimeDecimals, 5);
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), ++paints);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_nRetentionTimeDecimals, 5);
  EXPECT_EQ(page.m_dOffsetSize, 9.0);
  EXPECT_EQ(page.m_bOffset + page.m_bArea + page.m_bSignalToNoise + page.m_bHeight, 4);
  EXPECT_EQ(page.m_bScanNumber + page.m_bFlags + page.m_bRotated, 3);
  EXPECT_EQ(page.m_bComponentName, 0);
}

TEST_F(ChroLabelPage, BadDecimalsOrNumbersLeaveThePreviewAsItWas) {
  CChroLabelDlg page;
  Fill(page);
  RunSheet({&page}, [&](D& d) {
        const int paints = d.paintCount(IDC_CHRO_PREVIEW);
        // 6 is above the limit of 5, so the exchange fails and the newly ticked scan number does
        // not get to the preview either.
        d.type(IDC_CHRO_LABEL_DECIMALS, L"6").click(IDC_CHRO_LABEL_SCAN);
        EXPECT_EQ(m_preview.GetChroSettings().labelScanNumber, 0);
        EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints);
        d.type(IDC_CHRO_LABEL_DECIMALS, L"2");
        // The decimals are valid again, but 100.5 exceeds the upper limit of 100.0 and holds back
        // the whole exchange. The limit itself is allowed: the 100 typed next is accepted and
        // brings the 2 decimals with it.
        d.type(IDC_CHRO_LABEL_THRESHOLD, L"100.5").leave(IDC_CHRO_LABEL_THRESHOLD);
        EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints);
        EXPECT_EQ(m_preview.GetChroSettings().labelThreshold, 12.5);
        d.type(IDC_CHRO_LABEL_THRESHOLD, L"100").leave(IDC_CHRO_LABEL_THRESHOLD);
        EXPECT_EQ(m_preview.GetChroSettings().labelThreshold, 100.0);
        EXPECT_EQ(m_preview.GetChroSettings().retentionTimeDecimals, 2);
        d.cancel();
      },
      [](ScriptedUser& user) {
        // The boxes are listed in the order the script causes them: the decimals at the click,
        // then the threshold when its edit is left.
        user.ExpectMessageBox(L"Please enter an integer between 1 and 5.")
            .ExpectMessageBox(L"Enter a number from 0.0 to 100.0.");
      });
  EXPECT_EQ(page.m_dThreshold, 100.0) << "the page keeps what it took; the display ignores it on Cancel";
}
