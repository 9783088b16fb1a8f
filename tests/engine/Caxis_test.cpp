/*
 * Checks the step table and the axis drawn with it. A Caxis gets its end points and data range in
 * the constructor and its font before Draw; Draw chooses the label step from the room available
 * and leaves first tick, step and longest label behind for the getters. The tests read those back
 * and compare the recorded lines and texts, with positions worked out from a character of 10 x 15
 * pixels.
 */
#include "engine/Caxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/CaxisSteps.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"

namespace {

// Axes drawn on a recording context without an attribute context, with a
// 15-pixel font (10 x 15 per character).
class CaxisDraw : public testing::Test {
protected:
  struct Result {
    double first = 0, step = 0;
    int largest = 0;
  };
  // The values are filled in by Draw, in set-up mode too, so call this after one.
  static Result Results(const Caxis& axis) {
    Result r;
    axis.GetTickMarks(&r.first, &r.step);
    r.largest = axis.GetLargestLabelLength();
    return r;
  }

  CfontAttributes font = TestFont(-15);
  RecordingWithFont dc{font};
};

}  // namespace

TEST(CaxisSteps, OneTwoFiveFromTenToTheMinusTenOn) {
  EXPECT_EQ(CaxisSteps::Step(0), 1e-10);
  // Three entries make a decade, so with 1.0 at index 30 the table runs from 1e-10 at 0 to 1e15 at
  // 30 + 3 x 15 = 75.
  EXPECT_EQ(CaxisSteps::Step(CaxisSteps::kUnit), 1.0);
  EXPECT_EQ(CaxisSteps::Step(31), 2.0);
  EXPECT_EQ(CaxisSteps::Step(32), 5.0);
  EXPECT_EQ(CaxisSteps::Step(75), 1e15);
  EXPECT_EQ(CaxisSteps::Step(76), 0.0) << "the end of the table";
  for (int i = 1; i < CaxisSteps::kCount; ++i) EXPECT_GT(CaxisSteps::Step(i), CaxisSteps::Step(i - 1)) << i;
  // Index 24 is two decades below 1.0, a step of 0.01, and needs 2 decimals; FirstIndex(6) is 30 -
  // 3 x 6 = 12, the step 1e-6.
  EXPECT_EQ(CaxisSteps::Decimals(24), 2);
  EXPECT_EQ(CaxisSteps::Decimals(33), 0);
  EXPECT_EQ(CaxisSteps::FirstIndex(6), 12);
  EXPECT_EQ(CaxisSteps::FirstIndex(0), 30);
}

TEST(Caxis, DataToPointRunsFromStartToEnd) {
  const Caxis axis(100, 400, 600, 150, 10.0, 60.0);
  EXPECT_EQ(axis.DataToPoint(10.0), CPoint(100, 400));
  EXPECT_EQ(axis.DataToPoint(60.0), CPoint(600, 150));
  EXPECT_EQ(axis.DataToPoint(35.0), CPoint(350, 275));
  // The offset from the start is truncated, not the coordinate: y moves by 0.3 x -5 = -1.5, cut to
  // -1, giving 399 where cutting 398.5 would give 398.
  EXPECT_EQ(axis.DataToPoint(10.3), CPoint(103, 399)) << "truncated toward zero";
  // A range of almost nothing (a stored window of 1e-302): a value past it
  // lies far along the axis, each coordinate saturated in its own direction.
  const Caxis tiny(100, 400, 600, 150, 0.0, 1e-302);
  EXPECT_EQ(tiny.DataToPoint(1.0), CPoint(100 + 1000000000, 400 - 1000000000));
  EXPECT_EQ(tiny.DataToPoint(-1.0), CPoint(100 - 1000000000, 400 + 1000000000));
}

