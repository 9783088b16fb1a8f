// The six spectrum option pages and their preview, played by a scripted
// user in a "Display Options" sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "dialogs/CSpecAxisDlg.h"
#include "dialogs/CSpecColorDlg.h"
#include "dialogs/CSpecLabelDlg.h"
#include "dialogs/CSpecNormDlg.h"
#include "dialogs/CSpecPreview.h"
#include "dialogs/CSpecSimLabelDlg.h"
#include "dialogs/CSpecStyleDlg.h"
#include "tests/dialogs/SpecOptionPages.h"

namespace {

// The controls that serve the 3D look. They are checked as a group because choosing Shade has to
// disable them together.
const int k3dControls[] = {IDC_STYLE_BACKDROP,        IDC_STYLE_ELEVATION,  IDC_STYLE_SKEW,
                           IDC_STYLE_ELEVATION_LABEL, IDC_STYLE_SKEW_LABEL, IDC_STYLE_3D_GROUP};

// Adds a Fill for the two pages that need many values before they are shown. A test calls Fill
// first and then overrides single fields, as a later Fill would undo them.
class SpecPages : public SpecOptionPages {
protected:
  void Fill(CSpecStyleDlg& page) {
    page.m_bDrawBackdrop = 1;
    page.m_nElevation = 30;
    page.m_nSkew = 10;
    page.m_nArrangement = 1;
    page.m_nPlottingStyle = CspecReport::Stick;
    // The page writes its choices to this report through the pointer, which is how the tests see a
    // change while the sheet is still open.
    page.m_pPreviewReport = &m_preview;
  }
  void Fill(CSpecLabelDlg& page) {
    page.m_nDeviceKind = MS_DEVICE;
    page.m_nDecimals = 2;
    page.m_dOffsetSize = 2.0;
    page.m_dThreshold = 5.0;
    page.m_bLabelMass = 1;
    // Says how many entries of m_dLabelMasses are in use. These two become the first two items of
    // the "relative to" combo box.
    page.m_nLabelMasses = 2;
    page.m_dLabelMasses[0] = 150.0;
    page.m_dLabelMasses[1] = 250.5;
    page.m_pPreviewReport = &m_preview;
  }
};

}  // namespace

TEST_F(SpecPages, PagesStartAsTheirDisplaysExpect) {
  CSpecStyleDlg style;
  EXPECT_EQ(style.m_nArrangement, -1);
  EXPECT_EQ(style.m_nPlottingStyle, -1);
  CSpecNormDlg norm;
  EXPECT_EQ(norm.m_nNormalizeTo, -1);
  EXPECT_EQ(norm.m_nMethod, 1);
  CSpecAxisDlg axis;
  EXPECT_EQ(axis.m_nSections, 2);
  EXPECT_EQ(axis.m_nXAxisNamed, -1);
  // One sum covers both flags of plot 7: it is 2 when each of them starts at 1.
  EXPECT_EQ(axis.m_bRelative[7] + axis.m_bNameFromDetector[7], 2);
  CSpecLabelDlg label;
  EXPECT_EQ(label.m_nDeviceKind, NO_DEVICE);
  EXPECT_EQ(label.m_dMergeWidth, 5.0);
  EXPECT_EQ(label.m_nDecimals, 1);  // the registry's mass precision
  // Creation by class name works through the runtime class information, so a page that lost its
  // dynamic creation support would give null here although it still compiles.
  for (const char* name : {"CSpecStyleDlg", "CSpecColorDlg", "CSpecLabelDlg", "CSpecAxisDlg", "CSpecNormDlg",
                           "CSpecSimLabelDlg"}) {
    std::unique_ptr<CObject> page(CRuntimeClass::CreateObject(name));
    EXPECT_NE(page, nullptr) << name;
  }
}

