/*
 * Breaks text into lines in two stages: DisplaySplitt cuts it at line breaks, then SplittParagraph
 * peels off lines that fit. Derived classes supply the measuring and receive each line through
 * Display.
 */
#include "platform/utility/TRStringSplitt.h"

TRStringSplitt::TRStringSplitt(const CString& text, const CString& separators, int width)
    : m_sText(text), m_sSeparators(separators), m_nWidth(width) {}

int TRStringSplitt::DisplaySplitt() {
  m_nRows = 0;
  int start = 0;
  const int length = m_sText.GetLength();
  for (;;) {
    int end = m_sText.Find(L'\n', start);
    if (end < 0) end = length;
    CString paragraph = m_sText.Mid(start, end - start);
    if (paragraph.GetLength() > 0 && paragraph[paragraph.GetLength() - 1] == L'\r')
      paragraph.Truncate(paragraph.GetLength() - 1);
    SplittParagraph(paragraph);
    // Tested after the paragraph is handled, so empty text gives one empty line and "a\n" gives
    // two lines.
    if (end >= length) break;
    start = end + 1;
  }
  return m_nRows;
}

void TRStringSplitt::SplittParagraph(const CString& paragraph) {
  CString rest = paragraph;
  do {
    const int n = NextLineLength(rest);
    CString line = rest.Left(n);
    rest = rest.Mid(n);
    // A blank separator at the break belongs to neither line.
    if (!rest.IsEmpty()) line.TrimRight(L' ');
    rest.TrimLeft(L' ');
    Emit(line);
  } while (!rest.IsEmpty());
}

int TRStringSplitt::NextLineLength(const CString& rest) {
  const int length = rest.GetLength();
  if (m_nWidth <= 0 || SplittWidth(rest) <= m_nWidth) return length;
  // The longest prefix that fits, then the last separator break within it.
  int fits = 1;
  int tooWide = length;
  // Halves the gap between a length taken to fit and one too wide. Starting at 1 means even an
  // overwide character is consumed, so SplittParagraph always ends.
  while (tooWide - fits > 1) {
    const int mid = fits + (tooWide - fits) / 2;
    if (SplittWidth(rest.Left(mid)) <= m_nWidth)
      fits = mid;
    else
      tooWide = mid;
  }
  for (int n = fits; n > 0; --n)
    if (m_sSeparators.Find(rest[n - 1]) >= 0) return n;
  return fits;
}

void TRStringSplitt::Emit(CString line) {
  // Counted before the call, so Rows() inside Display is the current line's 1-based number.
  ++m_nRows;
  Display(line);
}
