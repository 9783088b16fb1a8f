// The test card: lines and pen styles, figures, aligned and rotated text in
// Arial and Courier New, a filled path, raster-operation figures and
// colour swatches, so that each back end can be looked at side by side.
#include <cmath>

#include "host/DemoPages.h"
#include "platform/afx/CDC.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The one angle serves as both escapement and orientation, so the glyphs turn together with their
// baseline. It counts tenths of a degree, and a negative height asks for character height rather
// than cell height.
void Font(CFont& font, int height, const wchar_t* face, int escapement = 0, int weight = FW_NORMAL) {
  font.CreateFont(height, 0, escapement, escapement, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

void Caption(CDC& dc, int x, int y, const wchar_t* text) {
  CFont font;
  Font(font, -13, L"Arial", 0, FW_BOLD);
  CFont* old = dc.SelectObject(&font);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.TextOut(x, y, text);
  dc.SetBkMode(oldMode);
  dc.SelectObject(old);
}

// Each arm reaches 4 units either way: LineTo leaves out its end point, so + 5 makes the last
// drawn point x + 4.
void Cross(CDC& dc, int x, int y) {
  CPen red(PS_SOLID, 0, RGB(220, 0, 0));
  CPen* old = dc.SelectObject(&red);
  dc.MoveTo(x - 4, y);
  dc.LineTo(x + 5, y);
  dc.MoveTo(x, y - 4);
  dc.LineTo(x, y + 5);
  dc.SelectObject(old);
}

void LinesAndPens(CDC& dc) {
  Caption(dc, 20, 50, L"Lines and pens");
  // 24 spokes, 15 degrees apart. The sine is subtracted because y grows downwards: i = 6 is a
  // quarter turn and ends at (100, 80), straight above the centre.
  for (int i = 0; i < 24; ++i) {
    const double a = i * kPi / 12;
    dc.MoveTo(100, 160);
    dc.LineTo(100 + static_cast<int>(80 * std::cos(a)), 160 - static_cast<int>(80 * std::sin(a)));
  }
  struct Style {
    int style, width;
    COLORREF color;
  };
  // The dashed styles keep width 0, since GDI draws these pens solid once they are wider than 1.
  const Style styles[] = {{PS_SOLID, 0, RGB(0, 0, 0)},    {PS_DASH, 0, RGB(0, 0, 160)},
                          {PS_DOT, 0, RGB(0, 120, 0)},    {PS_DASHDOT, 0, RGB(160, 0, 160)},
                          {PS_SOLID, 3, RGB(200, 80, 0)}, {PS_SOLID, 7, RGB(0, 150, 200)}};
  int y = 80;
  for (const Style& s : styles) {
    CPen pen(s.style, s.width, s.color);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(200, y);
    dc.LineTo(370, y);
    // The pen goes out of scope at the end of each pass, so it has to leave the device context
    // first.
    dc.SelectObject(old);
    y += 28;
  }
}

void Figures(CDC& dc) {
  Caption(dc, 400, 50, L"Figures");
  CPen outline(PS_SOLID, 2, RGB(40, 40, 40));
  CBrush yellow(RGB(255, 220, 80));
  CBrush teal(RGB(60, 170, 160));
  CPen* oldPen = dc.SelectObject(&outline);
  CBrush* oldBrush = dc.SelectObject(&yellow);
  dc.Rectangle(400, 75, 480, 135);
  dc.RoundRect(495, 75, 575, 135, 24, 24);
  dc.SelectObject(&teal);
  dc.Ellipse(590, 75, 680, 135);
  // Arcs run counterclockwise from the first point to the second: from the right (775, 110) to the
  // top (735, 70), which is the upper right quarter.
  dc.Pie(695, 70, 775, 150, 775, 110, 735, 70);
  dc.SelectObject(&yellow);
  POINT star[10];
  // Outer and inner corners alternate every 36 degrees, starting at the top: i = 0 gives (440,
  // 158), i = 1 gives (430, 186).
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? 18 : 42;
    const double a = kPi / 2 + i * kPi / 5;
    star[i] = POINT{440 + static_cast<LONG>(r * std::cos(a)), 200 - static_cast<LONG>(r * std::sin(a))};
  }
  dc.Polygon(star, 10);
  // With no brush the chord below shows only its outline. oldBrush still holds the brush from
  // before the yellow one, so the last line restores the right one.
  dc.SelectStockObject(NULL_BRUSH);
  dc.Arc(500, 160, 580, 240, 580, 200, 500, 200);
  dc.Chord(600, 160, 680, 240, 680, 200, 600, 200);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void AlignedText(CDC& dc) {
  Caption(dc, 20, 270, L"Alignment (Arial)");
  CFont arial;
  Font(arial, -14, L"Arial");
  CFont* old = dc.SelectObject(&arial);
  dc.SetBkMode(TRANSPARENT);
  const UINT across[] = {TA_LEFT, TA_CENTER, TA_RIGHT};
  const UINT down[] = {TA_TOP, TA_BASELINE, TA_BOTTOM};
  const wchar_t* names[] = {L"left", L"center", L"right"};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int x = 70 + col * 120, y = 310 + row * 40;
      // The cross marks the reference point that the alignment refers to. Row 1, column 2 lies at
      // (310, 350): "right" ends at x = 310 with its baseline on y = 350.
      dc.SetTextAlign(across[col] | down[row]);
      dc.TextOut(x, y, names[col]);
      Cross(dc, x, y);
    }
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(RGB(230, 230, 255));
  dc.TextOut(20, 430, L"Opaque background");
  // White again, because the background mode stays opaque and the next line would otherwise get
  // the tinted box too.
  dc.SetBkColor(RGB(255, 255, 255));
  CFont courier;
  Font(courier, -14, L"Courier New");
  // The returned Arial font is ignored on purpose: old already holds the font from before both,
  // and selecting that one releases courier as well.
  dc.SelectObject(&courier);
  dc.TextOut(20, 455, L"m/z 1234.5678  RT 12.34");
  dc.SelectObject(old);
}

void RotatedText(CDC& dc) {
  Caption(dc, 420, 270, L"Escapement");
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_LEFT | TA_BASELINE);
  // Eight directions in tenths of a degree, so 450 prints "45 degrees". All share one baseline
  // origin, and the leading spaces keep the words apart around it.
  for (int angle = 0; angle < 3600; angle += 450) {
    CFont font;
    Font(font, -13, L"Arial", angle);
    CFont* old = dc.SelectObject(&font);
    CString text;
    text.Format(L"      %d degrees", angle / 10);
    dc.TextOut(510, 380, text);
    dc.SelectObject(old);
  }
  Cross(dc, 510, 380);
  dc.SetBkMode(OPAQUE);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
}