TEST_F(SpecPages, StyleShadeWithOverlayDrawsStackedButKeepsTheArrangement) {
  CSpecStyleDlg page;
  Fill(page);
  const INT_PTR result = RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(d.checked(IDC_SPEC_STYLE_STICK), 1);
    EXPECT_EQ(d.text(IDC_STYLE_ELEVATION_TEXT), CString(L"30"));
    EXPECT_EQ(d.toolTip(IDC_SPEC_PREVIEW), CString(L"Preview of changes to spectum map"));
    for (int id : k3dControls) EXPECT_TRUE(d.enabled(id)) << id;
    // Arrangement 1 reaches the preview as overlay 1 while the style is Stick. Shade below turns
    // the preview's overlay to 0 without touching the page's own arrangement.
    EXPECT_EQ(m_preview.GetSpecSettings().overlay, 1);
    // Counted just before the click, so the comparison shows that one style change costs exactly
    // one repaint, whatever was painted while the sheet opened.
    const int paints = d.paintCount(IDC_SPEC_PREVIEW);
    d.click(IDC_SPEC_STYLE_SHADE);
    EXPECT_EQ(d.paintCount(IDC_SPEC_PREVIEW), paints + 1);
    for (int id : k3dControls) EXPECT_FALSE(d.enabled(id)) << id;
    EXPECT_EQ(m_preview.GetSpecSettings().overlay, 0);
    EXPECT_EQ(m_preview.GetSpecSettings().style, CspecReport::Shade);
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  // The arrangement is still 1 after OK, so the stacked drawing under Shade was a matter of the
  // preview and the user's overlay choice is not lost.
  EXPECT_EQ(page.m_nArrangement, 1);
  EXPECT_EQ(page.m_nPlottingStyle, CspecReport::Shade);
  EXPECT_GT(m_drawnPaints, 0);
}

TEST_F(SpecPages, ThePreviewPaintsTheReportAndChangesWithTheStyle) {
  // Has to be set before the sheet runs, because the pixels are collected while the script is
  // clicking.
  m_raster = true;
  CSpecStyleDlg page;
  Fill(page);
  page.m_nArrangement = 0;
  std::vector<uint32_t> sticks, profile;
  RunSheet({&page}, [&](D& d) {
    d.click(IDC_SPEC_STYLE_STICK);
    // Copied at once, since the next click repaints the preview and m_lastPixels then holds the
    // new picture.
    sticks = m_lastPixels;
    d.click(IDC_SPEC_STYLE_POINT_TO_POINT);
    profile = m_lastPixels;
    d.ok();
  });
  ASSERT_FALSE(sticks.empty());
  // The mask drops the top byte, so a pixel counts as black whatever that byte holds: 0xFF000000 &
  // 0xFFFFFF is 0.
  const size_t dark = std::count_if(sticks.begin(), sticks.end(), [](uint32_t p) { return (p & 0xFFFFFF) == 0; });
  EXPECT_GT(dark, 0u) << "the spectrum is drawn into the preview's raster";
  EXPECT_NE(sticks, profile);
}

