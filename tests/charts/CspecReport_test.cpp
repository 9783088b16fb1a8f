/*
 * Checks the state a report holds apart from its traces: defaults, setters, axis names and values
 * read from the registry. Most tests call a setter and read back both the fields it should change
 * and those it should leave alone. Registry values are written into a sandbox before the page that
 * uses them is built or configured. The default Y names are shared by the reports and reset when
 * one is built, so there the order of construction matters. The last test copies a page that has
 * scans and draws the copy.
 */
#include "charts/CspecReport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "SpecPage.h"
#include "SpecScans.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"

namespace {

class SpecReportSettings : public RegistrySandbox {
protected:
  // Creates the key before the value is set in it. Tests call this before building the report, so
  // that the new page finds the value.
  static void SetDefault(const wchar_t* name, win32::RegValue value) {
    Store().CreateKey(win32::RegRoot::CurrentUser, kQuarrionDefaultsPath);
    Store().SetValue(win32::RegRoot::CurrentUser, kQuarrionDefaultsPath, name, std::move(value));
  }
  // Each detector has a key of its own below the devices path, so values set for one detector do
  // not configure another.
  static void SetDevice(int device, const wchar_t* name, win32::RegValue value) {
    const CString path = CString(kQuarrionDevicesPath) + L"\\" + QuarrionDeviceKeyName(device);
    Store().CreateKey(win32::RegRoot::CurrentUser, path.GetString());
    Store().SetValue(win32::RegRoot::CurrentUser, path.GetString(), name, std::move(value));
  }
};

TEST_F(SpecReportSettings, DefaultsOfTheBlockAndTheStateBesideIt) {
  const SpecPage page;
  const CspecReport::SpecSettings& s = page.GetSpecSettings();
  const CspecReport::SpecSettings fresh;
  // Equal memory means that the constructor left the block as its member defaults made it. Both
  // sides share those defaults, so this line alone could not notice a wrong one.
  EXPECT_EQ(std::memcmp(&s, &fresh, sizeof s), 0) << "with no registry precision the decimals stay 1";
  // A few values from the table, to catch a wrong member default.
  EXPECT_EQ(s.elevation, 30.0);
  EXPECT_EQ(s.drawBackdrop, 1);
  EXPECT_EQ(s.offsetOn, 1);
  EXPECT_EQ(s.normMode, CspecReport::LargestInRange);
  EXPECT_EQ(s.fixedScale, 1.0e6);
  EXPECT_EQ(s.centroidSaturated, 0x800000u);
  EXPECT_EQ(s.centroidReference, 0x6E3296u);
  EXPECT_EQ(s.shade80, 0x00005Cu);

  // Starting both from -1 shows that the call writes the zeros, which would otherwise look like
  // untouched variables.
  int mode = -1;
  double value = -1.0;
  EXPECT_EQ(page.GetExtraLabelling(&mode, &value), 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(page.GetMassOffset(), 0.0);
  EXPECT_TRUE(page.GetFilterText().IsEmpty());
  EXPECT_EQ(page.IsElemCompLabellingEnabled(), 0);
  EXPECT_EQ(page.GetShowNBestFormulae(), 1);
  // The composition and centroid values below lie outside the settings block, so the memory
  // comparison above does not cover them.
  EXPECT_EQ(page.GetShowMassDeviationStyle(), 1);
  EXPECT_EQ(page.GetDialogMassDeviationStyle(), 1);
  EXPECT_EQ(page.GetCentroidAlgorithm(), 2);
  EXPECT_EQ(page.GetMergeWidth(), 5.0);
  EXPECT_EQ(page.GetResAtFractionalHeight(), 50.0);
  EXPECT_EQ(page.GetCentFilterPoints(), 5);
  EXPECT_EQ(page.GetCentFilterRepeat(), 1);
  EXPECT_EQ(page.GetNumScans(), 0);
  EXPECT_EQ(page.GetScans(), nullptr);

  EXPECT_EQ(page.GetXAxisName(), CString(L"m/z"));
  EXPECT_EQ(page.GetYAxisName(0), CString(L"Relative Abundance"));
  EXPECT_EQ(page.GetZAxisName(), CString(L"Scan"));
  EXPECT_EQ(CspecReport::m_NoMatchLabel, CString(L"No scan(s) match the scan filter."));
  EXPECT_EQ(CspecReport::m_NoCombineAllowed1, CString(L"Combine cannot be performed. "));
  EXPECT_EQ(CspecReport::m_DefXUVname, CString(L"wavelength (nm)"));
}

TEST_F(SpecReportSettings, MassDecimalsComeFromTheRegistry) {
  SetDefault(L"Mass Precision", DWORD{4});
  const CspecReport page;
  EXPECT_EQ(page.GetLabelDecimals(), 4);
}

TEST_F(SpecReportSettings, LabellingAndExtraLabelling) {
  CspecReport page;
  // The flags alternate towards the end so that swapped neighbours show up: baseline, charge,
  // noise and resolution get true, false, true, false. One argument is the extra-labelling flag,
  // which is not in the block and is read through GetExtraLabelling.
  page.SetLabelling(0, 3, 1, 1, 1, 0, 4.5, 1, 12.5, true, false, true, false, true);
  const CspecReport::SpecSettings& s = page.GetSpecSettings();
  EXPECT_EQ(s.labelMass, 0);
  EXPECT_EQ(page.GetLabelDecimals(), 3);
  EXPECT_EQ(s.rotated, 1);
  EXPECT_EQ(s.boxed, 1);
  EXPECT_EQ(s.offsetOn, 0);
  EXPECT_EQ(s.offsetSize, 4.5);
  EXPECT_EQ(page.GetShowFlags(), 1);
  EXPECT_EQ(s.threshold, 12.5);
  EXPECT_TRUE(page.GetShowBaseline());
  EXPECT_FALSE(page.GetShowCharge());
  EXPECT_TRUE(page.GetShowNoise());
  EXPECT_FALSE(page.GetShowResolution());
  EXPECT_EQ(s.labelWidth, 1);
  // Null pointers are accepted when only the flag is wanted; it is the return value.
  EXPECT_EQ(page.GetExtraLabelling(nullptr, nullptr), 1);

  // A null third argument means that the flag is left alone while mode and value change. To clear
  // it the caller passes a pointer to 0, as below.
  page.SetExtraLabelling(2, 195.5, nullptr);  // the flag stays
  int mode = 0;
  double value = 0.0;
  EXPECT_EQ(page.GetExtraLabelling(&mode, &value), 1);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(value, 195.5);
  int off = 0;
  page.SetExtraLabelling(1, 0.0, &off);
  EXPECT_EQ(page.GetExtraLabelling(nullptr, nullptr), 0);
}

TEST_F(SpecReportSettings, NewColoursRecolourOnlyTheTracesThatFollowedTheOldOnes) {
  CspecReport page;
  // Must come before SetColors: trace 2 then no longer has the report's colours, which is how the
  // page can tell it from the traces that still follow them.
  page.SetPerTraceColors(2, RGB(1, 2, 3), RGB(4, 5, 6));  // set apart by the user
  page.SetColors(RGB(10, 0, 0), RGB(11, 0, 0), RGB(12, 0, 0), RGB(13, 0, 0), RGB(14, 0, 0), RGB(15, 0, 0),
                 RGB(16, 0, 0), RGB(17, 0, 0), RGB(18, 0, 0), RGB(19, 0, 0), RGB(20, 0, 0));
  const CspecReport::SpecSettings& s = page.GetSpecSettings();
  // Traces take the centroid colour from the first argument (10) and the profile colour from the
  // third (12).
  EXPECT_EQ(s.traceCentroid[0], RGB(10, 0, 0));
  EXPECT_EQ(s.traceProfile[7], RGB(12, 0, 0));
  EXPECT_EQ(s.traceCentroid[2], RGB(1, 2, 3));
  EXPECT_EQ(s.traceProfile[2], RGB(4, 5, 6));
  // Lists the fields in the order of the arguments of SetColors, so field i must hold red 10 + i.
  // Two swapped arguments would fail at their index.
  const COLORREF order[] = {s.centroidRegular, s.centroidSaturated, s.profileColor, s.shade0,
                            s.shade20,         s.shade40,           s.shade60,      s.shade80,
                            s.shade100,        s.centroidReference, s.centroidException};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(order[i], RGB(10 + i, 0, 0)) << i;

  // Returns trace 2 to the current report colours, 10 and 12, not to those that were valid when it
  // was set apart.
  page.SetPerTraceColorToSingleColor(2);
  EXPECT_EQ(page.GetSpecSettings().traceCentroid[2], RGB(10, 0, 0));
  EXPECT_EQ(page.GetSpecSettings().traceProfile[2], RGB(12, 0, 0));
  // Colours exist for traces 0..7 only; other indices change nothing.
  const CspecReport::SpecSettings before = page.GetSpecSettings();
  // Index 8 is the first one past the end and -1 the first before the start. Comparing the whole
  // block also shows that no neighbouring field was written.
  page.SetPerTraceColors(8, 1, 1);
  page.SetPerTraceColors(-1, 1, 1);
  EXPECT_EQ(std::memcmp(&before, &page.GetSpecSettings(), sizeof before), 0);
}

TEST_F(SpecReportSettings, NormalisationStylesAndScale) {
  SpecPage page;
  // One call feeds two places: mode and the all-the-same flag go to the spectrum block, the limits
  // 5 and 50 to the graph settings. The last argument selects the graph's mode, 0 for percent of
  // base and 1 for automatic range.
  page.SetNormalization(CspecReport::LargestInScan, 1, 5.0, 50.0, 0);
  EXPECT_EQ(page.GetSpecSettings().normMode, CspecReport::LargestInScan);
  EXPECT_EQ(page.GetSpecSettings().allTheSame, 1);
  EXPECT_EQ(page.GetSettings().normalMode, Ctrace::PercentOfBase);
  EXPECT_EQ(page.GetSettings().normalLow, 5.0);
  EXPECT_EQ(page.GetSettings().normalHigh, 50.0);
  page.SetNormalization(CspecReport::LargestInSubsection, 0, 0.0, 100.0, 1);
  EXPECT_EQ(page.GetSettings().normalMode, Ctrace::AutoRange);

  page.FixScaleValue(2.5e4, 1);
  EXPECT_EQ(page.GetScaleValue(), 2.5e4);
  EXPECT_EQ(page.GetSpecSettings().fixedScaleOn, 1);
  page.Set3dStyles(1, 45.0, 10.0, 0);
  EXPECT_EQ(page.GetSpecSettings().overlay, 1);
  EXPECT_EQ(page.GetSpecSettings().elevation, 45.0);
  EXPECT_EQ(page.GetSpecSettings().skew, 10.0);
  EXPECT_EQ(page.GetSpecSettings().drawBackdrop, 0);
  page.SetStyle(CspecReport::Shade);
  EXPECT_EQ(page.GetSpecSettings().style, CspecReport::Shade);
}

TEST_F(SpecReportSettings, CompositionSettersTouchTheirOwnFields) {
  CspecReport page;
  page.SetElemCompLabelling(1, 3, 1, 1, 1, 2);
  EXPECT_EQ(page.IsElemCompLabellingEnabled(), 1);
  EXPECT_EQ(page.GetShowNBestFormulae(), 3);
  EXPECT_EQ(page.GetShowMassDeviationStyle(), 2);
  // The sixth argument is omitted and the style set before, 2, remains; the other values are
  // replaced.
  page.SetElemCompLabelling(0, 5, 0, 0, 0);  // the style stays
  EXPECT_EQ(page.GetShowNBestFormulae(), 5);
  EXPECT_EQ(page.GetShowMassDeviationStyle(), 2);
  // This setter takes no count, so the 5 formulae stay, and its last argument sets the style to 0.
  page.SetElemCompLabellingStyle(1, 1, 0, 1, 0);  // the count stays
  EXPECT_EQ(page.GetShowNBestFormulae(), 5);
  EXPECT_EQ(page.GetShowTheoreticalMass(), 1);
  EXPECT_EQ(page.GetShowRDBEquivalents(), 0);
  EXPECT_EQ(page.GetShowMassDeviation(), 1);
  EXPECT_EQ(page.GetShowMassDeviationStyle(), 0);
}

TEST_F(SpecReportSettings, DefaultYNamesByDetector) {
  CspecReport page;
  // The second argument chooses between the absolute name (0) and the relative one (1), and the
  // third is the index of the name within that row.
  EXPECT_EQ(page.GetDefYName(MS_DEVICE, 0, 3), CString(L"Intensity"));
  EXPECT_EQ(page.GetDefYName(MS_DEVICE, 1, 7), CString(L"Relative Abundance"));
  EXPECT_EQ(page.GetDefYName(PDA_DEVICE, 0, 0), CString(L"uAU"));
  EXPECT_EQ(page.GetDefYName(UV_DEVICE, 1, 0), CString(L"Relative Absorbance"));
  // An analog detector has no names of its own and a kind of 2 does not exist; both give an empty
  // string instead of reading outside the table.
  EXPECT_TRUE(page.GetDefYName(ANALOG_DEVICE, 1, 0).IsEmpty());
  EXPECT_TRUE(page.GetDefYName(MS_DEVICE, 2, 0).IsEmpty()) << "outside the table";

  // An analog detector names its axes from the mass-spectrometer table.
  page.SetLabelStrings(ANALOG_DEVICE, 1, 0);
  EXPECT_EQ(page.GetXAxisName(), CString(L"m/z"));
  EXPECT_EQ(page.GetYAxisName(1), CString(L"Intensity"));
  page.SetLabelStrings(PDA_DEVICE, 2, 1);
  EXPECT_EQ(page.GetXAxisName(), CString(L"wavelength (nm)"));
  EXPECT_EQ(page.GetYAxisName(2), CString(L"Relative Absorbance"));
  EXPECT_EQ(page.SetXLabelString(MS_DEVICE), CString(L"m/z"));

  // A replaced name lasts until the next report is built.
  page.SetDefYName(UV_DEVICE, L"mAU", 0, 4);
  EXPECT_EQ(page.GetDefYName(PDA_DEVICE, 0, 4), CString(L"mAU"));
  // Built only for the effect of its constructor, which restores the shared names. The older page
  // then sees "uAU" again as well.
  const CspecReport next;
  EXPECT_EQ(page.GetDefYName(PDA_DEVICE, 0, 4), CString(L"uAU"));
}

TEST_F(SpecReportSettings, RegistryConfigurationOfATracesYAxis) {
  {
    CspecReport page;
    // No device key exists yet, so this shows the fallbacks: the name comes from the detector and
    // the scale is in percent.
    page.SetScaleAndLabelsBasedOnQuarrionConfig(MS_DEVICE, 1);
    EXPECT_EQ(page.GetYAxisName(1), CString(L"Relative Abundance")) << "no user label configured";
    EXPECT_EQ(page.NameFromDetectorType(1), 1);
    EXPECT_EQ(page.GetPercentYScale(1), 1);
  }
  // The values are the opposite of those fallbacks: 0 takes the name from the user label, and a
  // scaling of 1 makes GetPercentYScale return 0.
  SetDevice(PDA_DEVICE, L"Label From Detector", DWORD{0});
  SetDevice(PDA_DEVICE, L"Scaling", DWORD{1});
  SetDevice(PDA_DEVICE, L"User Label", std::wstring(L"Absorbance units"));
  CspecReport page;
  page.SetScaleAndLabelsBasedOnQuarrionConfig(PDA_DEVICE, 0);
  EXPECT_EQ(page.GetXAxisName(), CString(L"wavelength (nm)"));
  EXPECT_EQ(page.NameFromDetectorType(0), 0);
  EXPECT_EQ(page.GetPercentYScale(0), 0);
  EXPECT_EQ(page.GetYAxisName(0), std::wstring(L"Absorbance units"));
}

TEST_F(SpecReportSettings, ACopyTakesTheSettingsButNoScans) {
  specscans::ScanSet scans;
  scans.Add(specscans::Centroids(7, 100.0, 300.0, {{150.0, 10.0}, {250.0, 40.0}}));
  SpecPage page;
  page.Place();
  page.SetLabelling(1, 3, 1, 0, 1, 1, 2.0, 0, 5.0, true, true, false, false, false);
  page.SetExtraLabelling(1, 150.0, nullptr);
  page.SetMassOffset(12.0);
  page.SetElemCompLabelling(1, 2, 1, 0, 1, 0);
  page.SetCentroidAlgorithm(1);
  // This text is set only to show that it stays behind: the copy must start with it empty, unlike
  // the labelling, offset and filter text.
  page.SetCalculatedMWNSD(L"1234.5 +- 0.2");
  const CString filter(L"+ c Full ms");
  specscans::Show(page, scans, 1, 0, &filter);
  ASSERT_EQ(page.GetNumScans(), 1);

  // Made while the source still holds a scan, so that the zero count and null array of the copy
  // are a real result and not just taken over from an empty page.
  SpecPage copy(page);
  EXPECT_EQ(std::memcmp(&copy.GetSpecSettings(), &page.GetSpecSettings(), sizeof(CspecReport::SpecSettings)), 0);
  EXPECT_EQ(copy.GetMassOffset(), 12.0);
  EXPECT_EQ(copy.GetExtraLabelling(nullptr, nullptr), 1);
  EXPECT_EQ(copy.GetShowNBestFormulae(), 2);
  EXPECT_EQ(copy.GetCentroidAlgorithm(), 1);
  EXPECT_EQ(copy.GetFilterText(), filter);
  EXPECT_EQ(copy.GetNumScans(), 0);
  EXPECT_EQ(copy.GetScans(), nullptr);
  EXPECT_TRUE(copy.GetCalculatedMWNSD().IsEmpty());
  int count = 100;
  EXPECT_EQ(copy.GetPeakLabelArray(-1, &count), nullptr);
  EXPECT_EQ(count, 0);

  // It draws only the no-match text until it is given scans.
  copy.Place();
  // The metafile context records the drawing calls, so the text and its position can be read back
  // without a screen.
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  copy.Draw(&dc);
  const auto texts = recorded::Texts(dc);
  // Exactly one text is expected: axis names or numbers drawn for a page without scans would raise
  // the count.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], (recorded::Text{10, 10, L"No scan(s) match the scan filter."}));
}

}  // namespace