void FilledPath(CDC& dc) {
  Caption(dc, 20, 490, L"Filled path");
  CBrush grey(RGB(192, 192, 192));
  CBrush* old = dc.SelectObject(&grey);
  dc.BeginPath();
  dc.MoveTo(20, 580);
  // A bell curve 70 high over x = 140, where y is 510. At both ends t is 4 in size and the height
  // truncates to 0, so the curve meets the base line.
  for (int x = 20; x <= 260; x += 4) {
    const double t = (x - 140) / 30.0;
    dc.LineTo(x, 580 - static_cast<int>(70 * std::exp(-t * t)));
  }
  dc.LineTo(260, 580);
  dc.CloseFigure();
  dc.EndPath();
  dc.FillPath();
  dc.SelectObject(old);
  // FillPath uses up the path and draws no outline, so the base line is drawn separately; 261 lets
  // it include x = 260.
  dc.MoveTo(20, 580);
  dc.LineTo(261, 580);
}

void RasterOperations(CDC& dc) {
  Caption(dc, 300, 490, L"XOR and NOT");
  const COLORREF stripes[] = {RGB(255, 0, 0), RGB(0, 200, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 0, 0)};
  for (int i = 0; i < 5; ++i) dc.FillSolidRect(300 + i * 30, 515, 30, 70, stripes[i]);
  CPen cyan(PS_SOLID, 3, RGB(0, 255, 255));
  CPen* oldPen = dc.SelectObject(&cyan);
  CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
  // The pen is now XORed with what lies beneath: cyan turns the red stripe white and the yellow
  // one magenta, and stays cyan on black.
  const int oldRop = dc.SetROP2(R2_XORPEN);
  dc.Rectangle(310, 525, 440, 575);
  dc.SetROP2(R2_NOT);
  // R2_NOT ignores the brush colour and inverts the destination, but the ellipse needs a real
  // brush for its inside to be inverted; blue becomes yellow.
  dc.SelectStockObject(BLACK_BRUSH);
  dc.Ellipse(330, 535, 380, 565);
  dc.SetROP2(oldRop);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void Swatches(CDC& dc) {
  Caption(dc, 480, 490, L"Colours and text box");
  // Steps of 51 take red from 0 to 255 and green from 255 to 0 over the six swatches.
  for (int i = 0; i < 6; ++i) dc.FillSolidRect(480 + i * 20, 515, 18, 18, PALETTERGB(i * 51, 255 - i * 51, 128));
  dc.Draw3dRect(480, 540, 118, 40, RGB(255, 255, 255), RGB(128, 128, 128));
  CFont font;
  Font(font, -12, L"Arial");
  CFont* old = dc.SelectObject(&font);
  // The fills above left their colour as the background.
  dc.SetBkColor(RGB(255, 255, 255));
  CRect box(610, 515, 780, 585);
  dc.DrawText(L"DrawText breaks this sentence into lines that fit the box.", -1, &box, DT_WORDBREAK | DT_CENTER);
  dc.SelectObject(old);
}

}  // namespace

void DrawTestCard(CDC& dc) {
  // The white ground has to come first, as it covers the whole 800 by 600 card.
  dc.FillSolidRect(0, 0, 800, 600, RGB(255, 255, 255));
  CFont title;
  Font(title, -24, L"Arial", 0, FW_BOLD);
  CFont* old = dc.SelectObject(&title);
  dc.TextOut(20, 12, L"kstrl test card");
  dc.SelectObject(old);
  LinesAndPens(dc);
  Figures(dc);
  AlignedText(dc);
  RotatedText(dc);
  FilledPath(dc);
  RasterOperations(dc);
  Swatches(dc);
}