TEST_F(SpecPages, ColorChoicesReachThePreviewAndTheBackdropNeedsOverlay) {
  CSpecColorDlg page;
  // Each slot gets its own index as the red part, so a colour in the preview tells which slot it
  // came from: RGB(7, 10, 20) under shade60 can only be slot 7.
  for (int i = 0; i < CSpecColorDlg::kColours; ++i) page.m_Colors[i] = RGB(i, 10, 20);
  page.m_pPreviewReport = &m_preview;
  // The first argument is the overlay flag. With 0 the backdrop colour and its swatch are
  // disabled; the second half of the test passes 1 and finds the colour enabled.
  m_preview.Set3dStyles(0, 30.0, 0.0, 1);
  RunSheet({&page}, [&](D& d) {
    EXPECT_FALSE(d.enabled(IDC_COLOR_BACKDROP));
    EXPECT_FALSE(d.enabled(IDC_COLOR_BACKDROP_SWATCH));
    EXPECT_EQ(m_preview.GetSpecSettings().centroidException, RGB(3, 10, 20));
    EXPECT_EQ(m_preview.GetSpecSettings().shade60, RGB(7, 10, 20));
    EXPECT_EQ(m_preview.GetSpecSettings().backColor, RGB(11, 10, 20));
    // Each click opens a colour dialog, and the three answers queued below are used in the same
    // order: Shade 40 accepted, Reference cancelled, Profile accepted.
    d.click(IDC_SPEC_COLOR_SHADE_40).click(IDC_SPEC_COLOR_REFERENCE).click(IDC_SPEC_COLOR_PROFILE);
    EXPECT_EQ(m_preview.GetSpecSettings().shade40, RGB(0, 0, 150));
    EXPECT_EQ(m_preview.GetSpecSettings().centroidReference, RGB(2, 10, 20)) << "cancelled";
    EXPECT_EQ(m_preview.GetSpecSettings().profileColor, RGB(9, 9, 9));
    d.ok();
  }, [](ScriptedUser& user) {
    user.ExpectKind(CDialog::ModalKind::ColorDialog, [](D& c) { c.chooseColor(RGB(0, 0, 150)).ok(); })
        .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& c) { c.chooseColor(RGB(1, 2, 3)).cancel(); })
        .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& c) { c.chooseColor(RGB(9, 9, 9)).ok(); });
  });
  EXPECT_EQ(page.m_Colors[CSpecColorDlg::Shade40], RGB(0, 0, 150));
  // The colour picked before the cancel, RGB(1, 2, 3), must not reach the page either; slot 2
  // keeps its starting value.
  EXPECT_EQ(page.m_Colors[CSpecColorDlg::Reference], RGB(2, 10, 20));

  CSpecColorDlg overlaid;
  overlaid.m_pPreviewReport = &m_preview;
  m_preview.Set3dStyles(1, 30.0, 0.0, 1);
  RunSheet({&overlaid}, [](D& d) {
    EXPECT_TRUE(d.enabled(IDC_COLOR_BACKDROP));
    d.ok();
  });
}

TEST_F(SpecPages, LabelsForAPdaStreamReadWavelength) {
  CSpecLabelDlg page;
  Fill(page);
  // Comes after Fill, which sets MS_DEVICE. The device kind alone turns the caption of the mass
  // box into a wavelength one.
  page.m_nDeviceKind = PDA_DEVICE;
  RunSheet({&page}, [](D& d) {
    EXPECT_EQ(d.text(IDC_SPEC_LABEL_MASS), CString(L"&Wavelength"));
    EXPECT_TRUE(d.visible(IDC_SPEC_LABEL_WIDTH));
    EXPECT_FALSE(d.visible(IDC_SPEC_LABEL_EXTRA));
    d.ok();
  });
}

TEST_F(SpecPages, LabelsRelativeToList) {
  CSpecLabelDlg page;
  Fill(page);
  RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(d.text(IDC_SPEC_LABEL_MASS), CString(L"&Mass"));
    EXPECT_EQ(d.comboItems(IDC_SPEC_LABEL_RELATIVE),
              (std::vector<CString>{L"150.00", L"250.50", L"0.00"}));  // an offset of 0.0 is appended
    // The starting offset 0.0 equals neither labelled mass, so it gets an entry of its own at
    // index 2, behind 150.00 and 250.50, and that entry is selected.
    EXPECT_EQ(d.comboSelection(IDC_SPEC_LABEL_RELATIVE), 2);
    d.select(IDC_SPEC_LABEL_RELATIVE, 1);
    // Index 1 picks m_dLabelMasses[1], and the page's field changes at once, without waiting for
    // OK.
    EXPECT_EQ(page.m_dMassOffset, 250.5);
    // Typed text is judged when the combo box is left. A number out of range or text that is no
    // number leaves the previous offset in place.
    d.typeCombo(IDC_SPEC_LABEL_RELATIVE, L"600000").leave(IDC_SPEC_LABEL_RELATIVE);
    EXPECT_EQ(page.m_dMassOffset, 250.5) << "outside -500000 to 500000";
    d.typeCombo(IDC_SPEC_LABEL_RELATIVE, L"abc").leave(IDC_SPEC_LABEL_RELATIVE);
    EXPECT_EQ(page.m_dMassOffset, 250.5);
    d.typeCombo(IDC_SPEC_LABEL_RELATIVE, L"-12.5").leave(IDC_SPEC_LABEL_RELATIVE);
    EXPECT_EQ(page.m_dMassOffset, -12.5);
    // Three entries plus the accepted -12.50 make four, so the two refused texts added nothing to
    // the list.
    EXPECT_EQ(d.comboItems(IDC_SPEC_LABEL_RELATIVE).size(), 4u);
    d.select(IDC_SPEC_LABEL_RELATIVE, 2);
    EXPECT_EQ(page.m_dMassOffset, 0.0) << "an entry past the labelled peaks";
    d.ok();
  });

  CSpecLabelDlg offset;
  Fill(offset);
  // Equal to the second labelled mass, so no entry is appended, unlike the 0.0 case above.
  offset.m_dMassOffset = 250.5;
  RunSheet({&offset}, [](D& d) {
    EXPECT_EQ(d.comboItems(IDC_SPEC_LABEL_RELATIVE).size(), 2u) << "the offset's own entry is selected";
    EXPECT_EQ(d.comboSelection(IDC_SPEC_LABEL_RELATIVE), 1);
    d.ok();
  });
}

