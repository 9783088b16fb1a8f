// The drawables page: a cell laid out in a tile, framed by a 3-D border,
// headed by a text block, with one of each point symbol and a few chemical
// formulas written by the formula writer in its drawing area.
#include <iterator>

#include "engine/CTextReportStringDisplay.h"
#include "engine/Cborder.h"
#include "engine/CfontAttributes.h"
#include "engine/Csymbol.h"
#include "engine/CtextBlock.h"
#include "engine/Ctile.h"
#include "host/DemoPages.h"
#include "platform/afx/CDC.h"

namespace {

constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);
constexpr COLORREF kBlue = PALETTERGB(0, 0, 150);
constexpr COLORREF kRed = PALETTERGB(180, 0, 0);

struct NamedSymbol {
  Csymbol::SymbolType type;
  const wchar_t* name;
};

// The spacing of the row comes from the number of entries, so a symbol added here narrows every
// column.
const NamedSymbol kSymbols[] = {
    {Csymbol::asterisk, L"asterisk"}, {Csymbol::openSquare, L"square"},
    {Csymbol::filledSquare, L"filled"}, {Csymbol::circle, L"circle"},
    {Csymbol::plus, L"plus"}, {Csymbol::diamond, L"diamond"}, {Csymbol::cross, L"cross"},
    {Csymbol::hash, L"hash"}, {Csymbol::triangle, L"triangle"},
};

// Only "Na Cl" contains a space, the separator handed to the formula writer.
const wchar_t* const kFormulas[] = {L"C12H22O11", L"[13]C6H12O6", L"Na Cl", L"(NH4)2SO4"};

// The tile's drawing: a row of symbols with their names and, below, the
// formulas; everything in proportion to the rectangle.
class SymbolSampler : public CdrawnRect {
public:
  using CdrawnRect::Draw;
  explicit SymbolSampler(CfontAttributes* small) : m_pSmall(small) {}

  void Draw(CDC* dc) override {
    const int width = m_rect.right - m_rect.left;
    const int height = m_rect.bottom - m_rect.top;
    const int count = static_cast<int>(std::size(kSymbols));
    // Integer division: a tile 630 wide gives nine columns of 70 and a symbol size of 23.
    const int step = width / count;
    const int size = step / 3;
    const int y = m_rect.top + height / 4;
    // The panel a highlighted trace would lie on, behind the symbols.
    CdrawnRect panel;
    // Reaches one size above the symbols' y and two below it, so it also lies behind the names,
    // which start at y + size. It is drawn first, or it would cover them.
    panel.SetRect(RECT{m_rect.left + 4, y - size, m_rect.right - 4, y + size * 2});
    panel.DrawHighlight(dc);
    CPen pen(PS_SOLID, 2, RGB(0, 0, 150));
    CPen* oldPen = dc->SelectObject(&pen);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    for (int i = 0; i < count; ++i) {
      // The centre of column i; with a step of 70 the first symbol sits 35 from the left edge.
      // TA_CENTER puts the name under the same x.
      const int x = m_rect.left + step * i + step / 2;
      Csymbol(kSymbols[i].type).Draw(dc, x, y, size);
      dc->TextOut(x, y + size, kSymbols[i].name);
    }
    // The pen is a local object, so it has to leave the DC before it is destroyed.
    dc->SelectObject(oldPen);
    DrawFormulas(dc, y + size * 3);
  }

private:
  void DrawFormulas(CDC* dc, int top) {
    CFont smallFont;
    // Has to come before GetSize below, which supplies the line step. The writers take smallFont
    // by address, so it is declared outside their loop.
    dc->SelectObject(m_pSmall->Create(smallFont, dc));  // measures the small font
    dc->SetTextAlign(TA_LEFT | TA_BASELINE);
    const int width = (m_rect.right - m_rect.left) / static_cast<int>(std::size(kFormulas));
    const int step = m_pSmall->GetSize().cy * 2;
    for (int i = 0; i < static_cast<int>(std::size(kFormulas)); ++i) {
      CString text(kFormulas[i]), separators(L" ");
      // The text is aligned on its baseline, so it goes one step below top; with a font 10 high
      // the step is 20 and the baseline is at top + 20.
      CTextReportStringDisplay writer(text, separators, dc, width, m_rect.left + width * i,
                                      top + step, step, 1, 1, 0, 0, true, false, true, m_pSmall,
                                      &smallFont, false);
      writer.DisplaySplitt();
    }
    // Top-left alignment is the GDI default, restored for whatever draws on this DC next.
    dc->SetTextAlign(TA_LEFT | TA_TOP);
  }

  CfontAttributes* m_pSmall;  // not owned
};

// The last argument asks for shortening: the long message passes true, the short entries false.
void FillHeading(CtextBlock& heading) {
  heading.SetSize(60.0, 3.0);
  heading.SetDisplayMode(1);
  heading.UnderLine(1);
  heading.Add(L"Drawing engine: tiles, borders, text blocks and symbols", -1.0, 0.0, kBlack,
              false);
  heading.Add(L"Cell:", 0.0, 1.0, kBlack, false);
  heading.Append(L"60 x 20 characters", 0.5, kBlue, false);
  heading.Append(L"Font:", 1.0, kBlack, false);
  heading.Append(L"from the cell size", 0.5, kBlue, false);
  heading.Add(L"right-aligned", -1001.0, 1.0, kRed, false);
  heading.Add(L"A message too long for the block is shortened to fit when it asks to be, and "
              L"dropped when it does not; this one asks to be shortened.",
              0.0, 2.0, kBlack, true);
}

}  // namespace

void DrawDrawablesPage(CDC& dc) {
  // Covers the 800 by 600 given for this page in the table in DemoPages.cpp; change the two
  // together.
  dc.FillSolidRect(0, 0, 800, 600, RGB(255, 255, 255));
  CfontAttributes font(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial", 0);
  CfontAttributes small(font);
  // Applied to a second object, so the tile and heading are given the full size; 0.75 of 12 pixels
  // is 9.
  small.Rescale(0.75);
  CtextBlock heading(60.0, 3.0, &font);
  FillHeading(heading);
  SymbolSampler sampler(&small);
  // Font, heading and sampler are passed by address, and the border takes the tile the same way.
  // Each is declared before its user and so is destroyed after it.
  Ctile tile(60, 20, 10, 6, 0.111, 0.167, &font, &heading, &sampler, nullptr);
  Cborder border(6, &tile);
  border.SetPaint(1, PALETTERGB(0, 0, 0), 1);
  // Leaves 40 pixels free on every side of the page.
  border.SetRect(RECT{40, 40, 760, 560});
  border.Draw(&dc, nullptr);
}
