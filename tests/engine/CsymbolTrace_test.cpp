/*
 * Checks a trace that draws a symbol at each record and finds the record under a point. Place maps
 * a record to pixel x and 100 - intensity, so drawing and hit testing can be compared by hand.
 * Both depend on the context's resolution, which sets the symbol size.
 */
#include "engine/CsymbolTrace.h"

#include <gtest/gtest.h>

#include "engine/Camplify.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/PeakTraceFixture.h"
#include "support/RecordedCalls.h"

namespace {

// Symbols of 0.0834 inch, 8 pixels at 96 dpi, on a 100 x 100 plot with one
// unit a pixel.
void Place(CsymbolTrace& t, const std::vector<_vx_data_peak>& r) {
  t.SetPeaks(r.data(), static_cast<int>(r.size()), nullptr, 0, nullptr);
  t.SetRect(RECT{0, 0, 100, 100});
  t.SetRange(0.0, 100.0, 0.0, 0.0);
  t.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
}

}  // namespace

TEST(CsymbolTrace, HitTestCoversTheSquareWithoutItsRightAndBottomEdges) {
  const auto r = PeakRecords({{20.0, 10.0}, {50.0, 50.0}});
  CsymbolTrace t;
  Place(t, r);
  CMetaFileDC dc;
  dc.Create();
  struct Case {
    int x, y;
    int hit;
  };
  // An 8 pixel square centred on 50 starts at 50 - 4 = 46 and ends before 54.
  const Case cases[] = {
      {50, 50, 1}, {46, 46, 1}, {53, 53, 1},  // the square runs from 46 to 53
      {54, 50, 0}, {50, 54, 0}, {45, 50, 0}, {50, 45, 0}, {80, 80, 0},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that a miss writes 0 to both outputs and does not leave them alone.
    double x = -1.0, y = -1.0;
    EXPECT_EQ(t.HitTestSymbols(&dc, CPoint(c.x, c.y), 0.0, 100.0, x, y), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(x, c.hit ? 50.0 : 0.0);
    EXPECT_EQ(y, c.hit ? 50.0 : 0.0);
  }
  t.SetRange(60.0, 60.0, 0.0, 0.0);
  double x = 0.0, y = 0.0;
  EXPECT_EQ(t.HitTestSymbols(&dc, CPoint(50, 50), 0.0, 100.0, x, y), 0) << "an empty window";
}

TEST(CsymbolTrace, AmplifiedSymbolsAnswerTheirOwnIntensity) {
  const auto r = PeakRecords({{50.0, 20.0}});
  Camplify amplifier;
  amplifier.Add(2.0, 40.0, 60.0);
  CsymbolTrace t;
  Place(t, r);
  t.SetAmplifier(&amplifier);
  CMetaFileDC dc;
  dc.Create();
  double x = 0.0, y = 0.0;
  // The hit is tested where the symbol appears, at 100 - 40 = 60, but the record's own 20 is
  // returned.
  EXPECT_EQ(t.HitTestSymbols(&dc, CPoint(50, 60), 0.0, 100.0, x, y), 1) << "drawn at 40, twice 20";
  EXPECT_EQ(y, 20.0);
}

TEST(CsymbolTrace, DrawsOnlyTheSymbolsInsideThePlotInItsColour) {
  const auto r = PeakRecords({{20.0, 10.0}, {50.0, 150.0}, {70.0, 30.0}});
  CsymbolTrace t;
  Place(t, r);
  t.SetSymbol(Csymbol::plus);
  t.SetColor(RGB(0, 128, 0));
  CMetaFileDC dc;
  dc.Create();
  t.Draw(&dc);
  const auto strokes = PenStrokes(dc);
  ASSERT_EQ(strokes.size(), 4u) << "two plus signs; 150 lies above the plot";
  // The centre is (20, 90). The stroke runs from 20 - 4 to one past 20 + 4, because LineTo leaves
  // out its end pixel.
  EXPECT_EQ(strokes[0], (PenStroke{16, 90, 25, 90, RGB(0, 128, 0)}));
  EXPECT_EQ(t.GetXType(), CURSOR_TIME);
}
