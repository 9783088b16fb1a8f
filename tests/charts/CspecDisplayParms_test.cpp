// The look of a spectrum display exchanged as an options record and as the
// raw-file library's real-time spectrum record.
#include <gtest/gtest.h>

#include "charts/CspecDisplay.h"
#include "platform/rawfile/RealTimeSpectrumSettings.h"
#include "support/RegistrySandbox.h"

namespace {

class SpecDisplayParms : public RegistrySandbox {};

// Every field its own value, none a default.
CspecDisplay::SpecDisplayOptions Distinct() {
  // Value-initialised first, so a field added to the record but not set below has a definite zero
  // and not a random value.
  CspecDisplay::SpecDisplayOptions o{};
  o.overlay = 1;
  o.elevation = 41.0;
  o.skew = 12.0;
  o.drawBackdrop = 0;
  // Each colour repeats its own number in all three channels, so two swapped colours make the
  // comparison fail.
  o.backdropColor = RGB(1, 1, 1);
  o.labelMass = 0;
  o.labelDecimals = 4;
  o.rotated = 1;
  o.boxed = 1;
  o.offsetLabels = 0;
  o.offsetSize = 3.5;
  o.labelFlags = 1;
  o.threshold = 7.5;
  o.style = CspecReport::Stick;
  o.profileColor = RGB(2, 2, 2);
  o.shade0 = RGB(3, 3, 3);
  o.shade100 = RGB(4, 4, 4);
  o.centroidRegular = RGB(5, 5, 5);
  o.centroidSaturated = RGB(6, 6, 6);
  o.centroidReference = RGB(7, 7, 7);
  o.centroidException = RGB(8, 8, 8);
  o.intensityLow = 5.0;
  o.intensityHigh = 55.0;
  o.autoRange = 1;
  o.normaliseTo = CspecReport::LargestInScan;
  o.allScansSame = 1;
  o.xName = L"x name";
  o.yName = L"y name";
  o.zName = L"z name";
  // The three flags alternate 1, 0, 1, which reveals a flag written to the neighbouring axis.
  o.xNamed = 1;
  o.yNamed = 0;
  o.zNamed = 1;
  o.xOffsetOn = 1;
  o.yOffsetOn = 1;
  o.splitRange = 1;
  o.sections = 3;
  o.labelBaseline = 1;
  o.labelCharge = 1;
  o.labelNoise = 1;
  o.labelResolution = 1;
  return o;
}

bool Same(const CspecDisplay::SpecDisplayOptions& a, const CspecDisplay::SpecDisplayOptions& b) {
  // Compares field by field, and exactly, since the doubles are only copied. A field added to the
  // record has to be added here and in Distinct, or the round trip does not cover it.
  return a.overlay == b.overlay && a.elevation == b.elevation && a.skew == b.skew && a.drawBackdrop == b.drawBackdrop &&
         a.backdropColor == b.backdropColor && a.labelMass == b.labelMass && a.labelDecimals == b.labelDecimals &&
         a.rotated == b.rotated && a.boxed == b.boxed && a.offsetLabels == b.offsetLabels &&
         a.offsetSize == b.offsetSize && a.labelFlags == b.labelFlags && a.threshold == b.threshold &&
         a.style == b.style && a.profileColor == b.profileColor && a.shade0 == b.shade0 && a.shade100 == b.shade100 &&
         a.centroidRegular == b.centroidRegular && a.centroidSaturated == b.centroidSaturated &&
         a.centroidReference == b.centroidReference && a.centroidException == b.centroidException &&
         a.intensityLow == b.intensityLow && a.intensityHigh == b.intensityHigh && a.autoRange == b.autoRange &&
         a.normaliseTo == b.normaliseTo && a.allScansSame == b.allScansSame && a.xName == b.xName &&
         a.yName == b.yName && a.zName == b.zName && a.xNamed == b.xNamed && a.yNamed == b.yNamed &&
         a.zNamed == b.zNamed && a.xOffsetOn == b.xOffsetOn && a.yOffsetOn == b.yOffsetOn &&
         a.splitRange == b.splitRange && a.sections == b.sections && a.labelBaseline == b.labelBaseline &&
         a.labelCharge == b.labelCharge && a.labelNoise == b.labelNoise && a.labelResolution == b.labelResolution;
}

// The output record starts zeroed, so a field the display fails to write keeps 0 and differs from
// every nonzero value put in.
TEST_F(SpecDisplayParms, DisplayOptionsRoundTrip) {
  CspecDisplay display;
  const CspecDisplay::SpecDisplayOptions in = Distinct();
  display.SetDisplayOptions(&in);
  CspecDisplay::SpecDisplayOptions out{};
  display.GetDisplayOptions(&out);
  EXPECT_TRUE(Same(in, out));
  // The record's autoRange of 1 also switches the display's normalization mode.
  EXPECT_EQ(display.GetNormMode(), Ctrace::AutoRange);
}

// autoRange works in one direction: 1 selects automatic ranging, while 0 does not pick a mode and
// keeps the one already set.
TEST_F(SpecDisplayParms, AZeroAutoRangeLeavesTheModeAlone) {
  CspecDisplay display;
  display.SetIntensityRange(10.0, 50.0);  // mode 1, absolute
  CspecDisplay::SpecDisplayOptions in = Distinct();
  // All the other fields still apply. The upper intensity therefore becomes 55 and not the 50 set
  // above, although the mode remains fixed.
  in.autoRange = 0;
  display.SetDisplayOptions(&in);
  EXPECT_EQ(display.GetNormMode(), Ctrace::FixedRange);
  CspecDisplay::SpecDisplayOptions out{};
  display.GetDisplayOptions(&out);
  EXPECT_EQ(out.autoRange, 0);
  EXPECT_EQ(out.intensityHigh, 55.0);
}

// Sends a record through the display and reads it into a second one, checking fields from each
// group.
TEST_F(SpecDisplayParms, RealTimeRecordRoundTripAndAnEmptyFilter) {
  CRealTimeSpec in;
  // These groups are filled by position, so reordering the fields of a structure changes their
  // meaning here without a compiler error wherever the types still fit. In this one, 35.0 is the
  // elevation and the last entry is the style.
  in.m_Style = {1, 35.0, 5.0, 0, CspecReport::Shade};
  // Only the red channel differs, counting from 1 to 8. The seventh colour is the one for
  // exceptions and the eighth is the backdrop.
  in.m_Colors = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0),
                 RGB(5, 0, 0), RGB(6, 0, 0), RGB(7, 0, 0), RGB(8, 0, 0)};
  in.m_FixedScale = {1, 2.5e5};
  in.m_Labels = {0, 3, 1, 1, 0, 4.5, 1, 9.0};
  // The third entry, 1, is read back as autoRange and the fourth, 2, as normaliseTo.
  in.m_Normalization = {2.0, 80.0, 1, 2, 1};
  in.m_Split = {1, 4};
  // The low end is given as a fixed 150 while the high end is marked full, so the two flags must
  // stay apart on the way through.
  in.m_MassRange = {150.0, 850.0, 0, 1};
  // The first entry turns averaging off, the third is the smoothing type and the last is the
  // number of smoothing points.
  in.m_Processing = {0, 1, 1, 9};
  in.m_XAxis.m_bOffset = 1;
  in.m_XAxis.m_dOffset = 0.7;
  in.m_XAxis.Label(L"m/z");
  in.m_YAxis.m_nMode = 0;
  in.m_YAxis.m_dOffset = 1.5;
  in.m_YAxis.Label(L"Counts");
  in.m_ZAxis.Label(L"Time");
  CspecDisplay display;
  display.SetAllSpecDispParms(in);
  EXPECT_EQ(display.GetSmoothingPoints(), 9);
  EXPECT_EQ(display.GetAverage(), 0);

  CRealTimeSpec out;
  CFilter filter;
  // The output record is given a filter that restricts scans, so the final check shows that the
  // call cleared it and that it was not merely empty from the start.
  filter.SetPolarity(POLARITY_NEGATIVE);
  out.m_ScanFilter = filter;
  display.GetAllSpecDispParms(&out);
  EXPECT_EQ(out.m_Style.elevation, 35.0);
  EXPECT_EQ(out.m_Style.style, CspecReport::Shade);
  EXPECT_EQ(out.m_Colors.exception, RGB(7, 0, 0));
  EXPECT_EQ(out.m_Colors.backdrop, RGB(8, 0, 0));
  EXPECT_EQ(out.m_FixedScale.value, 2.5e5);
  EXPECT_EQ(out.m_Labels.offsetSize, 4.5);
  EXPECT_EQ(out.m_Labels.threshold, 9.0);
  EXPECT_EQ(out.m_Normalization.high, 80.0);
  EXPECT_EQ(out.m_Normalization.autoRange, 1);
  EXPECT_EQ(out.m_Normalization.normaliseTo, 2);
  EXPECT_EQ(out.m_Split.sections, 4);
  EXPECT_EQ(out.m_MassRange.low, 150.0);
  EXPECT_EQ(out.m_MassRange.lowFull, 0);
  EXPECT_EQ(out.m_MassRange.highFull, 1);
  EXPECT_EQ(out.m_Processing.smoothingType, 1);
  EXPECT_EQ(out.m_XAxis.m_dOffset, 0.7);
  EXPECT_EQ(out.m_YAxis.m_nMode, 0);
  EXPECT_EQ(out.m_YAxis.Label(), CString(L"Counts"));
  EXPECT_EQ(out.m_ZAxis.Label(), CString(L"Time"));
  EXPECT_TRUE(out.m_ScanFilter.AllScansPass()) << "the scan filter is emptied";
}

}  // namespace
