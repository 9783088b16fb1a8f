// CcursorInput: the cursor regions registered by the last drawing of each
// area of a view, newest first.  The host looks mouse positions up in it and
// converts drags into data ranges.  Never stored.
#pragma once

#include <memory>
#include <vector>

#include "engine/CcursorPick.h"
#include "engine/CcursorRegion.h"

class CcursorInput : public CObject {
public:
  CcursorInput() = default;
  CcursorInput(const CcursorInput&) = delete;
  CcursorInput& operator=(const CcursorInput&) = delete;
  ~CcursorInput() override = default;

  // Takes ownership of region.  Unlocked: the regions it clashes with are
  // deleted and it goes to the head.  Locked: it is deleted at once.
  void Add(CcursorRegion* region);
  // The newest region whose outer rectangle holds the point and whose flags
  // hold every bit of mask (mask (DWORD)-1 takes any region); null when none.
  CcursorRegion* Find(int x, int y, DWORD mask) const;
  CcursorRegion* Find(const CPoint& p, DWORD mask) const { return Find(p.x, p.y, mask); }
  // The newest region of the trace type that shows value: style X_VALUE
  // within its x range, Y_VALUE within its y range, CONSTANT_DIFFERENCE where
  // the line y = x - value meets its data rectangle; other styles find none.
  CcursorRegion* Find(double value, CcursorPick::Style style, TraceType type) const;

  // Turns a drag from p1 to p2 into data ranges; 1 on success, 0 when the
  // ends lie in no region or in two regions of which the first is not a
  // drag-and-drop source.  Any out-parameter may be null.  requireStart 0:
  // a start outside every region takes the end's region; requireEnd 0 the
  // other way round.
  int ConvertRange(const CPoint& p1, const CPoint& p2, CursorInputType* xType, double* x1, double* x2,
                   CursorInputType* yType, double* y1, double* y2, int sort, int absolute, int* filterValid,
                   CFilter* filter, int* traceIndex, int requireStart, int requireEnd) const;

  // Unless locked: deletes every region; the regions clashing with rect.
  void Clear();
  void Clear(RECT& rect);
  void Lock() { m_bLocked = 1; }
  void Unlock() { m_bLocked = 0; }

private:
  std::vector<std::unique_ptr<CcursorRegion>> m_regions;  // newest first
  int m_bLocked = 0;
};
