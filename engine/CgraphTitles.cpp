// Cgraph's title column: the width it needs (AutoSetTitleWidth) and the
// blocks it writes per trace: a normalisation level or scan number and the
// title, broken into lines that fit, in the trace's colour.
#include <algorithm>
#include <cmath>

#include "engine/CTextReportStringDisplay.h"
#include "engine/CbaseFormat.h"
#include "engine/CcursorInput.h"
#include "engine/CfontAttributes.h"
#include "engine/Cgraph.h"
#include "engine/CgraphLayout.h"
#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

namespace {

constexpr double kSmallFont = 0.75;  // of the font for formula parts of titles
constexpr int kLevelDigits = 8;      // characters of a level after "NL:"
constexpr int kNoWrap = 100000000;

bool HasLineBreak(const CString& text) { return text.Find(L"\r\n") >= 0; }

// The font of `font` with its height scaled, created on dc.
CfontAttributes Scaled(const CfontAttributes& font, double factor) {
  CfontAttributes scaled(font);
  scaled.m_nHeight = static_cast<int>(font.m_nHeight * factor);
  return scaled;
}

}  // namespace

// Plans the column in average character widths and leaves the result in m_nTitleRows and
// m_dTitleWidth, which TitleScale and DrawTitleColumn read, so it has to run before them. Without
// traces it returns 1 and changes neither field; with less than one title row per trace it returns
// 0 before the width is set.
int Cgraph::AutoSetTitleWidth(bool& multiLine, bool& wrap, CDC* dc) {
  multiLine = false;
  wrap = true;
  const CSize size = m_pFont->GetSize();
  const double rows = size.cy != 0 ? static_cast<double>(m_rect.bottom - m_rect.top) / size.cy : 100.0;
  const int columns = size.cx != 0 ? (m_rect.right - m_rect.left) / size.cx : 100;
  if (!HasTraces()) return 1;

  int longest = 1;
  int widest = 0;
  for (int i = 0; i < m_nTraces; ++i) {
    if (TraceAt(i) == nullptr) continue;
    CString title = TraceAt(i)->GetTitle();
    longest = std::max(longest, title.GetLength());
    if (!HasLineBreak(title)) continue;
    multiLine = true;
    wrap = false;
    CfontAttributes small = Scaled(*m_pFont, kSmallFont);
    CFont smallFont;
    CFont* previous = small.Create(smallFont, dc);
    // The font that Create returns goes back into dc, so smallFont is no longer selected when it
    // is destroyed at the end of this pass.
    if (previous) dc->SelectObject(previous);
    CString split = m_sTitleSplit;
    CTextReportStringDisplay measure(title, split, dc, m_rect.right - m_rect.left, 0, 0, 0, 0, 1, 0, 0, false,
                                     false, true, &small, &smallFont, true);
    widest = std::max(widest, measure.GetLength());
  }

  const double minimum = longest > 1 || m_RightOfTrace == RightLevelTitle ? 7.0 : 1.0;
  const double levelRows = m_RightOfTrace == RightLevelTitle ? 1.0 : 0.0;
  // Rows each trace can give its title, after three rows are set aside for the whole rectangle.
  // With 31 rows, 4 traces and a level row: 28 / 4 - 0.25 - 1 + 0.3 = 6.05, so 6.
  m_nTitleRows = static_cast<int>((rows - 3.0) / m_nTraces - 0.25 - levelRows + 0.3);
  if (m_nTitleRows < 1) return 0;
  m_nTitleRows = std::min(m_nTitleRows, 10);

  // Spreads the longest title over the rows, with a margin that grows with their number: 40
  // characters in 4 rows give (0.4 + 0.55) * 40 / 4 = 9.5.
  const double w = (m_nTitleRows / 4.5 * 0.44999999999999996 + 0.55) * longest / m_nTitleRows;
  m_dTitleWidth = std::max(w, minimum);
  if (multiLine) {
    double t = size.cx != 0 ? static_cast<double>(widest) / size.cx + 0.5 : widest;
    const double allowed = columns * m_dScreenPercentageAllowed / 100.0;
    // Narrows the column in stages until 1.3 times its width is allowed, and turns wrapping back
    // on. With 20 allowed and t = 40, 52 is too wide; 40 / 1.9 gives 27.4, still too wide; 40 /
    // 2.8 = 14.3 gives 18.6 and is kept.
    if (1.3 * t > allowed) {
      t = t / 1.9;
      wrap = true;
      if (1.3 * t > allowed) {
        t = t * 1.9 / 2.8;
        if (1.3 * t > allowed) t = allowed * 0.7;
      }
    }
    m_dTitleWidth = std::max(m_dTitleWidth, t);
  }
  return m_dScreenPercentageAllowed / 100.0 * columns >= w ? 1 : 0;
}

