#include "engine/C3DMap.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/Caxis.h"
#include "engine/CchroMapTrace.h"
#include "engine/CspecMapTrace.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"
#include "support/TestTraces.h"

using gdi::RecordOp;

namespace {

constexpr COLORREF kLine = RGB(128, 0, 0);
constexpr COLORREF kSolid = RGB(255, 0, 255);
constexpr COLORREF kEdge = RGB(192, 192, 192);

// Three rows of five points over x 0 to 4, each 80 pixels wide and shifted
// 5 right and 10 up from the one in front; intensities 0 to 10 fill a row's
// 40 pixels.  The middle row is all zero, the front row zero at its start.
class Map : public ::testing::Test {
protected:
  void SetUp() override {
    for (int t = 0; t < 3; ++t) {
      CchroMapTrace& row = rows[t];
      row.SetIndexToData(&index);
      row.SetData(data[t].data(), 5);
      row.SetRange(0.0, 4.0, 0.0, 0.0);
      row.SetIndexRange(0, 4);
      row.SetScalingMode(Ctrace::FixedRange, 0.0, 10.0);
      row.SetRect(RECT{10 + 5 * t, 60 - 10 * t, 90 + 5 * t, 100 - 10 * t});
      traces[t] = &row;
    }
    map.SetTraces(traces.data(), 3);
    map.SetLineColor(kLine);
    map.SetSolidColor(kSolid);
    map.SetEdgeColor(kEdge);
    ASSERT_TRUE(dc.Create());
  }
  std::vector<const gdi::Record*> Drawn(C3DMap::Style style) {
    map.SetStyle(style);
    map.Draw(&dc);
    return recorded::Of(dc, RecordOp::Polygon);
  }
  size_t Count(RecordOp op) const { return recorded::Of(dc, op).size(); }

  LinearIndex index{0.0, 1.0, 5};
  std::array<std::array<float, 5>, 3> data{{{0, 0, 4, 2, 0}, {0, 0, 0, 0, 0}, {1, 3, 5, 3, 1}}};
  std::array<CchroMapTrace, 3> rows;
  std::array<Ctrace*, 3> traces{};
  C3DMap map;
  CMetaFileDC dc;
};

}  // namespace

TEST_F(Map, DropLinesMarkTheirEndsAndMeshesJoinTheRows) {
  EXPECT_EQ(rows[0].SetXType(CURSOR_IONMAP), CURSOR_IONMAP);
  EXPECT_EQ(rows[0].GetXType(), CURSOR_IONMAP);
  EXPECT_EQ(rows[0].GetDataLength(), 5);
  EXPECT_EQ(CspecMapTrace().GetXType(), CURSOR_MASS);
  map.SetStyle(C3DMap::Lines);
  map.Draw(&dc);
  // Two points of the front row and five of the back row stand above their
  // bottoms: a line and two pixels each.
  const auto pixels = recorded::Of(dc, RecordOp::SetPixel);
  ASSERT_EQ(pixels.size(), 14u);
  EXPECT_EQ(pixels[0]->args[0], PALETTERGB(200, 200, 150));
  EXPECT_EQ(pixels[1]->args[0], PALETTERGB(0, 255, 0));
  EXPECT_EQ(pixels[1]->points[0].y, 80) << "the back row's bottom";
  EXPECT_EQ(Count(RecordOp::LineTo), 7u);

  CMetaFileDC mesh;
  ASSERT_TRUE(mesh.Create());
  map.SetStyle(C3DMap::Mesh);
  map.Draw(&mesh);
  EXPECT_EQ(recorded::Of(mesh, RecordOp::Polyline).size(), 3u);
  EXPECT_EQ(recorded::Of(mesh, RecordOp::LineTo).size(), 10u) << "five to the row behind, twice";
  EXPECT_EQ(recorded::Of(mesh, RecordOp::Polyline)[0]->state.pen.lopnColor, kLine);
}

TEST_F(Map, ColouredLinesStandOnAFloorInTheFirstShade) {
  const auto polygons = Drawn(C3DMap::ColouredLines);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0]->state.brush.lbColor, RGB(255, 255, 255));
  EXPECT_EQ(polygons[0]->state.pen.lopnStyle, static_cast<UINT>(PS_NULL));
  const auto lines = recorded::Of(dc, RecordOp::LineTo);
  ASSERT_EQ(lines.size(), 7u) << "one per non-zero intensity";
  EXPECT_NE(lines[0]->state.pen.lopnColor, lines[2]->state.pen.lopnColor) << "coloured by intensity";
}

