#include "charts/CDeltaSpecGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Ccollision.h"
#include "engine/CtextLabel.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"

namespace {

// A font of height -14 measures 10 x 14 per character on a recording
// context, so that a graph over (0, 0, 500, 400) has its vertical axis from
// y0 = 28 to y1 = 316 at x 50, the mass axis at y 344 from x0 = 60 to
// x1 = 460, and the zero line at ym = 172.
constexpr int kY0 = 28, kY1 = 316, kAx = 50, kX0 = 60, kX1 = 460, kYm = 172;

class DeltaGraph : public ::testing::Test {
protected:
  DeltaGraph() : font(TestFont(-14)), dc(font) {
    graph.SetFontAttributes(&font);
    graph.SetRect(RECT{0, 0, 500, 400});
  }

  // The sticks: vertical lines that start on the zero line.
  std::vector<recorded::Segment> Sticks() const {
    std::vector<recorded::Segment> sticks;
    for (const auto& s : recorded::Segments(dc))
      if (s.y1 == kYm && s.x1 == s.x2) sticks.push_back(s);
    return sticks;
  }
  // Texts written over the plot, right of the vertical axis and above the
  // zero line: the mass labels.
  std::vector<std::wstring> MassLabels() const {
    std::vector<std::wstring> texts;
    for (const auto& t : recorded::Texts(dc))
      if (t.x > kAx && t.y < kYm) texts.push_back(t.text);
    return texts;
  }
  bool Wrote(const wchar_t* text) const {
    const auto texts = recorded::Texts(dc);
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
  }

