/*
 * Tests a spectrum display that has no data behind it: its defaults, copying, range commands, peak
 * labels and stored form. Tests change a display through its setters and look at the result
 * through its getters. For the stored form, a display is serialized to bytes and loaded into a
 * fresh one. The loader has to be told the schema number before Serialize is called, because it
 * decides how many fields are read from the same bytes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "charts/CspecDisplay.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"

namespace {

class SpecDisplay : public RegistrySandbox {};

TEST_F(SpecDisplay, DefaultsOfAFreshDisplay) {
  CspecDisplay d;
  EXPECT_EQ(d.IncludeReference(), 0);
  EXPECT_EQ(d.MassPrecision(), 1);
  EXPECT_EQ(d.UseUserDefined(), 0);
  EXPECT_EQ(d.MassUnit(), TOLERANCE_MMU);
  EXPECT_DOUBLE_EQ(d.MassTolerance(), 500.0);
  EXPECT_EQ(d.GetAverage(), 1);
  EXPECT_EQ(d.GetSmoothingEnabled(), 0);
  EXPECT_EQ(d.GetSmoothingType(), SMOOTHING_BOXCAR);
  EXPECT_EQ(d.GetSmoothingPoints(), 7);
  EXPECT_EQ(d.GetRefine(), 0);
  EXPECT_EQ(d.GetRefNoise(), 3);
  EXPECT_DOUBLE_EQ(d.GetRefWin(), 6.0);
  EXPECT_EQ(d.GetInfoSheet(), nullptr);
  EXPECT_EQ(d.IsShowExtraLabellingRequested(), 0);
  EXPECT_TRUE(d.GetCalculatedMWNSDInSpecReport().IsEmpty());
  EXPECT_EQ(d.GetShownTrace(), -1);
  EXPECT_EQ(d.DetectorType(), NO_DEVICE);
  EXPECT_EQ(d.GetHighLight(), 0);
  EXPECT_EQ(d.GetTotalShownTrace(), 0);
  EXPECT_EQ(d.GetVirtualData(0), nullptr);
  // With no object to update from, the call returns 0.
  EXPECT_EQ(d.UpdateData(nullptr, 0, 0, d), 0);
  EXPECT_TRUE(d.GetFilter().AllScansPass());
  // Four yes-or-no answers are added, so 4 means that each of them is 1.
  EXPECT_EQ(d.IsAnnotation() + d.IsPanScan() + d.IsSubtractReg() + d.IsRange(), 4);
  EXPECT_EQ(d.IsAutoFilter(), 0);
  EXPECT_EQ(d.DisplayMainDataType(), CURSOR_MASS);
}

// Lasting settings such as smoothing and tolerance are copied. The two dialog requests are meant
// for the next dialog of the original display, so the copy starts without them.
TEST_F(SpecDisplay, ACopyTakesTheSettingsButNotTheOneShotRequests) {
  CspecDisplay d;
  d.SetAveragingUsage(0);
  d.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  d.SetNumSmoothingPoints(11);
  d.SetRefineUsage(1, 4, 8.0);
  d.MassTolerance(7.5);
  d.IncludeReference(1);
  d.OptionsDlgShowExtraLabelling();
  d.RangesDlgHidesNonRTctls();
  CspecDisplay copy(d);
  EXPECT_EQ(copy.GetAverage(), 0);
  EXPECT_EQ(copy.GetSmoothingType(), SMOOTHING_GAUSSIAN);
  EXPECT_EQ(copy.GetSmoothingPoints(), 11);
  EXPECT_EQ(copy.GetRefNoise(), 4);
  EXPECT_DOUBLE_EQ(copy.MassTolerance(), 7.5);
  EXPECT_EQ(copy.IncludeReference(), 1);
  EXPECT_EQ(copy.IsShowExtraLabellingRequested(), 0);
  EXPECT_EQ(copy.GetRangesDlgHidesNonRTctls(), 0);
  EXPECT_TRUE(copy.GetCalculatedMWNSDInSpecReport().IsEmpty());
}

TEST_F(SpecDisplay, RangeCommands) {
  CspecDisplay d;
  d.SetRange(100.0, 500.0);
  // Zooming keeps the middle half of the range: 100 to 500 is 400 wide, so 100 is cut from each
  // side and 200 to 400 remains.
  EXPECT_EQ(d.RangeZoom(), 1);
  double low = 0, high = 0;
  d.GetMassRange(&low, &high);
  EXPECT_DOUBLE_EQ(low, 200.0);
  EXPECT_DOUBLE_EQ(high, 400.0);
  // After a zoom both ends are fixed values and no longer move with the data.
  EXPECT_EQ(d.GetSettings().lowFollowsData, 0);
  EXPECT_EQ(d.GetSettings().highFollowsData, 0);
  // The return value tells whether anything changed: the first call restores the full range and
  // gives 1, the second finds it already full and gives 0.
  EXPECT_EQ(d.RangeFull(), 1);
  EXPECT_EQ(d.RangeFull(), 0);
  // The language does not fix the order in which these four calls run, so the expected 0 must hold
  // for any order.
  EXPECT_EQ(d.PanHigher() + d.PanLower() + d.RangeExpand() + d.SetMassRange(1, 2), 0);
  d.GetTimeLimits(&low, &high);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, 200.0);
}

TEST_F(SpecDisplay, IntensityRangeAndPercentWindow) {
  CspecDisplay d;
  EXPECT_EQ(d.SetIntensityRange(10.0, 50.0), 1);
  EXPECT_EQ(d.GetNormMode(), Ctrace::FixedRange);
  EXPECT_EQ(d.IsPercent0To100(), 0);
  EXPECT_EQ(d.ResetVertical(), 1);
  EXPECT_EQ(d.GetNormMode(), Ctrace::PercentOfBase);
  EXPECT_EQ(d.IsPercent0To100(), 1);
  // Both ends are off by 0.0005 and the window still counts as 0 to 100, so the test for it has a
  // tolerance. The stored low end is not rounded.
  d.SetIntensityRange(0.0005, 100.0005);
  EXPECT_EQ(d.IsPercent0To100(), 1);
  double low = 0, high = 0;
  d.GetIntensityRange(&low, &high);
  EXPECT_DOUBLE_EQ(low, 0.0005);
}

// Builds a host peak record from zeroed memory, so fields not set here are 0. The text is
// optional. When given, it also sets the flag that asks for it to be shown, and at most 15
// characters are copied.
stTesPeakInfo Record(double mass, double intensity, int charge, const char16_t* text = nullptr) {
  stTesPeakInfo r{};
  r.apexPosition = mass;
  r.apexIntensity = intensity;
  r.charge = charge;
  if (text) {
    r.flags = kTesPeakShowText;
    for (int i = 0; text[i] && i < 15; ++i) r.labelText[i] = text[i];
  }
  return r;
}

TEST_F(SpecDisplay, HostPeakRecordsBecomeLabels) {
  CspecDisplay d;
  d.SetDecimalInReport(3);
  stTesPeakInfo records[] = {Record(100.25, 5.0, 0), Record(200.5, 7.0, 2), Record(300.0, 9.0, 1, u"MH")};
  // A decimals argument of -1 keeps the current setting, here 3.
  d.LabelMassPeakWithCharge(records, 3, -1);
  EXPECT_EQ(d.GetLabelDecimals(), 3);
  EXPECT_FALSE(d.GetSpecSettings().decimals != 3);
  // Zero is a real number of decimals and replaces the 3, unlike -1.
  d.LabelMassPeakWithCharge(records, 1, 0);
  EXPECT_EQ(d.GetLabelDecimals(), 0);
  // Without records the call does nothing, so even the 4 passed for the decimals is not taken.
  d.LabelMassPeakWithCharge(nullptr, 3, 4);
  EXPECT_EQ(d.GetLabelDecimals(), 0);
}

TEST_F(SpecDisplay, CalculatedMassTextIsEmptyWithoutAProcessingObject) {
  CspecDisplay d;
  d.SetCalculatedMWNSDInSpecReport();
  EXPECT_TRUE(d.GetCalculatedMWNSDInSpecReport().IsEmpty());
  EXPECT_TRUE(d.GetCalculatedMWNSD().IsEmpty());
}

TEST_F(SpecDisplay, HighestPeakNeedsASpectrum) {
  CspecDisplay d;
  // The output starts at 42 so that a failed search can be seen to leave it alone.
  double mass = 42.0;
  EXPECT_EQ(d.GetHighestPeakInRange(0.0, 1000.0, mass), 0);
  EXPECT_DOUBLE_EQ(mass, 42.0);
  EXPECT_EQ(d.Options(), 0);
  EXPECT_EQ(d.OptionsRanges(0, nullptr, 0), 0);
}

// One number serves both calls: 0 formulae means off and any count above it reads as on. Switching
// on from 0 sets the count to 1, and a count of 3 is still reported as 1.
TEST_F(SpecDisplay, ShowTopFormulae) {
  CspecDisplay d;
  d.SetShowNBestFormulae(0);
  EXPECT_EQ(d.ShowTopElemCompFormulae(), 0);
  d.ShowTopElemCompFormulae(1);
  EXPECT_EQ(d.GetShowNBestFormulae(), 1);
  d.SetShowNBestFormulae(3);
  EXPECT_EQ(d.ShowTopElemCompFormulae(), 1);
}

TEST_F(SpecDisplay, AStoredSmoothingWindowLoadsAtMostAsWideAsAnyTraceCanUse) {
  // Each pair is the value set and the value found after loading. 1000 and the largest int come
  // back as 999, the limit itself and 15 are unchanged, and -1 passes through because only the
  // upper side is bounded.
  const int cases[][2] = {{std::numeric_limits<int>::max(), 999}, {1000, 999}, {999, 999}, {15, 15}, {-1, -1}};
  for (const auto& c : cases) {
    CspecDisplay d;
    d.SetNumSmoothingPoints(c[0]);
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { d.Serialize(ar); });
    CspecDisplay loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) {
      ar.SetObjectSchema(4);
      loaded.Serialize(ar);
    });
    EXPECT_EQ(loaded.GetSmoothingPoints(), c[1]) << c[0];
  }
}

// The same bytes are read under three schema numbers. The number returned by the loader is the
// count of bytes left unread.
TEST_F(SpecDisplay, StoredFormLoadsBackAndOlderSchemasKeepLaterFields) {
  CspecDisplay d;
  d.SetAveragingUsage(0);
  d.SetRefineUsage(1, 5, 9.5);
  d.MassUnit(TOLERANCE_PPM);
  d.MassTolerance(12.0);
  d.UseUserDefined(1);
  d.IncludeReference(1);
  d.MassPrecision(4);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { d.Serialize(ar); });

  // Schema 4 reads everything, so no bytes remain.
  CspecDisplay full;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              ar.SetObjectSchema(4);
              full.Serialize(ar);
            }),
            0u);
  EXPECT_EQ(full.GetAverage(), 0);
  EXPECT_DOUBLE_EQ(full.GetRefWin(), 9.5);
  EXPECT_EQ(full.MassUnit(), TOLERANCE_PPM);
  EXPECT_EQ(full.IncludeReference(), 1);
  EXPECT_EQ(full.MassPrecision(), 4);

  // Schema 1 stops before the mass unit, tolerance, user-defined switch, reference switch and
  // precision. Four values of 4 bytes and one double of 8 make the 24 bytes left over, and those
  // fields keep the defaults of a new display.
  CspecDisplay old;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              ar.SetObjectSchema(1);
              old.Serialize(ar);
            }),
            24u);
  EXPECT_EQ(old.GetRefNoise(), 5);
  EXPECT_EQ(old.MassUnit(), TOLERANCE_MMU);
  EXPECT_DOUBLE_EQ(old.MassTolerance(), 500.0);
  EXPECT_EQ(old.UseUserDefined(), 0);
  EXPECT_EQ(old.IncludeReference(), 0);
  EXPECT_EQ(old.MassPrecision(), 1);

  CspecDisplay later;
  // A schema above 4 is refused with an exception instead of being read as the newest known form.
  EXPECT_EQ(CauseOf<CArchiveException>([&] {
              LoadFromBytes(bytes, [&](CArchive& ar) {
                ar.SetObjectSchema(5);
                later.Serialize(ar);
              });
            }),
            CArchiveException::badSchema);
}

}  // namespace