TEST_F(CaxisDraw, SetUpOnlyMeasuresWhatADrawDraws) {
  struct Case {
    int x1, y1, x2, y2;
    double min, max;
    int decimals, fractional;
  };
  const Case cases[] = {
      {100, 400, 600, 400, 0, 100, 2, 1},   {50, 500, 50, 100, 0, 1000, 2, 1}, {0, 0, 300, 0, -0.37, 0.52, 6, 1},
      {0, 0, 800, 0, 1, 7, 0, 0},           {0, 300, 400, 0, 1e6, 3e6, 3, 1},  {0, 0, 40, 0, 0, 1e9, 2, 1},
  };
  for (const auto& c : cases) {
    Caxis axis(c.x1, c.y1, c.x2, c.y2, c.min, c.max, c.decimals, c.fractional);
    axis.SetFontAttributes(&font);
    // The same axis first measures, which must record nothing, and then draws into a fresh
    // recording; both passes must arrive at the same step and labels.
    axis.SetupOnlyFlag(1);
    RecordingWithFont measuring(font);
    axis.Draw(&measuring);
    const Result setUp = Results(axis);
    EXPECT_TRUE(recorded::Segments(measuring).empty());
    EXPECT_TRUE(recorded::Texts(measuring).empty());
    axis.SetupOnlyFlag(0);
    RecordingWithFont drawing(font);
    axis.Draw(&drawing);
    const Result drawn = Results(axis);
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    EXPECT_EQ(setUp.step, drawn.step);
    EXPECT_EQ(setUp.first, drawn.first);
    EXPECT_EQ(setUp.largest, drawn.largest);
    EXPECT_FALSE(recorded::Segments(drawing).empty());
  }
}

TEST_F(CaxisDraw, HorizontalAxisStepLabelsAndMinorLevels) {
  Caxis axis(100, 400, 600, 400, 0.0, 100.0, 2);
  axis.SetFontAttributes(&font);
  axis.Draw(&dc);
  // "100" is 30 wide; labels without decimals need 60; 100 / 20 = 5 labels
  // fit in 500 / 60 = 8.
  double first = -1, step = 0;
  axis.GetTickMarks(&first, &step);
  EXPECT_EQ(step, 20.0);
  EXPECT_EQ(first, 0.0);
  EXPECT_EQ(axis.GetLargestLabelLength(), 3);
  // One unit is 5 pixels, so 20 units put labels 100 pixels apart; 409 is the line at 400 plus the
  // 9-pixel major tick.
  const std::vector<recorded::Text> labels = {{100, 409, L"0"},  {200, 409, L"20"}, {300, 409, L"40"},
                                              {400, 409, L"60"}, {500, 409, L"80"}, {600, 409, L"100"}};
  EXPECT_EQ(recorded::Texts(dc), labels);
  const auto texts = recorded::Of(dc, gdi::RecordOp::TextOut);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front()->state.textAlign, TA_TOP | TA_CENTER);

  // Ticks downward from the line: majors 9 long, minors at 5 (6 long) and
  // at 1 (3 long); 0.2 would be 1 pixel apart, below the 4-pixel minimum.
  std::map<int, std::set<int>> byLength;
  for (const auto& s : recorded::Segments(dc))
    if (s.x1 == s.x2) {
      EXPECT_EQ(s.y1, 400);
      byLength[s.y2 - s.y1].insert(s.x1);
    }
  ASSERT_EQ(byLength.size(), 3u);
  EXPECT_EQ(byLength[9].size(), 6u);
  // There are 21 multiples of 5 from 0 to 100, 6 of them majors, and 101 whole values, 21 of them
  // taken by longer ticks.
  EXPECT_EQ(byLength[6].size(), 21u - 6u);
  EXPECT_EQ(byLength[3].size(), 101u - 21u);
  for (int x : byLength[6]) EXPECT_EQ(byLength[9].count(x), 0u) << x;
  for (int x : byLength[3]) EXPECT_EQ(byLength[9].count(x) + byLength[6].count(x), 0u) << x;
}

