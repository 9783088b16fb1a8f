// Caxis::Draw: the line, the step search, minor and major ticks with their
// labels, and the axis name.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Caxis.h"
#include "engine/CaxisSteps.h"
#include "engine/CfontAttributes.h"
#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

namespace {

constexpr double kPi = 3.1415926535;

CString FormatLabel(const wchar_t* format, double v) {
  CString text;
  text.Format(format, v);
  return text;
}

}  // namespace

// Tries steps from the finest allowed upwards and takes the first whose labels fit across or down
// the axis; -1 means the table ran out. With range 100, extent 400, character width 8, label gap 3
// and a label width of 24, whole-number labels need 48 pixels, so 8 fit: step 10 needs 10 and
// fails, step 20 needs 5 and is taken.
int Caxis::FindStep(const Metrics& m) const {
  for (int i = m_nFirstStepIndex;; ++i) {
    const double step = CaxisSteps::Step(i);
    if (step == 0.0) return -1;
    const double n = m_dRange / step;
    const int pitch = std::max(
        1, TruncToPixel((CaxisSteps::Decimals(i) + m_dLabelGap) * m_pFont->GetSize().cx) + m.labelWidth);
    if (n <= m_nExtentX / pitch || n <= std::abs(m_nExtentY) / m.rowPitch) return i;
  }
}

int Caxis::MinimumMinorSpacing(CDC* dc) const {
  int inch = dc->GetDeviceCaps(m_nDirection == ALONG_Y ? LOGPIXELSX : LOGPIXELSY);
  if (dc->GetMapMode() != MM_TEXT) {
    // Converting two points and taking their difference cancels the origin of the mapping, leaving
    // only the length of an inch in logical units.
    POINT points[2] = {{0, inch}, {0, 0}};
    dc->DPtoLP(points, 2);
    inch = std::abs(points[0].y - points[1].y);
  }
  // Adding 1 before the cut keeps the result from reaching 0: 96 pixels per inch times 0.04 is
  // 3.84, which gives 4.
  return static_cast<int>(inch * m_dMinorSpacing + 1.0);
}

void Caxis::Draw(CDC* dc) {
  // The pen is local, so each way out of this method selects the old pen again before this one is
  // destroyed.
  CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&pen);
  if (!m_bSetupOnly) {
    dc->MoveTo(m_nStartX, m_nStartY);
    dc->LineTo(m_nEndX, m_nEndY);
  }
  m_nLargestLabel = 0;
  m_dMajorStep = 0.0;
  m_dFirstMajorTick = 0.0;
  // Without a font there is nothing to measure labels with: the line alone.
  if (!m_pFont) {
    dc->SelectObject(oldPen);
    return;
  }

  CString widest;
  widest.Format(L"%.0f", m_dMax);
  const CSize extent = m_pFont->GetTextExtent(dc, widest);
  Metrics m;
  m.charHeight = extent.cy;
  m.labelWidth = extent.cx;
  m.rowPitch = std::max(1, TruncToPixel((m_dRowGap + 1) * m.charHeight));
  const int majorLength = (3 * m.charHeight) / 5;
  const int minorLength = (2 * m.charHeight) / 5;

  const int index = FindStep(m);
  if (index < 0) {
    dc->SelectObject(oldPen);
    return;
  }
  m_dMajorStep = CaxisSteps::Step(index);
  // Repeats the pitch FindStep used for this index, since only the index is returned.
  m.labelPitch = std::max(
      1, TruncToPixel((CaxisSteps::Decimals(index) + m_dLabelGap) * m_pFont->GetSize().cx) + m.labelWidth);
  // Finds out which direction let the step fit, then turns that label pitch into data units. A
  // pitch of 48 on 400 pixels for range 100 gives a clearance of 12, and with an end label other
  // labels closer than that to the maximum are left out.
  const bool fitsAcross = m_dRange / m_dMajorStep <= m_nExtentX / m.labelPitch;
  double clearance = 0.0;
  if (fitsAcross && m_nExtentX != 0)
    clearance = std::abs(m.labelPitch * m_dRange / m_nExtentX);
  else if (!fitsAcross && m_nExtentY != 0)
    clearance = std::abs(m.rowPitch * m_dRange / m_nExtentY);

  const UINT oldAlign = dc->GetTextAlign();
  dc->SetTextAlign(GetTextAlign());
  // Must come before MinimumMinorSpacing and DrawMinorTicks, which pick their axis direction from
  // m_nDirection.
  GetTickDirection();
  DrawMinorTicks(dc, index, minorLength, MinimumMinorSpacing(dc));

  const int labelOffset = m_bVertical ? m.charHeight / 3 : 0;
  // If not even one label fits either way, the major ticks are drawn bare.
  const bool oneFits = !(1 > m_nExtentX / m.labelPitch && 1 > std::abs(m_nExtentY) / m.rowPitch);
  CString format;
  format.Format(L"%%.%df", CaxisSteps::Decimals(index));
  // May point into the local format string, which therefore has to outlive the DrawTickMarks call.
  const wchar_t* labelFormat = m_bUseLabelFormat && m_pLabelFormat ? m_pLabelFormat : format.GetString();
  m_dFirstMajorTick =
      DrawTickMarks(dc, m_dMajorStep, 0.0, majorLength, oneFits, labelFormat, labelOffset, clearance);

  if (m_pName && !m_bSetupOnly)
    WriteAxisName(dc, m.charHeight, m_pFont->GetTextExtent(dc, CString(L"0")).cx, m_nDirection);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldPen);
}

