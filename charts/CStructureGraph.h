// CStructureGraph: draws a chemical structure diagram from the NIST library's
// structure record: fits the record into the rectangle (rescaling the record
// in place), then draws bonds, ring circles and atom labels, each label
// written so that hydrogens face away from its bonds.
#pragma once

#include "charts/tagNISTMS_STDATA.h"
#include "engine/CdrawnRect.h"
#include "platform/afx/CRect.h"
#include "platform/afx/CString.h"

class CDC;
class CfontAttributes;

class CStructureGraph : public CdrawnRect {
public:
  // Free side of an atom label, from the bonds that meet at it: 0 none or
  // balanced; 1 left, 2 right, 3 above, 4 below (on a y-down device); 5 to 8
  // the diagonals (5 left-up, 6 right-up, 7 left-down, 8 right-down).
  static int LabelSide(int dx, int dy);

  CStructureGraph() = default;
  CStructureGraph(const CStructureGraph&) = delete;
  CStructureGraph& operator=(const CStructureGraph&) = delete;

  // Kept for the owner; the drawing uses the context's selected font.  Not owned.
  void SetFontAttributes(CfontAttributes* font) { m_pFont = font; }
  // The record to draw; not owned, and rescaled by every drawing.
  void SetStructure(tagNISTMS_STDATA* structure) { m_pStructure = structure; }
  tagNISTMS_STDATA* GetStructure() const { return m_pStructure; }

  using CdrawnRect::Draw;
  // Bonds, ring circles and labels, centred in the rectangle; nothing
  // without a record or when the record cannot be fitted.
  void Draw(CDC* dc) override;

  // Rescales the record to the target; `extent` receives the scaled points'
  // range (left, right the smallest and largest x; bottom, top the smallest
  // and largest y).  False when a count exceeds the record's room or the
  // factor needed is above 145 (the record is rescaled all the same).
  static bool FillStructure(CDC* dc, tagNISTMS_STDATA* record, const CRect& target, CRect& extent);
  // Sets the radius to 10 and measures the points' range and the largest
  // label around its position (left -half width, right half width, bottom
  // -height, top height).
  static bool FindStructureSize(CDC* dc, tagNISTMS_STDATA* record, CRect& bounds, CRect& labels);
  // Multiplies every coordinate and the radius by the factor that fits
  // bounds and labels into the target, and answers the factor; a factor
  // not above 0, or infinite (all points at one place), changes nothing.
  static double ResizeStructure(tagNISTMS_STDATA* record, CRect& extent, const CRect& bounds,
                                const CRect& labels, const CRect& target);
  // A bond of `type` from (x1, y1) to (x2, y2): single and the others as one
  // line, double as two lines either side, triple as three.
  static void DrawABond(CDC* dc, int charWidth, int charHeight, int x1, int y1, int x2, int y2, int type);
  // The label centred at (x, y), turned round ("OH" to "HO", "NH4" to "H4N")
  // when its free side is to the left and at most one bond meets it.
  static int WriteString(CDC* dc, const CString& label, int side, int bonds, int x, int y);
  // The text WriteString draws for the label, side and bond count.
  static CString OrientLabel(const CString& label, int side, int bonds);

private:
  // Label k's text without a leading "^", its free side and bond count.
  void DrawLabel(CDC* dc, int label) const;

  CfontAttributes* m_pFont = nullptr;        // not owned
  tagNISTMS_STDATA* m_pStructure = nullptr;  // not owned
};
