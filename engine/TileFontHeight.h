// The arithmetic by which a tile derives its font height from the cell size:
// the aspect of a character and the tallest line height at which the laid-out
// number of columns still fits across the cell.
#pragma once

namespace TileFontHeight {

// Height over width of one character for a cell laid out for `columns`
// columns: 1.3 up to 30 columns, 1.4 from 80 on, linear in between.
double CharacterAspect(int columns);

// The line height in pixels for a cell of `width` x `height` pixels showing
// `lines` lines of `columns` characters: height / lines, raised to hmin and
// lowered to hmax (hmax wins), then lowered step by step while the columns do
// not fit across and it stays above hmin.
int FitLineHeight(int width, int height, int lines, int columns, int hmin, int hmax);

}  // namespace TileFontHeight