// Goes down two table entries per level, so each finer step divides the coarser one by 4 or 5:
// below 20 come 5, 1 and 0.2. On a 400 pixel axis with range 100 these are 20, 4 and 0 pixels
// apart, so with a least spacing of 4 the third level is dropped. Tick length halves at each
// level.
void Caxis::DrawMinorTicks(CDC* dc, int stepIndex, int length, int minSpacing) {
  if (!(m_dRange > 0.0)) return;
  const int lowest = m_bFractional ? 0 : CaxisSteps::kUnit;
  const int axisLength = std::abs(m_nDirection == ALONG_Y ? m_nExtentX : m_nExtentY);
  for (int upper = stepIndex;;) {
    int next = upper - 2;
    if (next < 0) return;
    // Without fractional steps the descent is held at kUnit, and the next test ends the loop once
    // that level has been drawn.
    next = std::max(next, lowest);
    if (next >= upper) return;
    const int pixels = TruncToPixel(axisLength * CaxisSteps::Step(next) / m_dRange);
    if (pixels < minSpacing) return;
    DrawTickMarks(dc, CaxisSteps::Step(next), CaxisSteps::Step(upper), length, false, nullptr, 0, 0.0);
    length /= 2;
    upper = next;
  }
}

void Caxis::DrawTick(CDC* dc, CPoint from, int delta) {
  if (m_bSetupOnly) return;
  dc->MoveTo(from);
  if (m_nDirection == ALONG_Y)
    dc->LineTo(from.x, from.y + delta);
  else
    dc->LineTo(from.x + delta, from.y);
}

void Caxis::WriteLabel(CDC* dc, CPoint tick, int delta, int labelOffset, const wchar_t* format, double v) {
  const CString text = FormatLabel(format, v);
  // Recorded before the set-up-only return, so a pass that draws nothing still yields the longest
  // label.
  m_nLargestLabel = std::max(m_nLargestLabel, text.GetLength());
  if (m_bSetupOnly) return;
  if (m_nDirection == ALONG_Y)
    dc->TextOut(tick.x, tick.y + delta + labelOffset, text);
  else
    dc->TextOut(tick.x + delta, tick.y + labelOffset, text);
}

