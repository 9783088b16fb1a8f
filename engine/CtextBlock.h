// CtextBlock: the block of short coloured messages that heads (or foots, or
// flanks) a report.  Messages are placed in character columns and text lines
// of the block's font and turned into pixels only when drawn, so the same
// content fits any cell, printer or metafile.
#pragma once

#include <vector>

#include "engine/CdrawnRect.h"
#include "platform/afx/CString.h"

class CfontAttributes;

class CtextBlock : public CdrawnRect {
public:
  using CdrawnRect::Draw;

  // Column of a message that continues after the previous one.
  static constexpr double kContinue = -2.0;
  // Column of a message aligned with the right edge; other negatives centre.
  static constexpr double kRightAligned = -1001.0;

  CtextBlock() : CtextBlock(80.0, 1.0, nullptr) {}
  // Size in characters and lines of the font; the font is not owned.
  CtextBlock(double width, double height, CfontAttributes* font);

  // Deletes every message, then stores both sizes.
  void SetSize(double width, double height);
  void GetSize(double* width, double* height) const;
  void SetFontAttributes(CfontAttributes* font) { m_pFont = font; }
  // Non-zero: the block is filled with the window colour before the text.
  void SetDisplayMode(int mode) { m_nDisplayMode = mode; }
  // Sets the underline flag; returns its previous value.
  int UnderLine(int underline);
  // Non-zero: neither text nor underline is drawn, on any device.
  virtual void SuppressPrint(int suppress) { m_nSuppressPrint = suppress; }

  // Adds the text at column x of line y; a text holding "\r\n" is split
  // there and each further piece continues on the same line.
  void Add(const wchar_t* text, double x, double y, COLORREF color, bool truncate);
  // Adds a message `gap` characters after the last one, on its line.
  void Append(const wchar_t* text, double gap, COLORREF color, bool truncate);
  void ClearMessages() { m_Messages.clear(); }

  void Draw(CDC* dc) override;

private:
  struct Message {
    CString text;
    double x;       // column; kContinue, kRightAligned or other negative: centred
    double y;       // line
    double gap;     // characters after the message before a continued one
    bool truncate;  // cut with " ..." instead of dropping when too wide
    COLORREF color;
  };

  void AddMessage(const CString& text, double x, double y, double gap, COLORREF color,
                  bool truncate);
  void FillBackground(CDC* dc) const;
  // Width in pixels of text in the block's font.
  int TextWidth(CDC* dc, const CString& text) const;
  // Draws the longest " ..." shortening of a too-wide message that fits.
  void DrawShortened(CDC* dc, const CString& text, int px, int py) const;
  // Width of the grid's pin-button picture, kept clear of shortened texts.
  static int PinButtonWidth();

  double m_dHeight;  // lines
  double m_dWidth;   // characters
  int m_nDisplayMode = 0;
  int m_nSuppressPrint = 0;
  int m_nUnderline = 0;
  std::vector<Message> m_Messages;  // in the order added
  CfontAttributes* m_pFont;         // not owned
};
