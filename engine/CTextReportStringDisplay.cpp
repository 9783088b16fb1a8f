/*
 * Writes or measures text lines, plain or as chemical formulas. Each line reaches Display, which
 * draws it or, while measuring, only records the longest length. A formula passes through a small
 * state machine that cuts it into runs and sends each to WritePartFormula, which returns the
 * position for the next run. Measuring uses this same path with output switched off, so measured
 * and drawn lengths agree; m_nMeasuring is therefore shared state that has to be restored with
 * care.
 */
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
  // Counted before any test, so skipped lines still count towards the first line to show.
  ++m_nLine;
  if (m_nWrite == 0 || m_nLine < m_nFirstLine) return;
  // Absolute values make the test work for either sign of the vertical coordinate. A clipped line
  // does not advance m_nY, so the lines after it are clipped too.
  if (m_nClip != 0 && std::abs(m_nY) > std::abs(m_nLowestY)) return;
  if (m_nMeasuring != 0) {
    const int length = GetStringLength(line);
    if (length > m_nMeasuredLength) m_nMeasuredLength = length;
  } else {
    int start = m_nX;
    // Half the free space goes in front: a width of 200 and a length of 120 shift the start by 40.
    if (m_bCentre) start += (m_nWidth - GetStringLength(line)) / 2;
    if (m_bFormula)
      WriteFormula(m_bRotated ? m_nY : start, line);
    else
      m_pDC->TextOut(start, m_nY, line);
  }
  m_nY += m_nLineStep;
}

// Offset across the writing direction. For a line step of 20 a superscript gets -5 and a subscript
// 2; when top aligned they get 0 and 4.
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
  // Measured after the small font is attached, so that the advance fits the font the run is drawn
  // in.
  const int w = SplittWidth(run);
  if (m_nMeasuring == 0) {
    if (m_bRotated)
      m_pDC->TextOut(m_nX + shift, pos, run);
    else
      m_pDC->TextOut(pos, m_nY + shift, run);
  }
  if (small) m_pDC->SelectObject(previous);
  // Rotated text advances towards smaller coordinates, which is why lengths are taken as absolute
  // values.
  return m_bRotated ? pos - w : pos + w;
}

// Reads a formula character by character, collecting runs and writing each
// through the writer in its style as soon as it ends.
class CTextReportStringDisplay::FormulaReader {
public:
  FormulaReader(CTextReportStringDisplay& writer, int pos, int gapUnit)
      : m_writer(writer), m_pos(pos), m_u(gapUnit) {}

  int Read(const wchar_t* text) {
    // Step may return 0 to have the new state read the same character; this ends because the state
    // that takes over either consumes it or passes it on to one that does. "[13]CH4" becomes
    // superscript "13", normal "CH" and subscript "4".
    for (const wchar_t* p = text; *p != 0;) p += Step(p[0], p[1]);
    Finish();
    return m_pos;
  }

private:
  enum class State { text, isotope, element, count, marked };

  // Looks at c (followed by next); returns how many characters are used up:
  // 0 when the new state looks at c again.
  int Step(wchar_t c, wchar_t next) {
    switch (m_state) {
      case State::text: return Text(c, next);
      case State::isotope: return Isotope(c);
      case State::element: return Element(c);
      case State::count: return Count(c);
      case State::marked: return Marked(c);
    }
    return 1;
  }

  int Text(wchar_t c, wchar_t next) {
    if (c == L'[') {
      m_state = State::isotope;
    } else if (IsLetter(c)) {
      m_state = State::element;
      return 0;
    } else if (c == L' ') {
      // A blank is kept only within a collected run; with nothing collected it is dropped.
      if (!m_buffer.IsEmpty()) m_buffer += c;
    } else if (EndsGroup(c)) {
      return Separator(c, next);
    } else if (c == L'<') {
      Flush(normal);
      m_depth = 1;
      m_state = State::marked;
    } else {
      m_buffer += c;
    }
    return 1;
  }