double Caxis::DrawTickMarks(CDC* dc, double step, double skip, int length, bool labels, const wchar_t* format,
                            int labelOffset, double clearance) {
  if (!(m_dRange > 0.0) || !(step > 0.0)) return 0.0;
  // fmod takes the sign of m_dMin, so the result can lie below the minimum and the loop then lifts
  // it. With step 5, a minimum of 7 gives 5 and then 10, while -7 gives -5 at once.
  double first = m_dMin - std::fmod(m_dMin, step);
  // Stops should the step vanish against the values (first + step == first).
  while (first < m_dMin && first + step > first) first += step;
  const int delta = length * GetTickDirection();

  if (labels && m_bLabelEnd) {
    const CPoint end(m_nEndX, m_nEndY);
    DrawTick(dc, end, delta);
    WriteLabel(dc, end, delta, labelOffset, format, m_dMax);
  }
  for (int k = 0;; ++k) {
    // Computed from k each time, so rounding errors do not add up along the axis.
    const double v = k * step + first;
    if (!(v <= m_dMax)) break;
    // Leaves out ticks that coincide with the coarser level, with some tolerance for rounding. For
    // skip 20, a value of 19.9999 becomes 20.3999, whose remainder 0.3999 is within 1, so it is
    // skipped; 5 leaves 5.4 and is drawn.
    if (skip > 0.0 && std::fmod(std::abs(v) + skip / 50, skip) <= skip / 20) continue;
    const CPoint p = DataToPoint(v);
    DrawTick(dc, p, delta);
    if (!labels) continue;
    if (m_bLabelEnd && std::abs(v - m_dMax) < clearance) continue;
    WriteLabel(dc, p, delta, labelOffset, format, v);
  }
  return first;
}

void Caxis::WriteAxisName(CDC* dc, int charHeight, int charWidth, int direction) {
  const CPoint mid((m_nStartX + m_nEndX) / 2, (m_nStartY + m_nEndY) / 2);
  const int xSpan = std::abs(m_nExtentX);
  const int ySpan = std::abs(m_nExtentY);
  const CString name(m_pName);
  const int nameWidth = m_pFont->GetTextExtent(dc, name).cx;

  // The angle is measured from the vertical: 0 for an upright axis, whose name is turned by 90
  // degrees, and a quarter turn for a level one, whose name stays level.
  double angle = 1.57079632675;
  if (m_bSkewSet)
    angle = m_dSkewAngle * kPi / 180;
  else if (ySpan != 0)
    angle = std::atan(static_cast<double>(xSpan) / ySpan);

  CFont rotatedFont;
  CFont* oldFont = nullptr;
  bool rotated = false;
  if (ySpan != 0 || m_bSkewSet) {
    CfontAttributes turned(*m_pFont);
    turned.Rotate(90 - angle * 180 / kPi);
    oldFont = turned.Create(rotatedFont, dc);
    rotated = oldFont != nullptr;
  }

  // Blends two distances by slope. An upright axis uses m_dNameDistance in character widths, a
  // level one 1.75 character heights, and slanted axes get a mix of both.
  const double d = m_dNameDistance * std::cos(angle) * charWidth + std::sin(angle) * 1.75 * charHeight;
  const int offsetX = TruncToPixel(std::cos(angle) * d);
  const int offsetY = TruncToPixel(std::sin(angle) * d);
  const RECT& rect = *GetRectPtr();
  if (direction == ALONG_Y) {
    const int width = rect.right - rect.left;
    // A name that takes three quarters or more of the rectangle is left out; a rectangle of zero
    // width turns this test off.
    if (!(width != 0 && nameWidth >= (3 * width) / 4)) {
      dc->SetTextAlign(m_bAbove ? TA_BOTTOM | TA_CENTER : TA_TOP | TA_CENTER);
      dc->TextOut(mid.x + offsetX, m_bAbove ? mid.y - offsetY : mid.y + offsetY, name);
    }
  } else {
    const int height = rect.bottom - rect.top;
    const int share = std::max(1, m_nNameShare);
    // The limit is divided among the names sharing the axis: at height 400 with two names, one of
    // 150 or more is left out.
    if (!(height != 0 && nameWidth >= (3 * height) / (4 * share))) {
      dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
      if (m_bLeft)
        dc->TextOut(mid.x - offsetX, mid.y + offsetY, name);
      else {
        dc->SetTextAlign(TA_TOP | TA_CENTER);
        dc->TextOut(mid.x + offsetX, mid.y + offsetY, name);
      }
    }
  }
  // rotatedFont is destroyed on return, so the previous font has to be selected again first.
  if (rotated) dc->SelectObject(oldFont);
}
