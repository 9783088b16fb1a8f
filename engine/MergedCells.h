// MergedCells: the cells of a map's bands, painted with as few rectangles as
// show the same picture.  Within a band cells come from left to right; a
// cell that starts where the one before it ends, in the same colour, widens
// it, and a cell that would paint the background colour over the background
// already there (inside the area the caller filled with it, where nothing
// has been painted since) is left out.  The device context's background
// colour ends as painting every cell would leave it (FillSolidRect sets it).
#pragma once

#include "platform/win32/wintypes.h"

class CDC;

class MergedCells {
public:
  // bare: the area known to show only `background` (empty when none).
  MergedCells(CDC* dc, COLORREF background, const RECT& bare);
  // Paints what is still held back.
  ~MergedCells();
  MergedCells(const MergedCells&) = delete;
  MergedCells& operator=(const MergedCells&) = delete;

  // The next cells lie on rows top..bottom (bottom excluded); inside the
  // bare area only when `bare` (nothing painted there before).
  void Band(int top, int bottom, bool bare);
  // The cell from column left to right (excluded) in colour c.
  void Add(int left, int right, COLORREF c);

private:
  bool OverBackground(int left, int right, COLORREF c) const;
  void PaintHeld();

  CDC* m_pDC;
  COLORREF m_background;
  RECT m_bare;
  int m_nTop = 0;
  int m_nBottom = 0;
  bool m_bBandBare = false;
  // The cells held back: one rectangle from m_nLeft to m_nRight.
  bool m_bHeld = false;
  int m_nLeft = 0;
  int m_nRight = 0;
  COLORREF m_held = 0;
  // The colour of the last cell given and of the last rectangle painted.
  bool m_bAny = false;
  COLORREF m_last = 0;
  bool m_bPainted = false;
  COLORREF m_painted = 0;
};