// Returns the font scale, lowered in steps of 0.1 until title and level rows fit. The division by
// s * s counts both gains of a smaller font, more rows and more characters in each. With 5 rows
// needed and 4.5 there, 1.0 fails, but 4.5 / 0.81 = 5.56 covers 5.25, so the scale is 0.9.
double Cgraph::TitleScale(CDC* dc, const CgraphLayout& layout, double rowsPerTrace, bool* separateLevel) {
  const int extra = m_RightOfTrace == RightLevelTitle ? 1 : 0;
  const int levelWidth = m_MaxLabel.GetLength() + kLevelDigits;
  double s = 1.0;
  bool separate = levelWidth > m_dTitleWidth;
  do {
    const double needed = m_nTitleRows + (1 + separate) * extra;
    if (needed + 0.25 <= rowsPerTrace / (s * s)) break;
    s -= 0.1;
    separate = levelWidth * s > m_dTitleWidth;
  } while (s > 0.6);

  // The last step can end below 0.6, so the lower limit is restored here.
  if (s < 0.6) {
    s = 0.6;
  } else if (s >= 0.95 && rowsPerTrace - (1 + separate) * extra - 0.25 < 1.5) {
    // Hardly more than one title line fits here, so the real text widths decide, not the estimate
    // in characters.
    int widest = 0;
    for (int i = 0; i < m_nTraces; ++i)
      if (TraceAt(i)) widest = std::max(widest, static_cast<int>(m_pFont->GetTextExtent(dc, TraceAt(i)->GetTitle()).cx));
    if (widest > layout.rightWidth) s = 0.85;
  }
  *separateLevel = levelWidth * s > m_dTitleWidth;
  return s;
}

int Cgraph::WriteTitle(CDC* dc, const CString& title, int titleX, int y, int width, int lineHeight) {
  CString rest = title;
  while (!rest.IsEmpty()) {
    CString line = rest;
    // At least one character stays on the line even when it is wider than the column; otherwise
    // rest would never shrink and the outer loop would not end.
    while (line.GetLength() > 1 && m_pFont->GetTextExtent(dc, line).cx > width) {
      line = line.Left(line.GetLength() - 1);
      for (int c = 0; c < m_sTitleSplit.GetLength(); ++c) {
        // The split character stays at the end of the line, and earlier characters of
        // m_sTitleSplit win over later ones. If a space is among them and seven characters fit,
        // "alpha beta" becomes "alpha " and "beta".
        const int at = line.ReverseFind(m_sTitleSplit[c]);
        if (at < 0) continue;
        line = line.Left(at + 1);
        break;
      }
    }
    dc->TextOut(titleX, y, line);
    y += lineHeight;
    rest = rest.Mid(line.GetLength());
  }
  return y;
}

int Cgraph::WriteWrappedTitle(CDC* dc, CString title, int titleX, int y, int lineHeight, bool wrap, int rightWidth,
                              CfontAttributes& small, CFont& smallFont) {
  // Baseline alignment lets full-size and small parts stand on one line, hence y + lineHeight as
  // the start; the top alignment is set again afterwards for the rest of the column.
  dc->SetTextAlign(TA_BASELINE | TA_LEFT);
  CString split = m_sTitleSplit;
  CTextReportStringDisplay text(title, split, dc, wrap ? rightWidth : kNoWrap, titleX, y + lineHeight, lineHeight,
                                1, 1, 0, 0, false, false, true, &small, &smallFont, false);
  text.DisplaySplitt();
  dc->SetTextAlign(TA_TOP | TA_LEFT);
  return y + text.Rows() * lineHeight;
}