TEST_F(Map, FilledQuadsSkipAllZeroQuadrilateralsAndFillTheFrontFace) {
  const auto polygons = Drawn(C3DMap::FilledQuads);
  // Four between the back and middle rows, three between the middle and the
  // front (the first quadrilateral is all zero), then the front face.
  ASSERT_EQ(polygons.size(), 8u);
  EXPECT_EQ(polygons[0]->state.brush.lbColor, kSolid);
  EXPECT_EQ(polygons[0]->state.pen.lopnColor, kLine);
  EXPECT_EQ(polygons[7]->points.size(), 7u);
  EXPECT_EQ(polygons[7]->state.brush.lbColor, kEdge);
  EXPECT_EQ(Count(RecordOp::Polyline), 1u) << "the back row";
}

TEST_F(Map, ShadesAreFramedInTheLineColourOnlyInTheFramedStyle) {
  map.SetFillEdges(true);
  const auto shades = Drawn(C3DMap::Shades);
  // The floor, seven shaded quadrilaterals, the front face and the side face.
  ASSERT_EQ(shades.size(), 10u);
  for (size_t i = 1; i < 8; ++i) EXPECT_EQ(shades[i]->state.pen.lopnColor, shades[i]->state.brush.lbColor);
  EXPECT_EQ(shades[9]->points.size(), 5u) << "the side face: count + 2 points";
  EXPECT_EQ(shades[9]->state.brush.lbColor, kEdge);

  CMetaFileDC framed;
  ASSERT_TRUE(framed.Create());
  map.SetFillEdges(false);
  map.SetStyle(C3DMap::FramedShades);
  const HGDIOBJ pen = framed.GetCurrentPen()->GetSafeHandle();
  const HGDIOBJ brush = framed.GetCurrentBrush()->GetSafeHandle();
  map.Draw(&framed);
  const auto quads = recorded::Of(framed, RecordOp::Polygon);
  ASSERT_EQ(quads.size(), 8u);
  for (size_t i = 1; i < 8; ++i) EXPECT_EQ(quads[i]->state.pen.lopnColor, kLine);
  ASSERT_NE(framed.GetCurrentPen(), nullptr);
  EXPECT_EQ(framed.GetCurrentPen()->GetSafeHandle(), pen) << "the context's own pen is back";
  ASSERT_NE(framed.GetCurrentBrush(), nullptr);
  EXPECT_EQ(framed.GetCurrentBrush()->GetSafeHandle(), brush);
}

TEST_F(Map, DensityCellsMergeToHalfAMillimetre) {
  // Rows of 40 points over 20 pixels: cells of 2 pixels (0.5 mm at 96 dpi)
  // take in four points and show the largest.
  std::vector<float> values(40, 1.0f);
  for (int i = 5; i < 40; i += 8) values[i] = 3.0f;
  LinearIndex wide(0.0, 1.0, 40);
  auto make = [&](CspecMapTrace& row, RECT r) {
    row.SetIndexToData(&wide);
    row.SetData(values.data(), 40);
    row.SetRange(0.0, 40.0, 0.0, 0.0);
    row.SetIndexRange(0, 39);
    row.SetScalingMode(Ctrace::FixedRange, 0.0, 3.0);
    row.SetRect(r);
  };
  CspecMapTrace row;
  make(row, RECT{0, 0, 20, 10});
  Ctrace* one[] = {&row};
  C3DMap density;
  density.SetTraces(one, 1);
  density.Draw(&dc);
  auto cells = recorded::Of(dc, RecordOp::FillSolidRect);
  ASSERT_EQ(cells.size(), 1u) << "the front row's band is empty: the background only";

  // Behind it a second row: its band runs from its top to the front row's.
  CspecMapTrace back;
  make(back, RECT{0, -10, 20, 0});
  Ctrace* two[] = {&row, &back};
  CMetaFileDC dc2;
  ASSERT_TRUE(dc2.Create());
  density.SetTraces(two, 2);
  density.SetEnhaceFactor(0.0);  // neither changes the factor of 3
  density.SetEnhaceFactor(-2.0);
  density.Draw(&dc2);
  cells = recorded::Of(dc2, RecordOp::FillSolidRect);
  ASSERT_EQ(cells.size(), 11u) << "the background and ten cells of two pixels";
  EXPECT_TRUE(CRect(cells[1]->rect) == CRect(0, -10, 2, 0));
  EXPECT_TRUE(CRect(cells[10]->rect) == CRect(18, -10, 19, 0)) << "the last cell ends at the last point";
  EXPECT_EQ(cells[1]->args[0], PALETTERGB(92, 0, 0)) << "points 0 to 3: 1 of 3, the fifth stop";
  EXPECT_EQ(cells[2]->args[0], PALETTERGB(0, 64, 0)) << "points 4 to 7 hold a 3: the top stop";
}

