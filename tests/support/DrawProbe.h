// A drawable for tests of the objects that lay out and draw others: it
// counts its draws (through either slot) and keeps the clip of the last one
// that came with a clip argument.
#pragma once

#include "engine/CdrawnRect.h"

class DrawProbe : public CdrawnRect {
public:
  using CdrawnRect::Draw;
  void Draw(CDC* dc, const RECT* clip) override {
    lastClip = clip;
    CdrawnRect::Draw(dc, clip);  // on to Draw(CDC*)
  }
  void Draw(CDC*) override { ++draws; }
  int draws = 0;
  const RECT* lastClip = nullptr;
};

inline bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
