/*
 * Runs the chromatogram axis page in a property sheet and checks its controls, its members and the
 * preview report against each other. A test fills the page with streams and settings, RunSheet
 * opens it and runs the script, and the script changes controls and looks at m_preview, which
 * follows each accepted change. Plots are kept in slots from the bottom up but numbered for the
 * user from the top down, so slot 2 of three plots is shown as 1. Whether labels are separate or
 * shared decides which plot is current and how many plots a change of scale reaches.
 */
#include "dialogs/CChroAxisDlg.h"

#include <memory>
#include <vector>

#include "platform/rawfile/CVirtualData.h"
#include "tests/dialogs/ChroOptionPages.h"

namespace {

class ChroAxisPage : public ChroOptionPages {
protected:
  // A detector stream of the device; its instrument's y-axis label as given.
  const CVirtualData* Stream(VirtualDeviceType device, const wchar_t* yLabel = L"") {
    runheader header{};
    header.deviceType = device;
    header.controllerNumber = 1;
    CInstID inst;
    inst.SetYaxis(yLabel);
    // The fixture owns the streams, and pages only borrow the pointers. Holding them through
    // unique_ptr keeps each address valid when the vector grows.
    m_streams.push_back(std::make_unique<CVirtualData>(nullptr, 0, header, inst));
    return m_streams.back().get();
  }
  // n plots of the devices given (slot order), each relative and named
  // from its detector, one label for all.
  void Fill(CChroAxisDlg& page, std::vector<const CVirtualData*> streams) {
    page.m_nShownPlots = static_cast<int>(streams.size());
    for (size_t k = 0; k < streams.size(); ++k) page.m_pStreams[k] = streams[k];
    // Starts at the last slot, the top plot. With one label for all, the page moves to the middle
    // plot when it opens; with separate labels it stays here.
    page.m_nCurrentPlot = page.m_nShownPlots - 1;
    page.m_nXAxisNamed = CgraphReport::AlwaysNamed;
    page.m_nYAxisNamed = CgraphReport::NamedWhenPrinting;
    page.m_sXAxisName = L"Time (min)";
    page.m_pPreviewReport = &m_preview;
  }
  std::vector<std::unique_ptr<CVirtualData>> m_streams;
};

const CString kRelativeMs(L"Relative Abundance");

}  // namespace

TEST_F(ChroAxisPage, StartsWithTwoDivisionsAndRelativePlotsNamedFromTheirDetectors) {
  CChroAxisDlg page;
  EXPECT_EQ(page.m_nDivisions, 2);
  EXPECT_EQ(page.m_nXAxisNamed, -1);
  EXPECT_EQ(page.m_nYAxisNamed, -1);
  // The four flags are added up so that one comparison shows them all off.
  EXPECT_EQ(page.m_bSplitTimeRange + page.m_bXAxisOffset + page.m_bYAxisOffset + page.m_bSeparateLabels, 0);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(page.m_bRelative[k], 1);
    EXPECT_EQ(page.m_bNameFromDetector[k], 1);
    EXPECT_TRUE(page.m_sYAxisNames[k].IsEmpty());
    EXPECT_EQ(page.m_pStreams[k], nullptr);
  }
}

TEST_F(ChroAxisPage, DefaultNamesComeFromTheStreamOrTheReportsTables) {
  CChroAxisDlg page;
  // Without a stream the name is the general one, even for a relative plot.
  EXPECT_EQ(page.GetDefaultYAxisName(nullptr, 1, 0), CString(L"Intensity"));
  // The instrument's own label counts only for an absolute scale (second argument 0); the relative
  // name in the next check ignores it.
  EXPECT_EQ(page.GetDefaultYAxisName(Stream(PDA_DEVICE, L"mAU"), 0, 2), CString(L"mAU"));
  EXPECT_EQ(page.GetDefaultYAxisName(Stream(PDA_DEVICE, L"mAU"), 1, 2), CString(L"Relative Absorbance"));
  // An empty label falls back to the table's unit for the device.
  EXPECT_EQ(page.GetDefaultYAxisName(Stream(PDA_DEVICE), 0, 2), CString(L"uAU"));
  EXPECT_EQ(page.GetDefaultYAxisName(Stream(MS_DEVICE), 1, 0), kRelativeMs);
}

