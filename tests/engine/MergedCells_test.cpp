/*
 * Compares painting a grid cell by cell with painting it through MergedCells, which joins touching
 * cells of one colour within a band and leaves out background cells where the background is still
 * bare. Each case is drawn both ways on equal raster canvases, whose pixels must match, and once
 * more into a metafile to count the rectangles. The saving must never show in the picture.
 */
#include "engine/MergedCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "support/RecordedCalls.h"

namespace {

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kRed = PALETTERGB(200, 0, 0);
constexpr COLORREF kBlue = PALETTERGB(0, 0, 200);
// The background colour given palette-relative, as the colour ramp gives it.
constexpr COLORREF kPaletteWhite = PALETTERGB(255, 255, 255);
const RECT kBare{10, 0, 50, 20};

struct Cell {
  int left, right;
  COLORREF colour;
};

struct Band {
  int top, bottom;
  // True while nothing has been painted in this band yet, so that background cells inside the bare
  // area may be skipped.
  bool bare;
  std::vector<Cell> cells;
};

struct Case {
  std::string name;
  std::vector<Band> bands;
  size_t rectangles;  // painted by MergedCells
};

// The counts follow from the joins and skips. In "background over the background" the two white
// cells vanish, leaving the two red ones. Cells reaching outside the bare area, such as 5 to 12 or
// 45 to 55, must be painted because the canvas is grey there. The band from 5 to 15 overlaps an
// earlier one, so its white cells must cover the red: one red rectangle and one joined white one.
std::vector<Case> Cases() {
  return {
      {"neighbours of one colour", {{0, 10, true, {{10, 12, kRed}, {12, 15, kRed}, {15, 20, kRed}}}}, 1},
      {"a gap parts them", {{0, 10, true, {{10, 12, kRed}, {13, 15, kRed}}}}, 2},
      {"colours alternate", {{0, 10, true, {{10, 12, kRed}, {12, 14, kBlue}, {14, 16, kRed}}}}, 3},
      {"background over the background",
       {{0, 10, true, {{10, 12, kRed}, {12, 20, kPaletteWhite}, {20, 22, kBackground}, {22, 24, kRed}}}},
       2},
      {"background beyond the bare area", {{0, 10, true, {{5, 12, kPaletteWhite}, {45, 55, kBackground}}}}, 2},
      {"background over a band painted before",
       {{0, 10, true, {{10, 30, kRed}}}, {5, 15, false, {{10, 20, kPaletteWhite}, {20, 30, kPaletteWhite}}}},
       2},
      {"band below the bare area", {{15, 25, true, {{20, 30, kBackground}}}}, 1},
      {"swapped edges", {{0, 10, true, {{10, 14, kRed}, {14, 12, kRed}, {12, 16, kRed}}}}, 3},
      {"every band its own rectangles",
       {{0, 5, true, {{10, 20, kBlue}, {20, 30, kBlue}}}, {5, 10, true, {{30, 40, kBlue}, {40, 42, kRed}}}},
       3},
  };
}

// The canvas: the bare area white, the rest grey.
void Canvas(CDC& dc) {
  dc.FillSolidRect(0, 0, 60, 30, RGB(90, 90, 90));
  dc.FillSolidRect(&kBare, kBackground);
}

void EveryCell(CDC& dc, const Case& c) {
  for (const Band& b : c.bands)
    for (const Cell& cell : b.cells) dc.FillSolidRect(CRect(cell.left, b.top, cell.right, b.bottom), cell.colour);
}

void Merged(CDC& dc, const Case& c) {
  // The last run may still be pending when the loop ends; the object's destruction at the end of
  // this function completes the painting before the caller compares anything.
  MergedCells cells(&dc, kBackground, kBare);
  for (const Band& b : c.bands) {
    cells.Band(b.top, b.bottom, b.bare);
    for (const Cell& cell : b.cells) cells.Add(cell.left, cell.right, cell.colour);
  }
}

}  // namespace

TEST(MergedCells, PaintTheSamePixelsWithFewerRectangles) {
  for (const Case& c : Cases()) {
    CRasterDC every(60, 30), merged(60, 30);
    Canvas(every);
    Canvas(merged);
    EveryCell(every, c);
    Merged(merged, c);
    EXPECT_EQ(merged.Pixels(), every.Pixels()) << c.name;
    // FillSolidRect leaves its colour as the DC's background colour, so the merged way has to end
    // with the same colour as the cell by cell way.
    EXPECT_EQ(merged.GetBkColor(), every.GetBkColor()) << c.name << ": the background colour painting leaves";

    CMetaFileDC recording;
    ASSERT_TRUE(recording.Create());
    Merged(recording, c);
    EXPECT_EQ(recorded::Of(recording, gdi::RecordOp::FillSolidRect).size(), c.rectangles) << c.name;
  }
}

TEST(MergedCells, NoCellsPaintNothing) {
  CMetaFileDC recording;
  ASSERT_TRUE(recording.Create());
  recording.SetBkColor(kBlue);
  {
    // The inner scope ends the object's life before the checks, so anything painted on destruction
    // would be recorded.
    MergedCells cells(&recording, kBackground, kBare);
    cells.Band(0, 10, true);
  }
  EXPECT_TRUE(recorded::Of(recording, gdi::RecordOp::FillSolidRect).empty());
  EXPECT_EQ(recording.GetBkColor(), kBlue);
}
