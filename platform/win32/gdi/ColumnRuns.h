// ColumnRuns: an open polyline cut down, as its points stream by, to the
// points that decide what a one-pixel pen shows of it.  Each run of
// consecutive points in one pixel column keeps its entry point, its points
// of smallest and largest row (at their first occurrence), the last point
// whose row differs from the exit point's, and its exit point, in their
// order; a kept point equal to the one kept before it is dropped.  Walked
// segment by segment, the kept points cover the pixels the whole line
// covers (see WalkColumnRuns), so a caller may hand them to a device in
// place of the line.  Each point carries a value of its own (the point a
// device context was given, when the key is its device pixel); only the
// values of kept points are passed on.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/win32/wintypes.h"

namespace gdi {

// No value beside the key.
struct NoValue {};

// emit(key, value) receives each kept point in order.
template <class Value, class Emit>
class ColumnRuns {
public:
  explicit ColumnRuns(Emit emit) : m_emit(std::move(emit)) {}

  void Add(POINT key, const Value& value) { Add(&key, &value, 1); }

  // The next count points; values may be null when Value is NoValue.
  void Add(const POINT* keys, const Value* values, size_t count) {
    size_t i = 0;
    while (i < count) {
      if (!m_open || keys[i].x != m_first.key.x) {
        if (m_open) Close();
        m_first = m_low = m_high = m_beforeSettled = m_last = Make(keys, values, i);
        m_open = true;
        ++i;
      }
      // The rest of the run within these points, scanned by index so that
      // the comparisons need no branches.
      const LONG x = m_first.key.x;
      LONG lowY = m_low.key.y, highY = m_high.key.y, previousY = m_last.key.y;
      size_t low = kNone, high = kNone, settled = kNone, j = i;
      for (; j < count && keys[j].x == x; ++j) {
        const LONG y = keys[j].y;
        settled = y != previousY ? j : settled;
        previousY = y;
        if (y < lowY) {
          lowY = y;
          low = j;
        } else if (y > highY) {
          highY = y;
          high = j;
        }
      }
      if (low != kNone) m_low = Make(keys, values, low);
      if (high != kNone) m_high = Make(keys, values, high);
      // The point before the last change of row: the run's last point so
      // far when the row changed at the first of these points.
      if (settled == i)
        m_beforeSettled = m_last;
      else if (settled != kNone && settled > 0)
        m_beforeSettled = Make(keys, values, settled - 1);
      if (j > i) m_last = Make(keys, values, j - 1);
      i = j;
    }
    m_next += count;
  }

  // Passes on the last run.
  void Finish() {
    if (m_open) Close();
    m_open = false;
  }

private:
  struct Kept {
    POINT key;
    Value value;
    size_t index;
  };

  static constexpr size_t kNone = ~size_t{0};

  Kept Make(const POINT* keys, const Value* values, size_t i) const {
    if constexpr (std::is_same_v<Value, NoValue>)
      return Kept{keys[i], NoValue{}, m_next + i};
    else
      return Kept{keys[i], values[i], m_next + i};
  }

  void Pass(const Kept& p) {
    if (m_emitted && p.key.x == m_at.x && p.key.y == m_at.y) return;
    m_emit(p.key, p.value);
    m_at = p.key;
    m_emitted = true;
  }

  void Close() {
    const Kept* inner[3] = {&m_low, &m_high, &m_beforeSettled};
    if (inner[0]->index > inner[1]->index) std::swap(inner[0], inner[1]);
    if (inner[1]->index > inner[2]->index) std::swap(inner[1], inner[2]);
    if (inner[0]->index > inner[1]->index) std::swap(inner[0], inner[1]);
    Pass(m_first);
    for (const Kept* p : inner) Pass(*p);
    Pass(m_last);
  }

  Emit m_emit;
  size_t m_next = 0;
  bool m_open = false;
  bool m_emitted = false;
  POINT m_at{0, 0};  // the key passed on last
  Kept m_first{}, m_low{}, m_high{}, m_beforeSettled{}, m_last{};
};

template <class Value, class Emit>
ColumnRuns<Value, Emit> MakeColumnRuns(Emit emit) {
  return ColumnRuns<Value, Emit>(std::move(emit));
}

}  // namespace gdi
