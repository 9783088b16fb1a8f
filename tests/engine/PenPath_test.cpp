/*
 * Checks that pen moves gathered by PenPath and drawn in one call give the same picture as
 * separate MoveTo and LineTo calls. Each case runs both ways on raster DCs under several raster
 * operations, comparing pixels and the final pen position, and then into a metafile to count the
 * calls made.
 */
#include "engine/PenPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "support/RecordedCalls.h"

namespace {

// A pen move: a MoveTo when `move`, else a LineTo.
struct Move {
  bool move;
  int x, y;
};

struct Case {
  std::string name;
  std::vector<Move> moves;
  size_t calls;  // Polyline and PolyPolyline calls PenPath makes
};

std::vector<Case> Cases() {
  // Several cases guard a special point: a repeated point makes a line of no length, a move
  // followed by another move draws nothing, and a list starting with a line begins at the DC's
  // current position, (7, 7) in the test.
  return {
      {"one line", {{true, 2, 30}, {false, 5, 10}, {false, 5, 25}, {false, 5, 25}, {false, 20, 3}}, 1},
      {"sticks", {{true, 3, 30}, {false, 3, 5}, {true, 4, 30}, {false, 4, 12}, {true, 9, 30}, {false, 9, 29}}, 1},
      {"a move alone draws nothing", {{true, 3, 30}, {true, 6, 6}, {false, 12, 20}, {true, 1, 1}}, 1},
      {"a line from where the pen stands", {{false, 10, 10}, {false, 30, 25}}, 1},
      {"crossings", {{true, 0, 0}, {false, 30, 30}, {false, 0, 30}, {false, 30, 0}, {true, 15, 0}, {false, 15, 31}},
       1},
      {"only moves", {{true, 3, 3}, {true, 4, 4}}, 0},
  };
}

void Direct(CDC& dc, const Case& c) {
  // The casts give both branches the type void, as the two calls return different types.
  for (const Move& m : c.moves) m.move ? (void)dc.MoveTo(m.x, m.y) : (void)dc.LineTo(m.x, m.y);
}

void Gathered(CDC& dc, const Case& c) {
  // Drawing is complete at the latest when `path` is destroyed on return, so callers look at the
  // DC only after this function.
  PenPath path(&dc);
  for (const Move& m : c.moves) m.move ? path.MoveTo(m.x, m.y) : path.LineTo(m.x, m.y);
}

}  // namespace

TEST(PenPath, DrawsThePixelsOfItsMovesInOneCall) {
  for (const Case& c : Cases()) {
    // Under R2_XORPEN a pixel drawn twice returns to its old colour, so crossings and shared end
    // points show any difference in how often a pixel is touched.
    for (int rop : {R2_COPYPEN, R2_XORPEN, R2_MERGEPEN}) {
      CPen pen(PS_SOLID, 0, RGB(30, 200, 90));
      CRasterDC direct(32, 32), gathered(32, 32);
      for (CRasterDC* dc : {&direct, &gathered}) {
        dc->SelectObject(&pen);
        dc->SetROP2(rop);
        dc->MoveTo(7, 7);
      }
      Direct(direct, c);
      Gathered(gathered, c);
      EXPECT_EQ(gathered.Pixels(), direct.Pixels()) << c.name << ", rop " << rop;
      // Polyline does not move the current position by itself, so it has to be set separately for
      // later LineTo calls to start in the right place.
      EXPECT_EQ(gathered.GetCurrentPosition(), direct.GetCurrentPosition()) << c.name;
    }
    CMetaFileDC recording;
    ASSERT_TRUE(recording.Create());
    recording.MoveTo(7, 7);
    Gathered(recording, c);
    EXPECT_EQ(recorded::Of(recording, gdi::RecordOp::Polyline).size() +
                  recorded::Of(recording, gdi::RecordOp::PolyPolyline).size(),
              c.calls)
        << c.name;
    EXPECT_TRUE(recorded::Of(recording, gdi::RecordOp::LineTo).empty()) << c.name;
  }
}
