#include "engine/CTextReportStringDisplay.h"

#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "engine/CfontAttributes.h"
#include "platform/afx/CDC.h"

namespace {

// The C library's wide character classes: defined for every UTF-16 unit.
bool IsLetter(wchar_t c) { return std::iswalpha(static_cast<wint_t>(c)) != 0; }
bool IsDigit(wchar_t c) { return std::iswdigit(static_cast<wint_t>(c)) != 0; }
bool EndsGroup(wchar_t c) { return c != 0 && std::wcschr(L"=:,;)", c) != nullptr; }

// States of the formula reader.
enum class Reading { text, isotope, element, count, marked };

}  // namespace

CTextReportStringDisplay::CTextReportStringDisplay(
    CString& text, CString& separators, CDC* dc, int width, int x, int y, int lineStep,
    int firstLine, int write, int clip, int lowestY, bool centre, bool rotated, bool formula,
    CfontAttributes* small, CFont* smallFont, bool topAligned)
    : TRStringDisplay(text, separators, dc, width, x, y, lineStep, firstLine, write, clip,
                      lowestY),
      m_bCentre(centre),
      m_bFormula(formula),
      m_pSmallAttributes(small),
      m_pSmallFont(smallFont),
      m_bRotated(rotated),
      m_bTopAligned(topAligned) {}

void CTextReportStringDisplay::Display(CString& line) {
  ++m_nLine;
  if (m_nWrite == 0 || m_nLine < m_nFirstLine) return;
  if (m_nClip != 0 && std::abs(m_nY) > std::abs(m_nLowestY)) return;
  if (m_nMeasuring != 0) {
    const int length = GetStringLength(line);
    if (length > m_nMeasuredLength) m_nMeasuredLength = length;
  } else {
    int start = m_nX;
    if (m_bCentre) start += (m_nWidth - GetStringLength(line)) / 2;
    if (m_bFormula)
      WriteFormula(m_bRotated ? m_nY : start, line);
    else
      m_pDC->TextOut(start, m_nY, line);
  }
  m_nY += m_nLineStep;
}

int CTextReportStringDisplay::Shift(TextMode mode) const {
  switch (mode) {
    case superscript: return m_bTopAligned ? 0 : -(m_nLineStep / 4);
    case subscript:
      return m_bTopAligned ? static_cast<int>(m_nLineStep / 4.5)
                           : static_cast<int>(m_nLineStep / 8.5);
    case marked: return m_bTopAligned ? m_nLineStep / 5 : 0;
    default: return 0;
  }
}

int CTextReportStringDisplay::WritePartFormula(int pos, TextMode mode, const wchar_t* text) {
  const CString run(text);
  if (run.IsEmpty()) return pos;
  const int shift = Shift(mode);
  CFont* previous = nullptr;
  const bool small = mode != normal && m_pSmallAttributes != nullptr && m_pSmallFont != nullptr;
  if (small) previous = m_pSmallAttributes->Attach(*m_pSmallFont, m_pDC);
  const int w = m_pDC->GetTextExtent(run).cx;
  if (m_nMeasuring == 0) {
    if (m_bRotated)
      m_pDC->TextOut(m_nX + shift, pos, run);
    else
      m_pDC->TextOut(pos, m_nY + shift, run);
  }
  if (small) m_pDC->SelectObject(previous);
  return m_bRotated ? pos - w : pos + w;
}

int CTextReportStringDisplay::WriteFormula(int pos, const wchar_t* text) {
  if (text == nullptr) return pos;
  int u = m_pSmallAttributes != nullptr ? m_pSmallAttributes->GetSize().cx / 2 : 4;
  if (m_bRotated) u = -u;
  bool gap = false;  // a gap is owed before the next run
  int depth = 0;     // nesting of < > marks
  Reading state = Reading::text;
  CString buffer;
  auto flush = [&](TextMode mode) {
    pos = WritePartFormula(pos, mode, buffer);
    buffer.Empty();
  };

  const wchar_t* p = text;
  while (*p != 0) {
    const wchar_t c = *p;
    switch (state) {
      case Reading::text:
        if (c == L'[') {
          ++p;
          state = Reading::isotope;
        } else if (IsLetter(c)) {
          state = Reading::element;
        } else if (c == L' ') {
          if (!buffer.IsEmpty()) buffer += c;
          ++p;
        } else if (EndsGroup(c)) {
          flush(normal);
          if (c == L'=') pos += u;
          buffer = c;
          gap = false;
          ++p;
          if (*p == L' ') {
            buffer += L' ';
            ++p;
          } else if (c == L')' && IsDigit(*p)) {
            state = Reading::count;
            gap = true;
          }
          flush(normal);
        } else if (c == L'<') {
          flush(normal);
          depth = 1;
          state = Reading::marked;
          ++p;
        } else {
          buffer += c;
          ++p;
        }
        break;
      case Reading::isotope:
        if (IsDigit(c)) {
          buffer += c;
          ++p;
          break;
        }
        if (gap) {
          pos += u;
          gap = false;
        }
        flush(superscript);
        if (c == L']') ++p;
        state = Reading::text;
        break;
      case Reading::element:
        if (IsLetter(c)) {
          buffer += c;
          ++p;
          break;
        }
        if (gap) pos += u;
        flush(normal);
        gap = true;
        state = IsDigit(c) ? Reading::count : Reading::text;
        break;
      case Reading::count:
        if (IsDigit(c)) {
          buffer += c;
          ++p;
          break;
        }
        pos += u / 2;
        flush(subscript);
        state = Reading::text;
        break;
      case Reading::marked:
        if (c == L'<') ++depth;
        if (c == L'>') --depth;
        if (depth > 0) {
          buffer += c;
          ++p;
          break;
        }
        if (gap) {
          pos += u;
          gap = false;
        }
        flush(marked);
        ++p;
        state = Reading::text;
        break;
    }
  }

  if (!buffer.IsEmpty()) {
    if (gap) pos += state == Reading::count ? u / 2 : u;
    switch (state) {
      case Reading::isotope: flush(superscript); break;
      case Reading::count: flush(subscript); break;
      case Reading::marked: flush(marked); break;
      default: flush(normal); break;
    }
  }
  return pos;
}

int CTextReportStringDisplay::GetStringLength(CString& text) {
  if (!m_bFormula) return std::abs(m_pDC->GetTextExtent(text).cx);
  const int measuring = m_nMeasuring;
  m_nMeasuring = 1;
  const int length = std::abs(WriteFormula(0, text));
  m_nMeasuring = measuring;
  return length;
}

int CTextReportStringDisplay::GetLength() {
  const int line = m_nLine, y = m_nY;
  m_nMeasuring = 1;
  m_nMeasuredLength = 0;
  DisplaySplitt();
  m_nMeasuring = 0;
  m_nLine = line;
  m_nY = y;
  return m_nMeasuredLength;
}