TEST_F(SpecPages, LabelsWritePreviewAndEnableByData) {
  CSpecLabelDlg page;
  Fill(page);
  // Called before the sheet is shown. It brings up the extra labelling box and hides the width
  // control, the reverse of what the wavelength test sees.
  page.ShowExtraLabelling();
  page.m_bProfile = 1;
  RunSheet({&page}, [&](D& d) {
    EXPECT_TRUE(d.visible(IDC_SPEC_LABEL_EXTRA));
    EXPECT_FALSE(d.visible(IDC_SPEC_LABEL_WIDTH));
    EXPECT_FALSE(d.enabled(IDC_SPEC_LABEL_CHARGE)) << "no charge-state labels";
    EXPECT_FALSE(d.enabled(IDC_SPEC_LABEL_RESOLUTION));
    EXPECT_TRUE(d.enabled(IDC_SPEC_LABEL_CENTROID));
    EXPECT_TRUE(d.enabled(IDC_SPEC_LABEL_DECIMALS));
    // Fill switched mass labels on, so this click switches them off, and the decimals field, which
    // has nothing left to format, is disabled with them.
    d.click(IDC_SPEC_LABEL_MASS);
    EXPECT_EQ(m_preview.GetSpecSettings().labelMass, 0);
    EXPECT_FALSE(d.enabled(IDC_SPEC_LABEL_DECIMALS));
    d.click(IDC_SPEC_LABEL_EXTRA);
    // Null pointers are passed for the two other results, as the returned flag is what matters
    // here.
    EXPECT_EQ(m_preview.GetExtraLabelling(nullptr, nullptr), 1);
    d.click(IDC_SPEC_LABEL_CENTROID);
    EXPECT_TRUE(d.enabled(IDC_SPEC_LABEL_RESOLUTION)) << "labels from centroids carry resolutions";
    d.type(IDC_CHRO_LABEL_THRESHOLD, L"12.5").leave(IDC_CHRO_LABEL_THRESHOLD);
    EXPECT_EQ(m_preview.GetSpecSettings().threshold, 12.5);
    d.ok();
  });
  EXPECT_EQ(page.m_bLabelsFromCentroids, 1);
  EXPECT_EQ(page.m_bExtraMassInfo, 1);
}

