// CdrawnRect: the root of every object the library draws.  A rectangle in
// device units and a virtual drawing operation that takes a device context, so
// that the same call draws on a screen, a printer or a metafile.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CRect.h"
#include "platform/win32/wintypes.h"

class CArchive;
class CDC;

class CdrawnRect : public CObject {
  DECLARE_SERIAL(CdrawnRect)

public:
  // Leaves the rectangle all zero; owners set it before drawing or testing.
  CdrawnRect() = default;

  const RECT* GetRectPtr() const { return &m_rect; }
  RECT GetRect() const { return m_rect; }
  void SetRect(const RECT& rect) { m_rect = rect; }
  void SetRect(const CdrawnRect* other) { m_rect = other->m_rect; }

  // 1 when the point lies inside or on any of the four edges, else 0.
  int Within(const CPoint& point) const;
  // 1 unless the rectangle lies wholly beside this one; rectangles that only
  // share an edge or a corner intersect.
  int Intersects(const RECT& rect) const;
  int Intersects(CdrawnRect* other) const;

  // Draws into the rectangle; the base ignores `clip` and calls Draw(CDC*).
  // Only the grid and the tile lay out their parts against the clip.
  virtual void Draw(CDC* dc, const RECT* clip);
  // Draws the object; the base draws nothing.
  virtual void Draw(CDC* dc);

  // Redraws after damage: all of it when `damaged` is null, otherwise only
  // when the damaged rectangle touches this one.
  void Repair(CDC* dc, const RECT* damaged);
  // Fills the rectangle with white.
  void Erase(CDC* dc);
  // The rounded panel, a little lighter or darker than the background, that
  // lies behind a highlighted trace.
  void DrawHighlight(CDC* dc);

  // The rectangle as 16 raw bytes: left, top, right, bottom (signed 32-bit).
  void Serialize(CArchive& ar) override;

protected:
  RECT m_rect{0, 0, 0, 0};  // device units of the context drawn on
};