TEST_F(CaxisDraw, LabelAtTheEndPushesOutCloseLabels) {
  Caxis axis(100, 400, 600, 400, 0.0, 95.0, 2);
  axis.SetFontAttributes(&font);
  axis.SetDataRange(0.0, 95.0, 1);
  axis.Draw(&dc);
  // Labels 50 wide, step 10; the clearance is 50 x 95 / 500 = 9.5, so 90
  // lies too close to the end label.
  std::vector<std::wstring> written;
  for (const auto& t : recorded::Texts(dc)) written.push_back(t.text);
  // The end label is written first. 90 is 5 units from 95 and is dropped, while 80 is 15 away and
  // stays.
  EXPECT_EQ(written, (std::vector<std::wstring>{L"95", L"0", L"10", L"20", L"30", L"40", L"50", L"60", L"70", L"80"}));
  EXPECT_EQ(recorded::Texts(dc).front(), (recorded::Text{600, 409, L"95"}));
}

TEST_F(CaxisDraw, VerticalAxisLabelsLeftAndTheNameTurnedUp) {
  Caxis axis(50, 500, 50, 100, 0.0, 1000.0, 2);
  axis.SetFontAttributes(&font);
  axis.SetName(L"Intensity", 4.0, 1);
  axis.Draw(&dc);
  double step = 0;
  axis.GetTickMarks(nullptr, &step);
  // A step of 100 makes 10 intervals; 50 would make 20, more than the 18 rows that fit.
  EXPECT_EQ(step, 100.0) << "rows of 22 pixels: 18 fit in 400";
  const auto texts = recorded::Of(dc, gdi::RecordOp::TextOut);
  // Eleven labels from 0 to 1000, then the name as the last text.
  ASSERT_EQ(texts.size(), 12u);
  // Ticks 9 to the left; labels on their baseline, a third of a character lower.
  EXPECT_EQ(CPoint(texts[0]->points[0]), CPoint(41, 505));
  EXPECT_EQ(texts[0]->text, L"0");
  EXPECT_EQ(texts[0]->state.textAlign, TA_BASELINE | TA_RIGHT);
  const gdi::Record& name = *texts.back();
  EXPECT_EQ(name.text, L"Intensity");
  EXPECT_EQ(CPoint(name.points[0]), CPoint(10, 300)) << "4 character widths left of the middle";
  EXPECT_EQ(name.state.textAlign, TA_BOTTOM | TA_CENTER);
  // lfEscapement counts tenths of a degree, so 900 is text turned up by 90 degrees.
  EXPECT_EQ(name.state.font.lfEscapement, 900);
  for (const auto& s : recorded::Segments(dc))
    if (s.y1 == s.y2) {
      EXPECT_LT(s.x2, 50) << "ticks point left";
    }
}

TEST_F(CaxisDraw, ZeroRangeDrawsTheLineAndNameOnly) {
  Caxis axis(100, 400, 600, 400, 5.0, 5.0, 2);
  axis.SetFontAttributes(&font);
  axis.SetName(L"Time", 4.0, 1);
  axis.Draw(&dc);
  double first = -1, step = -1;
  // first starts at -1, so the 0 shows that it was set even though no tick was drawn.
  axis.GetTickMarks(&first, &step);
  EXPECT_EQ(first, 0.0);
  EXPECT_EQ(axis.GetLargestLabelLength(), 0);
  EXPECT_EQ(recorded::Segments(dc), (std::vector<recorded::Segment>{{100, 400, 600, 400}}));
  // 1.75 character heights below the line.
  EXPECT_EQ(recorded::Texts(dc), (std::vector<recorded::Text>{{350, 426, L"Time"}}));
}

TEST_F(CaxisDraw, WholeNumberDataKeepMinorStepsAtOneOrMore) {
  // One unit is 40 pixels here, so minors at 0.5 would be 20 pixels apart and pass the 4-pixel
  // minimum. It is the whole-number setting that stops them.
  Caxis axis(0, 0, 800, 0, 0.0, 20.0, 0, 0);
  axis.SetFontAttributes(&font);
  axis.Draw(&dc);
  double step = 0;
  axis.GetTickMarks(nullptr, &step);
  ASSERT_EQ(step, 2.0);
  std::set<int> minors;
  for (const auto& s : recorded::Segments(dc))
    if (s.x1 == s.x2 && s.y2 - s.y1 < 9) minors.insert(s.x1);
  EXPECT_EQ(minors.size(), 10u) << "one tick at every odd value, none at 0.5 steps";
}