TEST_F(SpecPages, TheLabelsPageOpensTheCentroidingChooser) {
  CSpecLabelDlg page;
  Fill(page);
  page.m_bProfile = 1;
  page.m_bLabelsFromCentroids = 1;
  page.m_nCentroidAlgorithm = 0;
  // One decimal is shown in the chooser, so 4.0 appears as "4.0". It also differs from the default
  // of 5.0, which proves that the page hands over its own value.
  page.m_dMergeWidth = 4.0;
  RunSheet({&page}, [](D& d) {
    // The chooser opens twice. The first run is accepted with a width of 7.5, the second is
    // cancelled after another algorithm was picked, and the page must keep the first result in
    // full.
    d.click(IDC_SPEC_LABEL_ALGORITHM).click(IDC_SPEC_LABEL_ALGORITHM).ok();
  }, [](ScriptedUser& user) {
    user.ExpectDialog(IDD_CENTROID_ALGORITHM, [](D& c) {
          EXPECT_EQ(c.text(IDC_CENT_MERGE_WIDTH), CString(L"4.0"));
          c.type(IDC_CENT_MERGE_WIDTH, L"7.5").ok();
        })
        .ExpectDialog(IDD_CENTROID_ALGORITHM, [](D& c) {
          c.select(IDC_CENT_ALGORITHM, 2).cancel();
        });
  });
  EXPECT_EQ(page.m_dMergeWidth, 7.5);
  EXPECT_EQ(page.m_nCentroidAlgorithm, 0) << "the cancelled choice is not taken";
}

TEST_F(SpecPages, AxisAppliesPlotZeroToEveryShownPlot) {
  CSpecAxisDlg page;
  page.m_nShownPlots = 3;
  page.m_nXAxisNamed = 2;
  page.m_nYAxisNamed = 1;
  page.m_nZAxisNamed = 0;
  page.m_sXAxisName = L"m/z";
  page.m_sYAxisNames[0] = L"Counts";
  page.m_bNameFromDetector[0] = 0;
  page.m_bRelative[0] = 0;
  // Set against plot 0 on purpose. The preview nevertheless reports 0 for plot 2 once the sheet is
  // open, because the page edits plot 0 and copies its settings to the three shown plots.
  page.m_bRelative[2] = 1;
  page.m_pPreviewReport = &m_preview;
  RunSheet({&page}, [&](D& d) {
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Counts"));
    EXPECT_TRUE(d.enabled(IDC_AXIS_Y_NAME));
    EXPECT_EQ(d.checked(IDC_SPEC_AXIS_ABSOLUTE), 1);
    EXPECT_EQ(d.comboSelection(IDC_AXIS_Z_SHOW), 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(m_preview.GetYAxisName(i), CString(L"Counts")) << i;
      EXPECT_EQ(m_preview.GetPercentYScale(i), 0) << i;
    }
    d.click(IDC_SPEC_AXIS_RELATIVE);
    EXPECT_EQ(m_preview.GetPercentYScale(2), 1);
    d.click(IDC_SPEC_AXIS_FROM_DETECTOR);
    EXPECT_FALSE(d.enabled(IDC_AXIS_Y_NAME));
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Intensity")) << "no stream";
    EXPECT_FALSE(d.enabled(IDC_AXIS_DIVISIONS));
    // Split has to be clicked first, as the divisions field is disabled until then. The typed 3 is
    // looked up in the preview after the click on the next control.
    d.click(IDC_SPEC_AXIS_SPLIT).type(IDC_AXIS_DIVISIONS, L"3").click(IDC_AXIS_X_OFFSET);
    EXPECT_EQ(m_preview.GetSettings().splitCount, 3);
    d.ok();
  });
  EXPECT_EQ(page.m_bRelative[0], 1);
  EXPECT_EQ(page.m_bNameFromDetector[0], 1);
  EXPECT_EQ(page.m_bSplitRange, 1);
}

TEST_F(SpecPages, AxisRefusesDivisionsOutsideTwoToFour) {
  CSpecAxisDlg page;
  page.m_pPreviewReport = &m_preview;
  RunSheet({&page}, [](D& d) {
    // 5 is just above the upper limit. OK brings up the message and the sheet stays open, so the
    // script can go on and enter 4, the highest value allowed.
    d.click(IDC_SPEC_AXIS_SPLIT).type(IDC_AXIS_DIVISIONS, L"5").ok();
    EXPECT_FALSE(d.ended()) << "the page stays open";
    d.type(IDC_AXIS_DIVISIONS, L"4").ok();
  }, [](ScriptedUser& user) { user.ExpectMessageBox(L"Please enter an integer between 2 and 4."); });
  // The page starts with 2 sections, so 4 can only come from the second attempt.
  EXPECT_EQ(page.m_nSections, 4);
}