TEST_F(ChroAxisPage, OneLabelForAllShowsTheMiddlePlot) {
  struct Case {
    int plots;
    int current;
    const wchar_t* number;
    bool choice;  // "Separate labels" can be used
  };
  // The middle slot is (plots - 1) / 2, rounded down, and the number shown is plots - current:
  // four plots give slot 1 and number 3. Separate labels make sense only from two plots on, and
  // the spin stays disabled until they are chosen.
  const Case cases[] = {{0, 0, L"0", false}, {1, 0, L"1", false}, {3, 1, L"2", true}, {4, 1, L"3", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plots);
    CChroAxisDlg page;
    Fill(page, std::vector<const CVirtualData*>(static_cast<size_t>(c.plots), Stream(MS_DEVICE)));
    RunSheet({&page}, [&](D& d) {
      EXPECT_EQ(page.m_nCurrentPlot, c.current);
      EXPECT_EQ(d.text(IDC_CHRO_AXIS_PLOT), CString(c.number));
      EXPECT_EQ(d.enabled(IDC_CHRO_AXIS_SEPARATE), c.choice);
      EXPECT_FALSE(d.enabled(IDC_CHRO_AXIS_PLOT_SPIN));
      EXPECT_FALSE(d.enabled(IDC_CHRO_AXIS_PLOT));
      d.cancel();
    });
  }
}

TEST_F(ChroAxisPage, ExchangesTheAxisSettingsAndDrawsEachChange) {
  CChroAxisDlg page;
  Fill(page, {Stream(MS_DEVICE), Stream(MS_DEVICE), Stream(MS_DEVICE)});
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    const std::vector<CString> named{L"Never", L"On Print", L"Always"};
    EXPECT_EQ(d.comboItems(IDC_AXIS_X_SHOW), named);
    EXPECT_EQ(d.comboItems(IDC_AXIS_Y_SHOW), named);
    EXPECT_EQ(d.comboSelection(IDC_AXIS_X_SHOW), 2);
    EXPECT_EQ(d.comboSelection(IDC_AXIS_Y_SHOW), 1);
    EXPECT_EQ(d.text(IDC_AXIS_X_NAME), CString(L"Time (min)"));
    EXPECT_EQ(d.checked(IDC_CHRO_AXIS_FROM_DETECTOR), 1);
    EXPECT_EQ(d.checked(IDC_CHRO_AXIS_RELATIVE), 1);
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), kRelativeMs);
    // The name is taken from the detector, so it is shown but cannot be edited.
    EXPECT_FALSE(d.enabled(IDC_AXIS_Y_NAME));
    EXPECT_FALSE(d.enabled(IDC_AXIS_DIVISIONS));
    EXPECT_EQ(m_preview.GetGlobalYAxisLabel(), 1);
    EXPECT_EQ(m_preview.GetYAxisName(2), kRelativeMs);
    EXPECT_EQ(m_preview.GetSettings().yNamed, CgraphReport::NamedWhenPrinting);
    // Repaints are counted from here on, whatever opening the page has drawn.
    int paints = d.paintCount(IDC_CHRO_PREVIEW);

    d.click(IDC_AXIS_SPLIT_TIME);
    EXPECT_TRUE(d.enabled(IDC_AXIS_DIVISIONS));
    d.type(IDC_AXIS_DIVISIONS, L"4").click(IDC_AXIS_X_OFFSET).click(IDC_AXIS_Y_OFFSET);
    d.select(IDC_AXIS_X_SHOW, 0).type(IDC_AXIS_X_NAME, L"Minutes").leave(IDC_AXIS_X_NAME);
    // The seven actions above give five repaints, so not every action draws by itself; the typed
    // division count still reaches the preview, as splitCount shows.
    paints += 5;
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints);
    const CgraphReport::Settings& s = m_preview.GetSettings();
    EXPECT_EQ(s.splitOn, 1);
    EXPECT_EQ(s.splitCount, 4);
    EXPECT_EQ(s.xOffsetOn + s.yOffsetOn, 2);
    EXPECT_EQ(s.xNamed, CgraphReport::NeverNamed);
    EXPECT_EQ(m_preview.GetXAxisName(), CString(L"Minutes"));

    d.click(IDC_CHRO_AXIS_ABSOLUTE);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(m_preview.GetPercentYScale(k), 0) << "one label: every plot";
    // The absolute scale changes the detector's name too: this stream has no label of its own, so
    // the table's name appears.
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Intensity"));
    d.click(IDC_CHRO_AXIS_CUSTOM);
    EXPECT_TRUE(d.enabled(IDC_AXIS_Y_NAME));
    d.type(IDC_AXIS_Y_NAME, L"Counts").leave(IDC_AXIS_Y_NAME);
    // The scale went to all three plots, but a custom name belongs to the current plot alone, here
    // the middle slot 1; slot 0 keeps its detector name.
    EXPECT_EQ(m_preview.GetYAxisName(1), CString(L"Counts"));
    EXPECT_EQ(m_preview.GetYAxisName(0), CString(L"Intensity"));
    EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints + 3);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_nDivisions, 4);
  EXPECT_EQ(page.m_bSplitTimeRange, 1);
  EXPECT_EQ(page.m_nXAxisNamed, 0);
  EXPECT_EQ(page.m_sXAxisName, CString(L"Minutes"));
  EXPECT_EQ(page.m_sYAxisNames[1], CString(L"Counts"));
  // Switching to a custom name also touched only slot 1.
  EXPECT_EQ(page.m_bNameFromDetector[1], 0);
  EXPECT_EQ(page.m_bNameFromDetector[0], 1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(page.m_bRelative[k], 0);
  EXPECT_EQ(page.m_bSeparateLabels, 0);
}

