#include "engine/HighlightColors.h"

namespace {

// Moves each component toward white (dark background) or black by `factor`
// of its distance; truncated toward zero, low byte kept.
COLORREF Shift(COLORREF c, bool lighten, double factor) {
  auto one = [&](int v) {
    const double moved = lighten ? v + (255 - v) * factor : v - v * factor;
    return static_cast<int>(moved) & 0xFF;
  };
  return RGB(one(GetRValue(c)), one(GetGValue(c)), one(GetBValue(c)));
}

}  // namespace

HighlightColors HighlightColorsOn(COLORREF background) {
  const int sum = GetRValue(background) + GetGValue(background) + GetBValue(background);
  const bool dark = sum < 382.5;
  const COLORREF fill = Shift(background, dark, 0.05);
  const COLORREF outline = Shift(fill, dark, 0.25);
  return {fill, PALETTERGB(GetRValue(outline), GetGValue(outline), GetBValue(outline))};
}
