// Atom labels of a structure diagram, written so that the hydrogens of a
// terminal group face away from its bond.
#include <iterator>

#include "charts/CStructureGraph.h"
#include "platform/afx/CDC.h"

namespace {

constexpr int kLongestLabel = 7;

struct Mirror {
  const wchar_t* plain;
  const wchar_t* mirrored;
};

constexpr Mirror kMirrors[] = {
    {L"OH", L"HO"},   {L"SH", L"HS"},     {L"NH", L"HN"},   {L"NH2", L"H2N"},
    {L"SiH3", L"H3Si"}, {L"CH3", L"H3C"}, {L"NO2", L"O2N"}, {L"CH2", L"H2C"},
};

bool FreeToTheLeft(int side) { return side == 1 || side == 5 || side == 7; }

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// Starts the text at its first "H" past the first character that ends it or
// is followed by a digit, the part before moved to the end.
CString StartAtHydrogen(const CString& text) {
  const int n = text.GetLength();
  for (int i = 1; i < n; ++i)
    if (text[i] == L'H' && (i == n - 1 || IsDigit(text[i + 1]))) return text.Mid(i) + text.Left(i);
  return text;
}

}  // namespace

CString CStructureGraph::OrientLabel(const CString& label, int side, int bonds) {
  CString text = label.Left(kLongestLabel);
  if (bonds >= 2 || text.GetLength() <= 1) return text;
  const bool left = FreeToTheLeft(side);
  for (const Mirror& m : kMirrors) {
    if (text.CompareNoCase(left ? m.plain : m.mirrored) == 0) {
      text = left ? m.mirrored : m.plain;
      break;
    }
  }
  return left ? StartAtHydrogen(text) : text;
}

int CStructureGraph::WriteString(CDC* dc, const CString& label, int side, int bonds, int x, int y) {
  const CSize size = dc->GetTextExtent(label.Left(kLongestLabel));
  dc->TextOut(x - size.cx / 2, y - size.cy / 2, OrientLabel(label, side, bonds));
  return 1;
}
