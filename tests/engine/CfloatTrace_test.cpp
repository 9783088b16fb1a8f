#include "engine/CfloatTrace.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Camplify.h"
#include "engine/CtextLabel.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"
#include "support/TestTraces.h"

namespace {

// Four points at x = 0..3 drawn over x 0..3 into (10, 10, 40, 110): 10
// pixels per x unit, 1 pixel per intensity unit over 0..100.
class FloatTraceDraw : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dc.Create());
    trace.SetData(data.data(), static_cast<int>(data.size()));
    trace.SetIndexToData(&index);
    trace.SetIndexRange(0, 3);
    trace.SetRange(0.0, 3.0, 0.0, 0.0);
    trace.SetRect(RECT{10, 10, 40, 110});
    trace.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
  }

  std::vector<POINT> Polyline() {
    const auto lines = recorded::Of(dc, gdi::RecordOp::Polyline);
    return lines.size() == 1 ? lines[0]->points : std::vector<POINT>{};
  }

  std::vector<float> data{0.0f, 50.0f, 100.0f, 25.0f};
  LinearIndex index{0.0, 1.0, 4};
  CfloatTrace trace;
  CMetaFileDC dc;
};

std::vector<std::pair<int, int>> Pairs(const std::vector<POINT>& points) {
  std::vector<std::pair<int, int>> out;
  for (const POINT& p : points) out.emplace_back(p.x, p.y);
  return out;
}

using P = std::vector<std::pair<int, int>>;

}  // namespace

TEST_F(FloatTraceDraw, OnePolylineThroughTheWindow) {
  trace.Draw(&dc);
  EXPECT_EQ(Pairs(Polyline()), (P{{10, 110}, {20, 60}, {30, 10}, {40, 85}}));
  EXPECT_EQ(trace.Points(), nullptr);  // the tables live only during the draw
}

TEST_F(FloatTraceDraw, PixelsAreClampedToTheRectangleAndOffsetByTheLowEnd) {
  trace.SetScalingMode(Ctrace::FixedRange, 20.0, 70.0);  // 2 pixels per unit
  trace.Draw(&dc);
  EXPECT_EQ(Pairs(Polyline()), (P{{10, 110}, {20, 50}, {30, 10}, {40, 100}}));
}

TEST_F(FloatTraceDraw, AmplifiedRangesMultiplyTheirPoints) {
  Camplify amplifier;
  trace.SetAmplifier(&amplifier);
  trace.Draw(&dc);  // no range yet: the raw data
  EXPECT_EQ(Pairs(Polyline()), (P{{10, 110}, {20, 60}, {30, 10}, {40, 85}}));

  CMetaFileDC second;
  ASSERT_TRUE(second.Create());
  amplifier.Add(3.0, 2.5, 3.0);
  trace.Draw(&second);
  const auto lines = recorded::Of(second, gdi::RecordOp::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Pairs(lines[0]->points), (P{{10, 110}, {20, 60}, {30, 10}, {40, 35}}));
}

TEST_F(FloatTraceDraw, WindowsThatCannotBeDrawnDrawNothing) {
  struct Case {
    const char* what;
    int first, last;
    double x0, x1;
    bool withIndex;
  };
  const Case cases[] = {
      {"empty window", 2, 1, 0.0, 3.0, true},
      {"a single point", 2, 2, 0.0, 3.0, true},
      {"x range of zero width", 0, 3, 2.0, 2.0, true},
      {"no index converter", 0, 3, 0.0, 3.0, false},
      {"window beyond the data", 2, 7, 0.0, 3.0, true},
      {"window before the data", -3, 1, 0.0, 3.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMetaFileDC recording;
    ASSERT_TRUE(recording.Create());
    trace.SetIndexRange(c.first, c.last);
    trace.SetRange(c.x0, c.x1, 0.0, 0.0);
    trace.SetIndexToData(c.withIndex ? &index : nullptr);
    trace.Draw(&recording);
    EXPECT_TRUE(recording.Records().empty());
    EXPECT_EQ(index.outside, 0);
  }
}

TEST_F(FloatTraceDraw, MaximaFollowTheBaseModeAndTheirCaches) {
  trace.SetIndexRange(0, 1);
  EXPECT_EQ(trace.GetMaxYData(), 50.0);
  EXPECT_EQ(trace.GetMinYData(), 0.0);
  trace.SetBaseMode(Ctrace::WholeTrace);
  EXPECT_EQ(trace.GetMaxYData(), 100.0);
  data[2] = 400.0f;  // the caches hold until the data are set again
  EXPECT_EQ(trace.GetMaxYData(), 100.0);
  trace.SetData(data.data(), 4);
  EXPECT_EQ(trace.GetMaxYData(), 400.0);
  trace.SetBaseMode(Ctrace::DisplayedWindow);
  trace.SetIndexRange(3, 2);
  EXPECT_EQ(trace.GetMaxYData(), 0.0);
  EXPECT_EQ(trace.GetMinYData(), 1e30);
}

TEST_F(FloatTraceDraw, AnnotationsArePlacedAtTheirPoints) {
  CtextLabel labels;
  CString line(L"apex");
  labels.Add(&line, 1, 0, 0, 1.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignCentre, 0, 0, 0, 1.0,
             50.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
  CfontAttributes font = TestFont(-10);
  RecordingWithFont recording(font);
  trace.SetFontAttributes(&font);
  trace.SetAnnotation(&labels);
  trace.SetLabelRect(RECT{0, 0, 60, 120});
  trace.Draw(&recording);
  ASSERT_EQ(labels.Labels().size(), 1u);
  EXPECT_EQ(labels.Labels()[0].px, 20);
  EXPECT_EQ(labels.Labels()[0].py, 60);
  const auto texts = recorded::Texts(recording);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, L"apex");
}

TEST_F(FloatTraceDraw, TheHostCanFillThePointsItself) {
  trace.CreateTables();
  trace.FillXPoints();
  trace.FillYPoints();  // no zero offset and no clamp at the bottom
  const CPoint* points = trace.Points();
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points[1], CPoint(20, 60));
  EXPECT_EQ(points[2], CPoint(30, 10));
  trace.DeleteTables();
  EXPECT_EQ(trace.Points(), nullptr);
}