  CfontAttributes font;
  RecordingWithFont dc;
  CDeltaSpecGraph graph;
};

TEST_F(DeltaGraph, DrawsAxesZeroLineAndSignedSticks) {
  int values[] = {-50, 20, 0};
  graph.SetMassRange(100, 102);
  graph.SetData(values, 3);
  graph.Draw(&dc);

  EXPECT_FALSE(graph.IsMaxIntensitySet());
  EXPECT_EQ(graph.GetMaxIntensity(), 50);  // the largest magnitude, kept
  const auto segments = recorded::Segments(dc);
  EXPECT_NE(std::find(segments.begin(), segments.end(), recorded::Segment{kAx, kYm, kX1, kYm}), segments.end())
      << "zero line";
  EXPECT_NE(std::find(segments.begin(), segments.end(), recorded::Segment{kAx, kY1, kAx, kY0}), segments.end())
      << "vertical axis";
  // -50 reaches the bottom of the axis (-100); 20 rises to 40 on its scale:
  // ky = 144 / 50, 20 x 2.88 = 57.6 truncated.
  EXPECT_EQ(Sticks(), (std::vector<recorded::Segment>{
                          {kX0, kYm, kX0, kY1}, {kX0 + 200, kYm, kX0 + 200, kYm - 57}, {kX1, kYm, kX1, kYm}}));
  EXPECT_TRUE(Wrote(L"m/z"));
  EXPECT_TRUE(Wrote(L"Relative Abundance"));
  EXPECT_EQ(MassLabels(), std::vector<std::wstring>{L"101"}) << "negative values get no label";
}

TEST_F(DeltaGraph, GivenMaximumHoldsForEveryDrawing) {
  int values[] = {0, 25, -10};
  graph.SetMassRange(10, 12);
  graph.SetData(values, 3);
  graph.SetMaxIntensity(100);
  graph.Draw(&dc);
  EXPECT_EQ(graph.GetMaxIntensity(), 100);
  // kx = 400 / 2; ky = 144 / 100.
  EXPECT_EQ(Sticks(), (std::vector<recorded::Segment>{
                          {kX0, kYm, kX0, kYm}, {kX0 + 200, kYm, kX0 + 200, kYm - 36}, {kX1, kYm, kX1, kYm + 14}}));
  EXPECT_EQ(MassLabels(), std::vector<std::wstring>{L"11"}) << "zero and negative values get no label";
}

TEST_F(DeltaGraph, WithoutAMassSpanEveryStickStandsAtTheStart) {
  int values[] = {10, 20, 30};
  for (const auto& [low, high] : {std::pair{200, 200}, std::pair{200, 150}}) {
    graph.SetMassRange(low, high);
    graph.SetData(values, 3);
    graph.Draw(&dc);
  }
  for (const auto& s : Sticks()) EXPECT_EQ(s.x1, kX0);
  EXPECT_EQ(Sticks().size(), 6u);
}

TEST_F(DeltaGraph, NothingIsDrawnWithoutValues) {
  graph.SetMassRange(100, 200);
  graph.SetData(nullptr, 0);
  graph.Draw(&dc);
  EXPECT_TRUE(recorded::Segments(dc).empty());
  EXPECT_TRUE(recorded::Texts(dc).empty());
}

TEST_F(DeltaGraph, AllZeroValuesDrawFlatSticks) {
  int values[] = {0, 0};
  graph.SetMassRange(1, 2);
  graph.SetData(values, 2);
  graph.Draw(&dc);
  EXPECT_EQ(graph.GetMaxIntensity(), 0);
  for (const auto& s : Sticks()) EXPECT_EQ(s.y2, kYm);
  EXPECT_EQ(Sticks().size(), 2u);
}

TEST_F(DeltaGraph, InitialLabelWidthIsOneDigit) {
  wchar_t buffer[8] = {};
  int limit = 0;
  EXPECT_EQ(graph.InitialLabelWidth(&dc, buffer, &limit), 10);
  EXPECT_EQ(limit, 10);
  EXPECT_STREQ(buffer, L"2");
}

// A label of mass m is w wide: one digit plus one character width for each
// further digit; it is dropped when a taller stick meets both halves of it.
TEST_F(DeltaGraph, LabelRoomGrowsWithTheDigitsOfTheMass) {
  struct Case {
    int mass;
    int half;  // w / 2
  };
  const CSize charSize(10, 14);
  for (const Case c : {Case{5, 5}, Case{50, 10}, Case{500, 15}}) {
    const int x = 200, y = 100;
    for (const int reach : {c.half, c.half + 1}) {
      Ccollision skyline(150, 250, kYm);
      skyline.TraceHeight(x, y + 1);          // the candidate's own stick
      skyline.TraceHeight(x - reach, y - 5);  // taller sticks either side
      skyline.TraceHeight(x + reach, y - 5);
      CtextLabel labels;
      CDeltaSpecGraph::peaklabel candidate{40, c.mass, x, y};
      graph.MakeApexLabelList(&dc, labels, &candidate, &candidate + 1, charSize, skyline);
      EXPECT_EQ(labels.Labels().size(), reach == c.half ? 0u : 1u) << "mass " << c.mass << " reach " << reach;
    }
  }
}

TEST_F(DeltaGraph, LabelMetOnOneSideIsLeftToTheList) {
  Ccollision skyline(150, 250, kYm);
  skyline.TraceHeight(205, 50);  // taller stick under the right half only
  CtextLabel labels;
  CDeltaSpecGraph::peaklabel candidates[] = {{40, 7, 200, 100}, {90, 8, 230, 60}};
  graph.MakeApexLabelList(&dc, labels, candidates, candidates + 2, CSize(10, 14), skyline);
  ASSERT_EQ(labels.Labels().size(), 2u);
  const CtextLabel::Label& top = labels.Labels()[0];  // higher intensity first
  EXPECT_EQ(top.lines, std::vector<CString>{CString(L"8")});
  EXPECT_DOUBLE_EQ(top.priority, 90.0);
  EXPECT_EQ(top.px, 230);
  EXPECT_EQ(top.py, 60);
  EXPECT_EQ(top.xAnchor, CtextLabel::xCentre);
  EXPECT_EQ(top.yAnchor, CtextLabel::yBottom);
  EXPECT_EQ(top.align, CtextLabel::alignCentre);
  EXPECT_EQ(top.justAboveGraph, 1);
  EXPECT_EQ(top.pointer, 0);
}

}  // namespace
