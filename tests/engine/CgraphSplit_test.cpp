#include "engine/CgraphSplit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CfloatTrace.h"
#include "engine/Cgraph.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/TestTraces.h"

namespace {

// A graph that records, per draw, its rectangle, x range and axis names, and
// the scaling of its first trace.
class ProbeGraph : public Cgraph {
public:
  struct Strip {
    RECT rect;
    double x0, x1;
    std::wstring xName, yName;
    bool yNamed;
    Ctrace::NormalMode mode;
    double low, high, base;
  };
  using Cgraph::Cgraph;
  using Cgraph::Draw;
  void Draw(CDC*) override {
    Strip s{};
    s.rect = m_rect;
    GetXRange(&s.x0, &s.x1);
    s.xName = XAxisNamePointer() ? XAxisNamePointer() : L"";
    s.yNamed = YAxisNamePointer(0) != nullptr;
    s.yName = s.yNamed ? YAxisNamePointer(0) : L"";
    Ctrace* trace = GetTrace()[0];
    trace->GetScalingMode(&s.mode, nullptr, &s.low, &s.high, nullptr, nullptr);
    s.base = trace->GetBase();
    strips.push_back(s);
  }
  std::vector<Strip> strips;
};

// A float trace rising from 0 to 100 over x 0..10.
struct Rising {
  Rising() {
    for (int i = 0; i <= 100; ++i) data.push_back(static_cast<float>(i));
    trace.SetData(data.data(), 101);
    trace.SetIndexToData(&index);
  }
  std::vector<float> data;
  LinearIndex index{0.0, 0.1, 101};
  CfloatTrace trace;
};

}  // namespace

TEST(CgraphSplit, FourStripsOnAHundredAndOnePixels) {
  StubTrace trace;
  Ctrace* one[] = {&trace};
  ProbeGraph graph(one, 1);
  graph.SetXAxisName(L"Time");
  graph.SetYAxisName(0, L"Counts");
  graph.SetXRange(0.0, 10.0, 0.0, 0.0);
  CgraphSplit split(&graph, 4, 0, 1);
  split.SetRect(RECT{0, 0, 300, 101});
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  split.Draw(&dc);

  ASSERT_EQ(graph.strips.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const ProbeGraph::Strip& s = graph.strips[static_cast<size_t>(k)];
    // The first slice at the top; the top pixel row stays blank.
    EXPECT_EQ(s.rect.top, 1 + 25 * k);
    EXPECT_EQ(s.rect.bottom, 26 + 25 * k);
    EXPECT_DOUBLE_EQ(s.x0, 2.5 * k);
    EXPECT_DOUBLE_EQ(s.x1, 2.5 * (k + 1));
    EXPECT_EQ(s.xName, L"Time");
    EXPECT_TRUE(s.yNamed);
    EXPECT_EQ(s.yName, k == 2 ? L"Counts" : L"");
  }
  double x0 = 0, x1 = 0;
  graph.GetXRange(&x0, &x1);
  EXPECT_EQ(x1, 10.0);
  EXPECT_EQ(graph.GetYAxisName(0), CString(L"Counts"));
  EXPECT_EQ(trace.xHigh, 10.0);
}

TEST(CgraphSplit, NoMoreStripsThanPixelRows) {
  // Asked for 100,000 strips on 50 rows: one strip per row, the last at the
  // bottom; a rectangle of no height draws the graph once.
  StubTrace trace;
  Ctrace* one[] = {&trace};
  ProbeGraph graph(one, 1);
  graph.SetXRange(0.0, 10.0, 0.0, 0.0);
  CgraphSplit split(&graph, 100000, 0, 1);
  split.SetRect(RECT{0, 0, 300, 50});
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  split.Draw(&dc);
  ASSERT_EQ(graph.strips.size(), 50u);
  EXPECT_EQ(graph.strips.back().rect.top, 49);
  EXPECT_EQ(graph.strips.back().rect.bottom, 50);
  EXPECT_DOUBLE_EQ(graph.strips.back().x0, 9.8);
  graph.strips.clear();
  split.SetRect(RECT{0, 10, 300, 10});
  split.Draw(&dc);
  EXPECT_EQ(graph.strips.size(), 1u);
}

TEST(CgraphSplit, StackedUpTheFirstSliceIsAtTheBottom) {
  StubTrace trace;
  Ctrace* one[] = {&trace};
  ProbeGraph graph(one, 1);
  graph.SetXRange(0.0, 10.0, 0.0, 0.0);
  CgraphSplit split(&graph, 2, 1, 1);
  split.SetRect(RECT{0, 0, 300, 100});
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  split.Draw(&dc);
  ASSERT_EQ(graph.strips.size(), 2u);
  EXPECT_EQ(graph.strips[0].rect.bottom, 100);
  EXPECT_EQ(graph.strips[1].rect.bottom, 50);
  EXPECT_FALSE(graph.strips[0].yNamed);  // no name given, none drawn
}

TEST(CgraphSplit, StripsShareTheWholeBaseAndOptionallyOneScale) {
  for (int same : {1, 0}) {
    SCOPED_TRACE(same);
    Rising rising;
    Ctrace* one[] = {&rising.trace};
    ProbeGraph graph(one, 1);
    graph.SetIndexToData(&rising.index);
    graph.SetXRange(0.0, 10.0, 0.0, 0.0);
    CgraphSplit split(&graph, 2, 0, same);
    split.SetRect(RECT{0, 0, 300, 200});
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    split.Draw(&dc);
    ASSERT_EQ(graph.strips.size(), 2u);
    for (const ProbeGraph::Strip& s : graph.strips) {
      EXPECT_EQ(s.mode, Ctrace::FixedRange);
      EXPECT_EQ(s.base, 100.0);  // the whole trace's
    }
    // Each slice scaled by itself: 0..50 on the first half, 0..100 on the second.
    EXPECT_DOUBLE_EQ(graph.strips[0].high, same ? 100.0 : 50.0);
    EXPECT_DOUBLE_EQ(graph.strips[1].high, 100.0);
    // Afterwards the trace is as before: percent of a base that follows the data.
    Ctrace::NormalMode mode = Ctrace::FixedRange;
    double percentHigh = 0;
    rising.trace.GetScalingMode(&mode, nullptr, nullptr, nullptr, nullptr, &percentHigh);
    EXPECT_EQ(mode, Ctrace::PercentOfBase);
    EXPECT_EQ(percentHigh, 100.0);
    rising.trace.SetIndexRange(0, 10);
    EXPECT_EQ(rising.trace.GetBase(), 10.0);
  }
}

TEST(CgraphSplit, OneStripDrawsTheGraphOverTheWholeRectangle) {
  StubTrace trace;
  Ctrace* one[] = {&trace};
  ProbeGraph graph(one, 1);
  CgraphSplit split(&graph, 0, 0, 1);
  EXPECT_EQ(split.GetSplits(), 1);
  split.SetRect(RECT{5, 6, 70, 80});
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  split.Draw(&dc);
  ASSERT_EQ(graph.strips.size(), 1u);
  EXPECT_EQ(graph.strips[0].rect.top, 6);
  EXPECT_EQ(graph.strips[0].rect.bottom, 80);
}
