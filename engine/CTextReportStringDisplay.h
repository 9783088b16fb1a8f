// CTextReportStringDisplay: writes a text wrapped into lines that fit a
// width, plainly or as chemical formulas (element symbols with subscript
// counts, superscript isotope numbers in [ ], passages marked with < >), onto
// a device context, and measures such texts.  Table rows, graph labels and
// graph titles use it.
#pragma once

#include "platform/utility/TRStringDisplay.h"

class CFont;
class CfontAttributes;

class CTextReportStringDisplay : public TRStringDisplay {
public:
  enum TextMode {
    normal = 0,
    superscript = 1,  // isotope number
    subscript = 2,    // atom count
    marked = 3,       // marked passage
  };

  // The first eleven arguments go to the splitter.  `small` and `smallFont`
  // (either may be null) style superscripts, subscripts and marked passages;
  // the plain parts use the font the device context holds.
  CTextReportStringDisplay(CString& text, CString& separators, CDC* dc, int width, int x, int y,
                           int lineStep, int firstLine, int write, int clip, int lowestY,
                           bool centre, bool rotated, bool formula, CfontAttributes* small,
                           CFont* smallFont, bool topAligned);

  // Writes one line (the splitter calls it for every line in order).
  void Display(CString& line) override;
  // Writes a formula from `pos` along the line; returns the position after it.
  int WriteFormula(int pos, const wchar_t* text);
  // Writes one run in one style; returns the position after it.
  int WritePartFormula(int pos, TextMode mode, const wchar_t* text);
  // Width in pixels of the text, plain or as a formula; nothing is drawn.
  int GetStringLength(CString& text);
  // Width of the widest line of the whole text; nothing is drawn.
  int GetLength();

private:
  class FormulaReader;

  // Offset across the line of a run in `mode`.
  int Shift(TextMode mode) const;

  bool m_bCentre;
  bool m_bFormula;
  CfontAttributes* m_pSmallAttributes;  // not owned
  CFont* m_pSmallFont;                  // not owned
  int m_nMeasuring = 0;                 // 1: lengths are measured, nothing drawn
  int m_nMeasuredLength = 0;            // widest line while measuring
  bool m_bRotated;                      // the text runs upwards
  bool m_bTopAligned;                   // y is the top of the line, else the baseline
};
