/*
 * Converts text to its displayed form and splits strings into measured lines. Lines are offsets
 * into the string BreakLines was given, not copies, so they only make sense against that same
 * string. Explicit breaks are found first, and each paragraph between them is then word-wrapped on
 * its own if asked.
 */
#include "platform/win32/gdi/TextLayout.h"

#include "platform/win32/gdiconst.h"

namespace gdi {
namespace {

int Width(const std::wstring& text, size_t from, size_t to, const std::function<int(wchar_t)>& advance) {
  int w = 0;
  for (size_t i = from; i < to; ++i) w += advance(text[i]);
  return w;
}

// Trailing spaces do not count toward a broken line.
size_t TrimEnd(const std::wstring& text, size_t from, size_t to) {
  while (to > from && text[to - 1] == L' ') --to;
  return to;
}

void BreakParagraph(const std::wstring& text, size_t from, size_t to, int width,
                    const std::function<int(wchar_t)>& advance, std::vector<TextLine>& out) {
  size_t lineStart = from;
  while (true) {
    size_t lineEnd = lineStart;  // end of the last word that fits
    size_t i = lineStart;
    while (i < to) {
      size_t wordEnd = i;
      while (wordEnd < to && text[wordEnd] == L' ') ++wordEnd;
      while (wordEnd < to && text[wordEnd] != L' ') ++wordEnd;
      // The first word is accepted unmeasured, so every line makes progress even when that word is
      // too wide. With ten-unit characters and width 40, "ab cd" measures 50 and breaks after
      // "ab"; the next line starts at offset 3, skipping the space.
      if (lineEnd > lineStart && Width(text, lineStart, TrimEnd(text, lineStart, wordEnd), advance) > width) break;
      lineEnd = wordEnd;
      i = wordEnd;
    }
    // Reached only for an empty paragraph, which still yields one zero-length line, so blank lines
    // are kept.
    if (lineEnd == lineStart) lineEnd = to;
    const size_t shown = TrimEnd(text, lineStart, lineEnd);
    out.push_back(TextLine{lineStart, shown - lineStart, Width(text, lineStart, shown, advance)});
    lineStart = lineEnd;
    while (lineStart < to && text[lineStart] == L' ') ++lineStart;
    if (lineStart >= to) return;
  }
}

}  // namespace

std::wstring DisplayText(const wchar_t* text, int count, UINT format) {
  std::wstring out;
  for (int i = 0; text && i < count; ++i) {
    const wchar_t ch = text[i];
    if (ch == L'&' && !(format & DT_NOPREFIX)) {
      // A lone '&' is dropped and the next character is copied as usual: "&File" becomes "File",
      // "a&&b" becomes "a&b".
      if (i + 1 < count && text[i + 1] == L'&') {
        out += L'&';
        ++i;
      }
      continue;
    }
    if (ch == L'\t' && (format & DT_EXPANDTABS)) {
      // Columns count from the last newline already written. At least one space is added: column 3
      // gets five, column 8 gets eight.
      size_t column = out.size() - (out.find_last_of(L'\n') == std::wstring::npos ? 0 : out.find_last_of(L'\n') + 1);
      do out += L' ';
      while (++column % 8);
      continue;
    }
    out += ch;
  }
  return out;
}

std::vector<TextLine> BreakLines(const std::wstring& text, UINT format, int width,
                                 const std::function<int(wchar_t)>& advance) {
  std::vector<TextLine> lines;
  // Takes precedence over DT_WORDBREAK; line breaks stay in the text and are measured like other
  // characters.
  if (format & DT_SINGLELINE) {
    lines.push_back(TextLine{0, text.size(), Width(text, 0, text.size(), advance)});
    return lines;
  }
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of(L"\r\n", start);
    const size_t stop = end == std::wstring::npos ? text.size() : end;
    if (format & DT_WORDBREAK) {
      BreakParagraph(text, start, stop, width, advance, lines);
    } else {
      lines.push_back(TextLine{start, stop - start, Width(text, start, stop, advance)});
    }
    if (end == std::wstring::npos) break;
    start = end + 1;
    // "\r\n" is one break, but "\n\r" is two. Text ending in a break gets a final empty line.
    if (text[end] == L'\r' && start < text.size() && text[start] == L'\n') ++start;
  }
  return lines;
}

}  // namespace gdi