  // "=", ":", ",", ";" or ")" is written as a run of its own, with the blank
  // after it; ")" before a digit starts a count.
  int Separator(wchar_t c, wchar_t next) {
    // Whatever was collected before the separator has to be written first, as the buffer is reused
    // for the separator.
    Flush(normal);
    if (c == L'=') m_pos += m_u;
    m_buffer = c;
    m_gap = false;
    int used = 1;
    if (next == L' ') {
      m_buffer += next;
      used = 2;
    } else if (c == L')' && IsDigit(next)) {
      // The bracket itself is still written as normal text below; the digits after it, as in
      // "(CH2)3", become a subscript.
      m_state = State::count;
      m_gap = true;
    }
    Flush(normal);
    return used;
  }

  int Isotope(wchar_t c) {
    if (IsDigit(c)) return Take(c);
    PayOwedGap();
    Flush(superscript);
    m_state = State::text;
    // A closing bracket is swallowed; any other character ends the isotope too but is read again
    // as text.
    return c == L']' ? 1 : 0;
  }

  int Element(wchar_t c) {
    if (IsLetter(c)) return Take(c);
    // Separates this element from the run before it. In "C6H12" the H is moved on by one gap unit,
    // while each count follows its element at half a unit.
    if (m_gap) m_pos += m_u;
    Flush(normal);
    m_gap = true;
    m_state = IsDigit(c) ? State::count : State::text;
    return 0;
  }

  int Count(wchar_t c) {
    if (IsDigit(c)) return Take(c);
    m_pos += m_u / 2;
    Flush(subscript);
    m_state = State::text;
    return 0;
  }

  int Marked(wchar_t c) {
    if (c == L'<') ++m_depth;
    if (c == L'>') --m_depth;
    // Inner marks stay in the text and only the outermost pair is dropped: "<a<b>c>" is written as
    // "a<b>c".
    if (m_depth > 0) return Take(c);
    PayOwedGap();
    Flush(marked);
    m_state = State::text;
    return 1;
  }

  // The last run, in the style of the state the text ended in.
  void Finish() {
    if (m_buffer.IsEmpty()) return;
    // The end of the text closes a run without a following character, so the gap is added here as
    // the states would have done.
    if (m_gap) m_pos += m_state == State::count ? m_u / 2 : m_u;
    switch (m_state) {
      case State::isotope: Flush(superscript); break;
      case State::count: Flush(subscript); break;
      case State::marked: Flush(marked); break;
      default: Flush(normal); break;
    }
  }

  int Take(wchar_t c) {
    m_buffer += c;
    return 1;
  }
  void PayOwedGap() {
    if (!m_gap) return;
    m_pos += m_u;
    m_gap = false;
  }
  void Flush(TextMode mode) {
    // An empty buffer leaves the position unchanged, so flushing with nothing collected does no
    // harm.
    m_pos = m_writer.WritePartFormula(m_pos, mode, m_buffer);
    m_buffer.Empty();
  }

  CTextReportStringDisplay& m_writer;
  int m_pos;
  const int m_u;          // the gap unit, negative when rotated
  bool m_gap = false;     // a gap is owed before the next run
  int m_depth = 0;        // nesting of < > marks
  State m_state = State::text;
  CString m_buffer;
};

int CTextReportStringDisplay::WriteFormula(int pos, const wchar_t* text) {
  if (text == nullptr) return pos;
  // Half the small font's width, or 4 without one; negated for rotated text so that gaps go the
  // same way as the runs.
  int u = m_pSmallAttributes != nullptr ? m_pSmallAttributes->GetSize().cx / 2 : 4;
  if (m_bRotated) u = -u;
  return FormulaReader(*this, pos, u).Read(text);
}

int CTextReportStringDisplay::GetStringLength(CString& text) {
  if (!m_bFormula) return std::abs(SplittWidth(text));
  // The earlier value is put back rather than 0, because Display calls this while measuring as
  // well, and clearing the flag would make the rest of that pass draw.
  const int measuring = m_nMeasuring;
  m_nMeasuring = 1;
  const int length = std::abs(WriteFormula(0, text));
  m_nMeasuring = measuring;
  return length;
}

int CTextReportStringDisplay::GetLength() {
  // The pass moves the line count and m_nY, so both are restored for a later drawing pass to start
  // from the same place.
  const int line = m_nLine, y = m_nY;
  m_nMeasuring = 1;
  m_nMeasuredLength = 0;
  DisplaySplitt();
  m_nMeasuring = 0;
  m_nLine = line;
  m_nY = y;
  return m_nMeasuredLength;
}