TEST_F(ChroAxisPage, SeparateLabelsLetTheSpinChooseAPlotAndWrapAround) {
  CChroAxisDlg page;
  Fill(page, {Stream(MS_DEVICE), Stream(MS_DEVICE, L"counts"), Stream(MS_DEVICE)});
  page.m_bSeparateLabels = 1;
  // Each slot gets a different state, so that the controls show whether the page loaded the right
  // one: slot 0 has a custom name, slot 1 an absolute scale with a file label, slot 2 the
  // defaults.
  page.m_bRelative[1] = 0;
  page.m_bNameFromDetector[0] = 0;
  page.m_sYAxisNames[0] = L"Bottom";
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(page.m_nCurrentPlot, 2);
    EXPECT_EQ(d.text(IDC_CHRO_AXIS_PLOT), CString(L"1")) << "the top plot";
    EXPECT_TRUE(d.enabled(IDC_CHRO_AXIS_PLOT_SPIN));
    EXPECT_EQ(m_preview.GetGlobalYAxisLabel(), 0);
    // Spinning up raises the slot, so the number shown falls, except at the wrap, where it goes
    // from 1 to 3.
    d.spin(IDC_CHRO_AXIS_PLOT_SPIN, 1);
    EXPECT_EQ(page.m_nCurrentPlot, 0) << "past the last slot to the first";
    EXPECT_EQ(d.text(IDC_CHRO_AXIS_PLOT), CString(L"3"));
    EXPECT_EQ(d.checked(IDC_CHRO_AXIS_CUSTOM), 1);
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Bottom"));
    d.type(IDC_AXIS_Y_NAME, L"Base");
    // The name field has not been left by the script, so the page itself has to store the text
    // before it loads the next plot; otherwise "Base" would be lost.
    d.spin(IDC_CHRO_AXIS_PLOT_SPIN, -1);
    EXPECT_EQ(page.m_sYAxisNames[0], CString(L"Base")) << "the edited name is kept when the plot changes";
    EXPECT_EQ(page.m_nCurrentPlot, 2) << "below the first slot to the last";
    d.spin(IDC_CHRO_AXIS_PLOT_SPIN, -1);
    EXPECT_EQ(page.m_nCurrentPlot, 1);
    EXPECT_EQ(d.checked(IDC_CHRO_AXIS_ABSOLUTE), 1);
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"counts")) << "the file's label of an absolute stream";
    d.click(IDC_CHRO_AXIS_RELATIVE);
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), kRelativeMs);
    EXPECT_EQ(page.m_bRelative[1], 1);
    d.click(IDC_CHRO_AXIS_ABSOLUTE);
    // Slots 0 and 2 still add up to 2, so both stayed relative.
    EXPECT_EQ(page.m_bRelative[0] + page.m_bRelative[2], 2) << "separate labels: only the current plot";
    EXPECT_EQ(m_preview.GetPercentYScale(1), 0);
    d.click(IDC_CHRO_AXIS_SEPARATE);
    // Back with one label the middle of three plots is current, which is the slot already chosen.
    EXPECT_EQ(page.m_nCurrentPlot, 1);
    EXPECT_FALSE(d.enabled(IDC_CHRO_AXIS_PLOT_SPIN));
    EXPECT_FALSE(d.enabled(IDC_CHRO_AXIS_PLOT_LABEL));
    EXPECT_EQ(m_preview.GetGlobalYAxisLabel(), 1);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(page.m_bSeparateLabels, 0);
  // A name entered for one plot survives the return to a shared label.
  EXPECT_EQ(page.m_sYAxisNames[0], CString(L"Base"));
}

