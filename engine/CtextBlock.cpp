/*
 * Stores short pieces of text in character and line units and turns them into pixels inside m_rect
 * at drawing time. Add and Append feed one list; Draw walks it with a running pixel position, so a
 * continued piece depends on those before it and the order of calls decides the layout. Without a
 * font nothing is drawn.
 */
#include "engine/CtextBlock.h"

#include "engine/CfontAttributes.h"
#include "platform/afx/CDC.h"
#include "platform/win32/SysColors.h"

namespace {

// Resource id of the grid's pin-button picture.
constexpr UINT kPinButtonBitmap = 4530;
constexpr int kDefaultPinButtonWidth = 16;
constexpr COLORREF kSavedTextGrey = PALETTERGB(100, 100, 100);

}  // namespace

CtextBlock::CtextBlock(double width, double height, CfontAttributes* font)
    : m_dHeight(height), m_dWidth(width), m_pFont(font) {}

void CtextBlock::SetSize(double width, double height) {
  ClearMessages();
  m_dWidth = width;
  m_dHeight = height;
}

void CtextBlock::GetSize(double* width, double* height) const {
  *width = m_dWidth;
  *height = m_dHeight;
}

int CtextBlock::UnderLine(int underline) {
  const int previous = m_nUnderline;
  m_nUnderline = underline;
  return previous;
}

void CtextBlock::AddMessage(const CString& text, double x, double y, double gap,
                            COLORREF color, bool truncate) {
  m_Messages.push_back(Message{text, x, y, gap, truncate, color});
}

void CtextBlock::Add(const wchar_t* text, double x, double y, COLORREF color, bool truncate) {
  const CString all(text);
  int start = 0;
  // With "ab\r\ncd" the break is at 2: "ab" goes to column x, start becomes 4, and "cd" follows as
  // a continued message. A break at the very end adds no empty piece.
  int brk = all.Find(L"\r\n");
  if (brk < 0) {
    AddMessage(all, x, y, 0.0, color, truncate);
    return;
  }
  double column = x;
  while (brk >= 0) {
    AddMessage(all.Mid(start, brk - start), column, y, 0.0, color, truncate);
    column = kContinue;
    start = brk + 2;
    brk = all.Find(L"\r\n", start);
  }
  if (start < all.GetLength()) AddMessage(all.Mid(start), kContinue, y, 0.0, color, truncate);
}

void CtextBlock::Append(const wchar_t* text, double gap, COLORREF color, bool truncate) {
  if (m_Messages.empty())
    AddMessage(text, 0.0, 0.0, gap, color, truncate);
  else
    AddMessage(text, kContinue, m_Messages.back().y, gap, color, truncate);
}

int CtextBlock::TextWidth(CDC* dc, const CString& text) const {
  return m_pFont->GetTextExtent(dc, text).cx;
}

int CtextBlock::PinButtonWidth() {
  CBitmap picture;
  if (!picture.LoadBitmap(kPinButtonBitmap)) return kDefaultPinButtonWidth;
  BITMAP info{};
  picture.GetBitmap(&info);
  return info.bmWidth;
}

void CtextBlock::FillBackground(CDC* dc) const {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  CPen pen;
  pen.CreatePen(PS_SOLID, 0, window);
  CBrush brush;
  brush.CreateSolidBrush(window);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  // Rectangle leaves out its right and bottom edges, hence the + 1.
  dc->Rectangle(m_rect.left, m_rect.top, m_rect.right + 1, m_rect.bottom + 1);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

void CtextBlock::DrawShortened(CDC* dc, const CString& text, int px, int py) const {
  const int limit = m_rect.right - PinButtonWidth();
  // The first try is one character shorter than the text: 12 characters give 7 kept plus the 4 of
  // " ...". With one kept character or none the result is drawn even if it is too wide, which also
  // ends the loop.
  for (int kept = text.GetLength() - 5;; --kept) {
    const CString candidate = (kept > 0 ? text.Left(kept) : CString()) + L" ...";
    if (kept <= 1 || px + TextWidth(dc, candidate) - 1 <= limit) {
      dc->TextOut(px, py, candidate);
      return;
    }
  }
}

void CtextBlock::Draw(CDC* dc) {
  if (m_pFont == nullptr) return;  // nothing to place the messages with
  const COLORREF savedColor = dc->SetTextColor(kSavedTextGrey);
  const CSize ch = m_pFont->GetSize();
  if (m_nDisplayMode != 0) FillBackground(dc);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  const bool print = m_nSuppressPrint == 0;
  int run = m_rect.left;
  for (const Message& m : m_Messages) {
    const int w = TextWidth(dc, m.text);
    const int gap = static_cast<int>(ch.cx * m.gap);
    int px;
    // The two special columns are compared before the sign test, because both are negative and
    // would otherwise be centred. With ch.cx = 8 and left = 10, a 40-pixel text in column 3 gives
    // px = 34 and run = 74; a continued one with gap 1 then starts at 82.
    if (m.x == kContinue) {
      px = run + gap;
      run = px + w;
    } else if (m.x == kRightAligned) {
      px = m_rect.right - w;
    } else if (m.x >= 0) {
      px = m_rect.left + static_cast<int>(ch.cx * m.x);
      run = px + w + gap;
    } else {
      px = (m_rect.left + m_rect.right - w) / 2;
    }
    const int py = m_rect.top + static_cast<int>(ch.cy * m.y);
    const bool across = px + w - 1 <= m_rect.right;
    const bool down = py + ch.cy - 1 <= m_rect.bottom;
    // By now run has moved on, so a dropped message still keeps its space in the row.
    if (!down) continue;
    if (across) {
      dc->SetTextColor(m.color);
      if (print) dc->TextOut(px, py, m.text);
    } else if (m.truncate) {
      dc->SetTextColor(m.color);
      if (print) DrawShortened(dc, m.text, px, py);
    }
  }
  if (m_nUnderline != 0 && print) {
    dc->MoveTo(m_rect.left, m_rect.bottom);
    dc->LineTo(m_rect.right, m_rect.bottom);
  }
  dc->SetTextColor(savedColor);
}
