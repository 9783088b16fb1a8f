/*
 * These tests draw labelled peak spectra and check the apex labels: their text, their order, their
 * place and which ones are left out. Most use a fixture that joins a spectrum to a skyline, clash
 * boxes and a font, draws it into a metafile and returns the recorded texts. The last one draws on
 * a raster instead and compares pictures with and without labels, so that it can test the clash
 * boxes against real pixels.
 */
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
  // The spectrum is declared last because it is given the addresses of the skyline, the boxes and
  // the font. Members are destroyed in reverse order, so these outlive it.
  Cspec spec;

  // The spectrum gets a pointer to the caller's records, and the tests keep that vector alive
  // until after the draw.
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

  // The font has to be in the metafile before the spectrum draws. The former one is selected again
  // before the local font is destroyed, so that the context does not keep a dead object. The texts
  // come back in the order they were drawn.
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
  // The stream holds only the peak at 200, so the record at 150 gets no label. The expected width
  // follows from mass over resolution: 200 / 250000 = 0.0008, or 0.8 mmu.
  LabelPeak stream[] = {LabelPeak{200.0, 30.0f, 250000.0f, 1.0f, 2.0f, 0, kLabelSaturated | kLabelException}};
  LabelledSpectrum s(r, stream, 1);
  s.spec.SetLabelling(1, 2, 0, 0, 0, 1, 2.0, 0, 0, 0.0, 4, 0, 1, 0, 1, 1);
  const auto texts = s.Draw();
  const std::vector<std::wstring> expected = {L"200.00", L"SE", L"R=250000", L"W=0.800mmu", L"z=?"};
  EXPECT_EQ(texts, expected);
}

// A profile peak at the very start of the data, its records all in the
// first pixel column: its stream label stands at its apex, not at the
// baseline.
TEST(CpeaksTraceApexLabels, AStreamLabelOfAPeakWhereTheDataBeginStandsAtItsApex) {
  // The plot has 2 pixels per mass unit, so the 0.04 between the first five records is less than a
  // tenth of a pixel and they share one column.
  const auto r = PeakRecords({{150.00, 1.0}, {150.01, 40.0}, {150.02, 80.0}, {150.03, 40.0}, {150.04, 1.0},
                              {250.00, 1.0}, {260.00, 1.0}});
  LabelPeak stream[] = {LabelPeak{150.02, 80.0f, 30000.0f, 1.0f, 2.0f, 0, 0}};
  LabelledSpectrum s(r, stream, 1);
  s.spec.SetStyle(Cspec::Profile);
  s.spec.SetLabelling(1, 1, 0, 0, 0, 0, 2.0, 0, 0, 0.0, 0, 0, 0, 0, 0, 0);
  s.Draw();
  const auto texts = recorded::Texts(s.dc);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"150.0");
  // The apex at 80 % lies at y 320 - 0.8 x 300 = 80; the label's baseline
  // just above it, not down by the plot's bottom.
  EXPECT_LT(texts[0].y, 80);
  // The label may stand at most 30 pixels above the apex, so a label pushed far up fails as well.
  EXPECT_GT(texts[0].y, 50);
}

TEST(CpeaksTraceApexLabels, CompositionsInTwoPassesWithRegionsForThePlacedLabels) {
  const auto r = PeakRecords({{181.0707, 30.0}, {250.0, 20.0}});
  CIsotopeList isotopes;
  isotopes.COMP_SetMassTolerance(CMassTol(50.0, kMassUnitMmu));
  LabelledSpectrum s(r, nullptr, 0, &isotopes);
  CcursorInput regions;
  s.spec.SetLabelRegions(&regions);
  s.spec.SetLabelling(1, 4, 0, 0, 0, 0, 2.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 0);
  // The first argument asks for two compositions per label, which makes four RDBE texts on two
  // labels.
  s.spec.SetElemCompLabelling(2, 0, 1, 0, 1, 1);
  const auto texts = s.Draw();
  int rdbe = 0;
  for (const auto& t : texts) rdbe += t.find(L" RDBE") != std::wstring::npos;
  EXPECT_EQ(rdbe, 4) << "two compositions on each of the two labels";
  EXPECT_TRUE(Has(texts, L"181.0707"));
  // For C6 H13 O6 the value is 6 - 13 / 2 + 1 = 0.5.
  EXPECT_TRUE(Has(texts, L"0.5 RDBE")) << "C6 H13 O6 first";
  const CcursorRegion* region = regions.Find(181.0707, CcursorPick::X_VALUE, TRACE_ORDINARY);
  ASSERT_NE(region, nullptr) << "a placed label is clickable";
  EXPECT_EQ(regions.Find(250.0, CcursorPick::X_VALUE, TRACE_ORDINARY) == nullptr, false);
  // No peak lies at 200, so a region there would mean that the lookup matches too widely.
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
  // One composition is asked for per label. A count of 2 would mean that the label without a place
  // still got its own.
  EXPECT_EQ(rdbe, 1);
  // The two sides are equal only if exactly one of the masses appears; both or neither fails.
  EXPECT_EQ(Has(texts, L"181.0707"), !Has(texts, L"191.0000")) << "only one of the two labels";
}