TEST_F(ChroAxisPage, MixedDetectorsChangeOnlyTheCurrentPlotsScale) {
  CChroAxisDlg page;
  // The third plot has no stream; the first two come from different devices, which is enough to
  // set m_bDetectorsDiffer.
  Fill(page, {Stream(MS_DEVICE), Stream(PDA_DEVICE), nullptr});
  RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(page.m_bDetectorsDiffer, 1);
    EXPECT_EQ(page.m_nCurrentPlot, 1);
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Relative Absorbance"));
    d.click(IDC_CHRO_AXIS_ABSOLUTE);
    EXPECT_EQ(page.m_bRelative[1], 0);
    // Labels are shared here, yet the other plots keep their scale, since one choice cannot suit
    // different detectors.
    EXPECT_EQ(page.m_bRelative[0] + page.m_bRelative[2], 2);
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"uAU"));
    d.cancel();
  });
  CChroAxisDlg alike;
  // The gap in the middle becomes the current plot, so its name is the general one for a missing
  // stream.
  Fill(alike, {Stream(UV_DEVICE), nullptr, Stream(UV_DEVICE)});
  RunSheet({&alike}, [&](D& d) {
    EXPECT_EQ(alike.m_bDetectorsDiffer, 0) << "a plot without a stream takes no part";
    EXPECT_EQ(m_preview.GetYAxisName(1), CString(L"Intensity"));
    d.cancel();
  });
}

TEST_F(ChroAxisPage, DivisionsOutsideTwoToFourAreRefused) {
  CChroAxisDlg page;
  Fill(page, {Stream(MS_DEVICE)});
  page.m_bSplitTimeRange = 1;
  RunSheet({&page}, [&](D& d) {
        d.type(IDC_AXIS_DIVISIONS, L"5");  // leaving the x name (the first control) redraws
        const int paints = d.paintCount(IDC_CHRO_PREVIEW);
        // The click makes the page read its controls, and the 5 is refused with a message. Nothing
        // is passed on, so the preview keeps its old offset and is not drawn again.
        d.click(IDC_AXIS_X_OFFSET);
        EXPECT_EQ(d.paintCount(IDC_CHRO_PREVIEW), paints);
        EXPECT_EQ(m_preview.GetSettings().xOffsetOn, 0);
        // The check box stayed set through the refusal, so once the number is valid, OK takes over
        // both the 3 and the offset.
        d.type(IDC_AXIS_DIVISIONS, L"3").ok();
      },
      [](ScriptedUser& user) { user.ExpectMessageBox(L"Please enter an integer between 2 and 4."); });
  EXPECT_EQ(page.m_nDivisions, 3);
  EXPECT_EQ(page.m_bXAxisOffset, 1);
}
