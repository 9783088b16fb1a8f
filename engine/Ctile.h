// Ctile: the layout of a cell.  A heading block on top, a footer block at the
// bottom, optional blocks down the sides and the drawing in the middle, with
// the font height derived from the cell size, the lines and columns the cell
// is meant to show and the device's resolution.  It owns none of its parts.
#pragma once

#include "engine/CdrawnRect.h"

class CFont;
class CfontAttributes;
class CtextBlock;

class Ctile : public CdrawnRect {
public:
  Ctile();
  Ctile(int columns, int lines, int minColumns, int minLines, double minFont, double maxFont,
        CfontAttributes* font, CtextBlock* heading, CdrawnRect* drawing, CtextBlock* footer);
  // Takes the source's sizes, font bounds and span flags, and the given parts.
  Ctile(const Ctile& source, CfontAttributes* font, CtextBlock* heading, CdrawnRect* drawing,
        CtextBlock* footer, CtextBlock* left, CtextBlock* right);
  // Copies the layout; no font attributes and no parts.
  Ctile(const Ctile& source);
  Ctile& operator=(const Ctile&) = delete;

  void SetSize(int columns, int lines);
  void SetMinDrawingSize(int minColumns, int minLines);
  // Font height bounds as fractions of the device's logical inch.
  void SetFontSizes(double minFont, double maxFont);
  void SetFontAttributes(CfontAttributes* font) { m_pFont = font; }
  void SetHeading(CtextBlock* heading) { m_pHeading = heading; }
  void SetDrawing(CdrawnRect* drawing) { m_pDrawing = drawing; }
  void SetFooter(CtextBlock* footer) { m_pFooter = footer; }
  void SetLeft(CtextBlock* left, int spansHeading, int spansFooter);
  void SetRight(CtextBlock* right, int spansHeading, int spansFooter);

  // Sets the font attributes' height for this cell on dc and measures their
  // character size; dc's font is left as it was.
  void CreateFontAttributes(CDC* dc);

  // Lays out and draws the parts; a part outside `clip` is skipped.
  void Draw(CDC* dc, const RECT* clip) override;
  void Draw(CDC* dc) override { Draw(dc, nullptr); }

private:
  // Sets the font height and creates the font into `font` (selected into dc);
  // false when there are no font attributes or the font cannot be made.
  bool CreateTileFont(CDC* dc, CFont& font, CFont** previous);
  // Gives each part its rectangle for characters of size ch; *ends and
  // *sides tell whether heading and footer, and the side blocks, have room.
  void LayOut(const CSize& ch, bool* ends, bool* sides);
  // Pixels of one logical inch vertically on dc.
  static int InchHeight(CDC* dc);

  int m_nLines = 25;
  int m_nColumns = 80;
  int m_bLeftSpansHeading = 0;
  int m_bLeftSpansFooter = 0;
  int m_bRightSpansHeading = 0;
  int m_bRightSpansFooter = 0;
  double m_dMinFont = 0.084;  // fraction of an inch
  double m_dMaxFont = 0.167;  // fraction of an inch
  int m_nMinLines = 10;
  int m_nMinColumns = 10;
  CtextBlock* m_pHeading = nullptr;  // not owned
  CdrawnRect* m_pDrawing = nullptr;  // not owned
  CtextBlock* m_pFooter = nullptr;   // not owned
  CtextBlock* m_pLeft = nullptr;     // not owned
  CtextBlock* m_pRight = nullptr;    // not owned
  CfontAttributes* m_pFont = nullptr;  // not owned
};