TEST_F(SpecPages, NormalizationToTheSubsectionDisablesTheMultipleScanChoice) {
  CSpecNormDlg page;
  page.m_nNormalizeTo = CspecReport::LargestInRange;
  page.m_nMultipleScans = 1;
  page.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(10.0, 90.0));
  page.m_pPreviewReport = &m_preview;
  RunSheet({&page}, [&](D& d) {
    EXPECT_TRUE(d.enabled(IDC_SPEC_NORM_ALL_SAME));
    // The multiple scan choice 1 arrives in the preview as allTheSame, and the upper end of the
    // range, 90.0, as normalHigh.
    EXPECT_EQ(m_preview.GetSpecSettings().allTheSame, 1);
    EXPECT_EQ(m_preview.GetSettings().normalHigh, 90.0);
    d.click(IDC_SPEC_NORM_SUBSECTION);
    EXPECT_FALSE(d.enabled(IDC_SPEC_NORM_INDIVIDUALLY));
    EXPECT_FALSE(d.enabled(IDC_SPEC_NORM_ALL_SAME));
    // The method starts at 1, a fixed range. Auto changes it to 0 and disables the range field.
    d.click(IDC_NORM_AUTO);
    EXPECT_FALSE(d.enabled(IDC_SPEC_NORM_RANGE));
    EXPECT_EQ(m_preview.GetSettings().normalMode, Ctrace::AutoRange);
    d.ok();
  });
  EXPECT_EQ(page.m_nMethod, 0);
  EXPECT_EQ(page.m_nNormalizeTo, CspecReport::LargestInSubsection);
}

TEST_F(SpecPages, CompositionOffDisablesTheRestOfThePage) {
  CSpecSimLabelDlg page;
  page.m_bLabelMass = 1;
  page.m_nDecimals = 3;
  page.m_pPreviewReport = &m_preview;
  // Switched on beforehand, so that finding it off later shows the page did it.
  m_preview.SetShowBaseline(true);
  RunSheet({&page}, [&](D& d) {
    for (int id : {IDC_COMP_THEORETICAL, IDC_COMP_RDB, IDC_COMP_DELTA, IDC_COMP_FORMULAE, IDC_COMP_FORMULAE_LABEL,
                   IDC_COMP_AMU, IDC_COMP_MMU, IDC_COMP_PPM, IDC_COMP_UNITS_GROUP})
      EXPECT_FALSE(d.enabled(id)) << id;
    EXPECT_FALSE(m_preview.GetShowBaseline()) << "the composition preview has no peak-detail lines";
    EXPECT_EQ(m_preview.GetLabelDecimals(), 3);
    // The controls open in two steps: the elemental box enables the delta box, and the delta box
    // in turn enables the unit buttons. PPM is therefore still disabled after the first click.
    d.click(IDC_COMP_ELEMENTAL);
    EXPECT_TRUE(d.enabled(IDC_COMP_DELTA));
    EXPECT_FALSE(d.enabled(IDC_COMP_PPM));
    d.click(IDC_COMP_DELTA);
    EXPECT_TRUE(d.enabled(IDC_COMP_PPM));
    d.click(IDC_COMP_PPM).type(IDC_COMP_FORMULAE, L"3").leave(IDC_COMP_FORMULAE);
    EXPECT_EQ(m_preview.GetShowNBestFormulae(), 3);
    EXPECT_EQ(m_preview.GetDialogMassDeviationStyle(), 2);
    EXPECT_EQ(m_preview.IsElemCompLabellingEnabled(), 1);
    d.ok();
  });
  // The units count from 0 in the order amu, mmu, ppm, so ppm is 2, the same number the preview
  // reports as its deviation style.
  EXPECT_EQ(page.m_nDeltaUnits, 2);
}
