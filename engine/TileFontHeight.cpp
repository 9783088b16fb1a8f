/*
 * Fits text to a tile by starting from the row height and shrinking until the columns fit.
 */
#include "engine/TileFontHeight.h"

namespace TileFontHeight {

double CharacterAspect(int columns) {
  if (columns >= 80) return 1.4;
  if (columns <= 30) return 1.3;
  return 1.3 + (columns - 30) / 50.0 * 0.09999999999999987;
}

int FitLineHeight(int width, int height, int lines, int columns, int hmin, int hmax) {
  // At 400 x 300 pixels with 10 lines of 60 columns, the height starts at 30 and, if the bounds
  // allow, drops to 9, where about 60.4 characters fit. The number of lines must not be zero.
  int h = height / lines;
  if (h < hmin) h = hmin;
  if (h > hmax) h = hmax;
  const double aspect = CharacterAspect(columns);
  while (width / (h / aspect) < columns && h > hmin) --h;
  return h;
}

}  // namespace TileFontHeight