TEST(CpeaksTraceApexLabels, OnlyTheWidthOptionStillLabelsTheStreamAndDetectedLabelsDecide) {
  const auto r = PeakRecords({{200.0, 30.0}});
  LabelPeak stream[] = {LabelPeak{200.0, 30.0f, 250000.0f, 1.0f, 2.0f, 0, 0}};
  LabelledSpectrum s(r, stream, 1);
  // The label mode is 0 and only the last option is on, so the width is the whole text and no mass
  // stands above it.
  s.spec.SetLabelling(0, 2, 0, 0, 0, 0, 2.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 1);
  EXPECT_EQ(s.Draw(), std::vector<std::wstring>{L"W=0.800mmu"});

  // A second spectrum is needed because the first one's metafile already holds a W= text.
  LabelledSpectrum t(r, stream, 1);
  t.spec.SetLabelling(0, 2, 0, 0, 0, 0, 2.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 1);
  CtextLabel detected;
  CString name(L"peak");
  detected.Add(&name, 1, 0, 0, 1.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignCentre, 0, 0, 0,
               150.0, 10.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
  t.spec.SetDetectedAnnotation(&detected, 0);
  EXPECT_FALSE(Has(t.Draw(), L"W=")) << "detected labels with mode 0 turn the apex labels off";
}

// The composition labels of a crowded centroid spectrum, drawn on the
// screen: no two labels' boxes overlap, and every pixel the labels add lies
// in a box, so the boxes are the text as drawn (subscripts included).
TEST(CpeaksTraceApexLabels, CompositionLabelBoxesHoldTheirTextAndDoNotOverlap) {
  const struct {
    double mass, intensity;
  } centroids[] = {{138.0662, 22.0}, {163.0601, 15.0}, {181.0707, 100.0}, {195.0877, 64.0},
                   {203.0526, 38.0}, {219.0266, 12.0}, {231.0975, 27.0}};
  std::vector<_vx_data_peak> records;
  // In a record the intensity comes before the mass, the reverse of the table above.
  for (const auto& c : centroids) records.push_back(_vx_data_peak{c.intensity, c.mass, 0.0f, 0, 0, {}});
  CIsotopeList isotopes;
  isotopes.COMP_SetMassTolerance(CMassTol(5.0, kMassUnitMmu));
  CfontAttributes font = TestFont(-12);
  // Draws the spectrum with or without labels; answers the placed boxes.
  auto draw = [&](CRasterDC& dc, bool labels) {
    // Each call starts with an empty skyline and no boxes, so the plain picture cannot influence
    // where the labels go in the other. The three numbers are the plot's left, right and bottom.
    Ccollision skyline(60, 760, 560);
    Cclashbox boxes;
    Cspec spec;
    const RECT plot{60, 60, 760, 560};
    spec.SetPeaks(records.data(), static_cast<int>(records.size()), nullptr, 0, &isotopes);
    spec.SetRect(plot);
    spec.SetLabelRect(plot);
    spec.SetRange(120.0, 250.0, 0.0, 0.0);
    // The scale ends at 180 per cent of the base peak, so the tallest stick takes about 278 of the
    // 500 pixels and the labels have room above it.
    spec.SetScalingMode(Ctrace::PercentOfBase, 0.0, 180.0);
    spec.SetFontAttributes(&font);
    spec.SetCollision(&skyline);
    spec.SetClashbox(&boxes);
    spec.SetLabelling(labels ? 1 : 0, 4, 0, 0, 0, 1, 2.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 0);
    spec.SetElemCompLabelling(labels ? 2 : 0, 0, 1, 1, 1, 1);
    CFont f;
    CFont* old = font.Create(f, &dc);
    spec.Draw(&dc);
    if (old) dc.SelectObject(old);
    std::vector<std::pair<RECT, const void*>> placed;
    // The rectangles are copied because the boxes end with this call. The data pointers serve
    // afterwards only to tell whether two boxes belong to the same label.
    for (Cclashbox::Box* b = boxes.FirstBox(); b; b = b->next)
      placed.push_back({RECT{b->left, b->top, b->right, b->bottom}, b->data});
    return placed;
  };
  CRasterDC sticks(800, 600), labelled(800, 600);
  // The picture without labels is the reference: sticks and axes cancel out, and each differing
  // pixel comes from the labels.
  draw(sticks, false);
  const auto placed = draw(labelled, true);
  // With too few boxes the overlap loop below would prove little or nothing.
  ASSERT_GE(placed.size(), 6u);
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j) {
      if (placed[i].second == placed[j].second) continue;  // a label and its own leader
      const RECT &a = placed[i].first, &b = placed[j].first;
      // The comparisons are strict, so two boxes that merely share an edge do not overlap.
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << "boxes " << i << " and " << j;
    }
  int added = 0, outside = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      if (labelled.PixelAt(x, y) == sticks.PixelAt(x, y)) continue;
      ++added;
      bool inBox = false;
      for (const auto& [box, data] : placed)
        inBox = inBox || (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom);
      outside += !inBox;
    }
  // This makes sure that labels were really drawn; without any added pixels the check for pixels
  // outside would pass on its own.
  EXPECT_GT(added, 1000);
  EXPECT_EQ(outside, 0) << "label pixels outside every label box";
}
