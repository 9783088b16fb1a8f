#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "engine/CcursorInput.h"
#include "engine/CspecTrace.h"
#include "engine/CtextLabel.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/composition/CIsotopeList.h"
#include "support/PeakTraceFixture.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"

namespace {

// A spectrum in the graph's setting: a 400 x 300 plot at (20, 20) with its
// skyline, clash boxes and font, masses 100..300, intensities 0..100.
struct LabelledSpectrum {
  CRasterDC screen{500, 400};
  CMetaFileDC dc;
  CfontAttributes font = TestFont(-12);
  Ccollision skyline{0, 0, 0};
  Cclashbox boxes;
  Cspec spec;

  explicit LabelledSpectrum(const std::vector<_vx_data_peak>& r, LabelPeak* stream = nullptr, int streamCount = 0,
                            CIsotopeList* isotopes = nullptr) {
    dc.CreateEnhanced(&screen, nullptr, nullptr, nullptr);
    spec.SetPeaks(r.data(), static_cast<int>(r.size()), stream, streamCount, isotopes);
    spec.SetRect(RECT{20, 20, 420, 320});
    spec.SetLabelRect(RECT{20, 20, 420, 320});
    spec.SetRange(100.0, 300.0, 0.0, 0.0);
    spec.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
    spec.SetCollision(&skyline);
    spec.SetClashbox(&boxes);
    spec.SetFontAttributes(&font);
  }

  std::vector<std::wstring> Draw() {
    CFont f;
    CFont* old = font.Create(f, &dc);
    spec.Draw(&dc);
    if (old) dc.SelectObject(old);
    std::vector<std::wstring> texts;
    for (const recorded::Text& t : recorded::Texts(dc)) texts.push_back(t.text);
    return texts;
  }
};

bool Has(const std::vector<std::wstring>& texts, const std::wstring& t) {
  for (const auto& s : texts)
    if (s.find(t) != std::wstring::npos) return true;
  return false;
}

}  // namespace

TEST(CpeaksTraceApexLabels, StreamLabelsCarryTheirLinesInOrder) {
  const auto r = PeakRecords({{150.0, 20.0}, {200.0, 30.0}});
  LabelPeak stream[] = {LabelPeak{200.0, 30.0f, 250000.0f, 1.0f, 2.0f, 0, kLabelSaturated | kLabelException}};
  LabelledSpectrum s(r, stream, 1);
  s.spec.SetLabelling(1, 2, 0, 0, 0, 1, 2.0, 0, 0, 0.0, 4, 0, 1, 0, 1, 1);
  const auto texts = s.Draw();
  const std::vector<std::wstring> expected = {L"200.00", L"SE", L"R=250000", L"W=0.800mmu", L"z=?"};
  EXPECT_EQ(texts, expected);
}

TEST(CpeaksTraceApexLabels, CompositionsInTwoPassesWithRegionsForThePlacedLabels) {
  const auto r = PeakRecords({{181.0707, 30.0}, {250.0, 20.0}});
  CIsotopeList isotopes;
  isotopes.COMP_SetMassTolerance(CMassTol(50.0, kMassUnitMmu));
  LabelledSpectrum s(r, nullptr, 0, &isotopes);
  CcursorInput regions;
  s.spec.SetLabelRegions(&regions);
  s.spec.SetLabelling(1, 4, 0, 0, 0, 0, 2.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 0);
  s.spec.SetElemCompLabelling(2, 0, 1, 0, 1, 1);
  const auto texts = s.Draw();
  int rdbe = 0;
  for (const auto& t : texts) rdbe += t.find(L" RDBE") != std::wstring::npos;
  EXPECT_EQ(rdbe, 4) << "two compositions on each of the two labels";
  EXPECT_TRUE(Has(texts, L"181.0707"));
  EXPECT_TRUE(Has(texts, L"0.5 RDBE")) << "C6 H13 O6 first";
  const CcursorRegion* region = regions.Find(181.0707, CcursorPick::X_VALUE, TRACE_ORDINARY);
  ASSERT_NE(region, nullptr) << "a placed label is clickable";
  EXPECT_EQ(regions.Find(250.0, CcursorPick::X_VALUE, TRACE_ORDINARY) == nullptr, false);
  EXPECT_EQ(regions.Find(200.0, CcursorPick::X_VALUE, TRACE_ORDINARY), nullptr);
}

TEST(CpeaksTraceApexLabels, ALabelTheTestDrawCouldNotPlaceGetsNoCompositions) {
  // Two apexes 20 pixels apart at one height: both have room over the
  // sticks, but their labels overlap and may not move (offset factor 0).
  const auto r = PeakRecords({{181.0707, 30.0}, {191.0, 30.0}});
  CIsotopeList isotopes;
  isotopes.COMP_SetMassTolerance(CMassTol(50.0, kMassUnitMmu));
  LabelledSpectrum s(r, nullptr, 0, &isotopes);
  s.spec.SetLabelling(1, 4, 0, 0, 0, 0, 0.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 0);
  s.spec.SetElemCompLabelling(1, 0, 1, 0, 1, 1);
  const auto texts = s.Draw();
  int rdbe = 0;
  for (const auto& t : texts) rdbe += t.find(L" RDBE") != std::wstring::npos;
  EXPECT_EQ(rdbe, 1);
  EXPECT_EQ(Has(texts, L"181.0707"), !Has(texts, L"191.0000")) << "only one of the two labels";
}

TEST(CpeaksTraceApexLabels, OnlyTheWidthOptionStillLabelsTheStreamAndDetectedLabelsDecide) {
  const auto r = PeakRecords({{200.0, 30.0}});
  LabelPeak stream[] = {LabelPeak{200.0, 30.0f, 250000.0f, 1.0f, 2.0f, 0, 0}};
  LabelledSpectrum s(r, stream, 1);
  s.spec.SetLabelling(0, 2, 0, 0, 0, 0, 2.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 1);
  EXPECT_EQ(s.Draw(), std::vector<std::wstring>{L"W=0.800mmu"});

  LabelledSpectrum t(r, stream, 1);
  t.spec.SetLabelling(0, 2, 0, 0, 0, 0, 2.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 1);
  CtextLabel detected;
  CString name(L"peak");
  detected.Add(&name, 1, 0, 0, 1.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignCentre, 0, 0, 0,
               150.0, 10.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
  t.spec.SetDetectedAnnotation(&detected, 0);
  EXPECT_FALSE(Has(t.Draw(), L"W=")) << "detected labels with mode 0 turn the apex labels off";
}