void Cgraph::DrawTitleColumn(CDC* dc, const CgraphLayout& layout, bool multiLine, bool wrap, double maxLevel) {
  const CSize size = m_pFont->GetSize();
  if (size.cy == 0 || !HasTraces()) return;
  const int extra = m_RightOfTrace == RightLevelTitle ? 1 : 0;
  const double rows = static_cast<double>(layout.bottomLine - m_rect.top) / size.cy / m_nTraces;
  const double q = rows / (m_nTitleRows + extra);

  double s = 1.0;
  bool separate = true;  // the level on a line of its own
  // q drops below 1 when the layout leaves fewer rows than were planned, and then limits the
  // scale. Titles with line breaks stay at full size.
  if (!multiLine) s = std::min(TitleScale(dc, layout, rows, &separate), q);

  CfontAttributes titleAttributes = Scaled(*m_pFont, s);
  CFont titleFont;
  CFont* previousFont = titleAttributes.Create(titleFont, dc);
  const int h = titleAttributes.GetSize().cy;
  const int w = titleAttributes.GetSize().cx;
  CfontAttributes small = Scaled(titleAttributes, kSmallFont);
  CFont smallFont;
  small.Create(smallFont, dc);
  // The small font was created last, so the title font is selected explicitly. previousFont comes
  // from the first Create and is the one to restore at the end.
  dc->SelectObject(&titleFont);
  const COLORREF previousColor = dc->SetTextColor(RGB(0, 0, 0));

  const int titleX = m_rect.right - layout.rightWidth;
  const int highest = m_bStackUp ? m_nTraces - 1 : 0;
  int y = TraceAt(highest) ? TraceAt(highest)->GetLabelRect().top : m_rect.top;
  // Goes from the top trace to the bottom one in either stacking order, because y only moves down
  // and pushes later blocks below earlier ones.
  for (int k = m_nTraces - 1; k >= 0; --k) {
    const int i = m_bStackUp ? k : m_nTraces - 1 - k;
    Ctrace* trace = TraceAt(i);
    if (trace == nullptr) continue;
    double level = 0.0;
    for (int j = 0; j < trace->GetNumSegments(); ++j) level = std::max(level, (*trace)[j]->GetAbsBase());
    dc->SetTextAlign(TA_TOP | TA_LEFT);
    dc->SetTextColor(trace->GetColor());
    // A block starts at its trace's label, or lower when the block above reaches past it.
    y = std::max(y, static_cast<int>(trace->GetLabelRect().top));
    const int blockStart = y;

    if (m_RightOfTrace == RightLevelTitle) {
      if (m_nTraces > 1 && m_bTracesScaledSame) level = maxLevel;
      const CbaseFormat value(level);
      CString text;
      if (separate) {
        dc->TextOut(titleX, y, m_MaxLabel);
        y += h;
        text = value.Value();
      } else {
        text.Format(L"%s %s", m_MaxLabel.GetString(), value.Value());
      }
      if (m_bRTDisplayActive) dc->FillSolidRect(CRect(titleX, y, titleX + layout.rightWidth + 1, y + h + 1), dc->GetBkColor());
      dc->TextOut(titleX, y, text);
      y += static_cast<int>(h * 1.2);
    } else if (m_RightOfTrace == RightScanTitle) {
      if (m_bRTDisplayActive) dc->FillSolidRect(CRect(titleX, y, titleX + 8 * w + 1, y + h + 1), dc->GetBkColor());
      CString text;
      text.Format(m_ScanIxLabel.GetString(), trace->GetScanIndex());
      dc->TextOut(titleX, y, text);
      y += static_cast<int>(h * 1.2);
    }

    const CString& title = trace->GetTitle();
    if (!title.IsEmpty()) {
      if (HasLineBreak(title))
        y = WriteWrappedTitle(dc, title, titleX, y, h, wrap, layout.rightWidth, small, smallFont);
      else
        y = WriteTitle(dc, title, titleX, y, layout.rightWidth, h);
    }

    // The region covers the written block without the quarter-line gap below it, and carries i to
    // identify the trace.
    if (m_pCursorInput && layout.overlaid && m_nTraces > 1 &&
        (m_RightOfTrace == RightLevelTitle || m_RightOfTrace == RightTitle)) {
      const RECT block{titleX + 1, blockStart, m_rect.right, y};
      m_pCursorInput->Add(new CcursorRegion(CURSOR_NONE, CURSOR_NONE, block, block, 0.0, 1.0, 0.0, 1.0, 0.0,
                                            trace->GetTraceType(), 1.0, trace->GetFilter(), i));
    }
    y += static_cast<int>(h * 0.25);
  }

  if (previousFont) dc->SelectObject(previousFont);
  dc->SetTextColor(previousColor);
}