TEST_F(Map, DensityCellsOfOneColourAreOneRectangleAndBackgroundCellsAreLeftOut) {
  // Two rows of 40 points over 20 pixels, cells of four points: the back
  // row's first four cells nearly 0 (the background colour), four cells at
  // the top and two at a third of it.
  std::vector<float> values(40, 1.0f);
  for (int i = 0; i < 16; ++i) values[i] = 1e-6f;
  for (int i = 16; i < 32; ++i) values[i] = 3.0f;
  LinearIndex wide(0.0, 1.0, 40);
  std::array<CspecMapTrace, 2> two;
  for (int t = 0; t < 2; ++t) {
    two[t].SetIndexToData(&wide);
    two[t].SetData(values.data(), 40);
    two[t].SetRange(0.0, 40.0, 0.0, 0.0);
    two[t].SetIndexRange(0, 39);
    two[t].SetScalingMode(Ctrace::FixedRange, 0.0, 3.0);
    two[t].SetRect(RECT{0, 20 - 10 * t, 20, 30 - 10 * t});
  }
  Ctrace* traces2[] = {&two[0], &two[1]};
  C3DMap density;
  density.SetTraces(traces2, 2);
  density.Draw(&dc);
  const auto cells = recorded::Of(dc, RecordOp::FillSolidRect);
  ASSERT_EQ(cells.size(), 3u) << "the background, then one rectangle for each colour";
  EXPECT_TRUE(CRect(cells[1]->rect) == CRect(8, 10, 16, 20));
  EXPECT_EQ(cells[1]->args[0], PALETTERGB(0, 64, 0));
  EXPECT_TRUE(CRect(cells[2]->rect) == CRect(16, 10, 19, 20));
  EXPECT_EQ(cells[2]->args[0], PALETTERGB(92, 0, 0));
  EXPECT_EQ(dc.GetBkColor(), PALETTERGB(92, 0, 0)) << "as the last cell painted leaves it";

  CRasterDC raster(24, 32);
  density.Draw(&raster);
  std::string shown;
  for (int x = 0; x < 24; ++x) {
    const COLORREF c = raster.GetPixel(x, 15);
    shown += c == RGB(0, 64, 0) ? 'T' : c == RGB(92, 0, 0) ? 't' : c == RGB(255, 255, 255) ? '.' : '?';
  }
  EXPECT_EQ(shown, "........TTTTTTTTttt.....");
}

TEST_F(Map, GridLinesStopBeforeTheAxisMaximum) {
  CfontAttributes font = TestFont(-15);
  RecordingWithFont setup(font);
  Caxis x(10, 100, 310, 100, 0.0, 10.0);
  Caxis y(310, 100, 340, 40, 0.0, 10.0);
  for (Caxis* axis : {&x, &y}) {
    axis->SetFontAttributes(&font);
    axis->SetupOnlyFlag(1);
    axis->Draw(&setup);
  }
  double first = -1, step = 0;
  x.GetTickMarks(&first, &step);
  ASSERT_EQ(first, 0.0);
  ASSERT_EQ(step, 2.0) << "ticks 0, 2, 4, 6 and 8: 10 is the maximum";
  map.SetAxes(&x, &y);
  map.SetGridLines(true);
  map.SetStyle(C3DMap::Mesh);  // no grid lines in this style
  map.Draw(&dc);
  const size_t meshLines = Count(RecordOp::LineTo);
  CMetaFileDC grid;
  ASSERT_TRUE(grid.Create());
  map.SetStyle(C3DMap::Lines);
  map.Draw(&grid);
  const auto lines = recorded::Segments(grid);
  const int xTicks = 5;
  double yFirst = 0, yStep = 0;
  y.GetTickMarks(&yFirst, &yStep);
  int yTicks = 0;
  for (double v = yFirst; v < 10.0; v += yStep) ++yTicks;
  EXPECT_EQ(lines.size(), static_cast<size_t>(xTicks + yTicks + 7));
  EXPECT_EQ(meshLines, 10u);
  // The first x grid line leans with the y axis.
  EXPECT_EQ(lines[0], (recorded::Segment{10, 100, 40, 40}));
}
