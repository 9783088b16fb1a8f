// CpeaksTrace: one symbol per record, and the hit test of those symbols.
#include "engine/CpeaksTrace.h"
#include "engine/Camplify.h"
#include "engine/DeviceLengths.h"
#include "engine/PeakColumns.h"
#include "platform/afx/CDC.h"

namespace {

// Where each symbol of a walk lies: its centre and size.
struct SymbolWalk {
  // xScale is pixels per x unit. yScale is negative when high exceeds low, because the plot's top
  // has the smaller row number.
  double xFrom, xScale, low, yScale;
  int left, bottom, size;
  Camplify* amplifier;

  CPoint Centre(const _vx_data_peak& r) const {
    const double intensity = amplifier ? r.intensity * amplifier->Factor(r.position) : r.intensity;
    // With left 100, xFrom 200 and xScale 2, position 250 lands on column 200. With bottom 400,
    // low 0 and yScale -3, intensity 100 lands on row 100.
    return CPoint(left + TruncToPixel((r.position - xFrom) * xScale), bottom + TruncToPixel((intensity - low) * yScale));
  }
};

// The walk over a window xFrom..xTo (xTo > xFrom) drawn over low..high;
// symbols `diameter` inches across.
SymbolWalk MakeSymbolWalk(CDC* dc, const RECT& r, double xFrom, double xTo, double low, double high,
                          double diameter, Camplify* amplifier) {
  // Equal low and high give a yScale of 0, which puts every symbol on the bottom row instead of
  // dividing by zero. The diameter goes from inches to device pixels, then to logical units: 0.125
  // inch at 96 dpi is 12 pixels.
  return SymbolWalk{xFrom,
                    (r.right - r.left) / (xTo - xFrom),
                    low,
                    high != low ? (r.top - r.bottom) / (high - low) : 0.0,
                    r.left,
                    r.bottom,
                    LogicalLengthY(dc, TruncToPixel(dc->GetDeviceCaps(LOGPIXELSY) * diameter)),
                    amplifier};
}

}  // namespace

void CpeaksTrace::DrawSymbols(CDC* dc, COLORREF colour, Csymbol::SymbolType type) {
  const _vx_data_peak* first = FindFirstPeak();
  if (!first || !(m_dXTo - m_dXFrom > 0.0)) return;
  CPen pen(PS_SOLID, 0, colour);
  CBrush brush(dc->GetBkColor());
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  double low = 0.0, high = 0.0;
  // The intensity range comes from the trace's own scaling here, whereas HitTestSymbols takes it
  // from its caller. Both must use the same range, or the hit squares miss the drawn symbols.
  GetScalingMode(nullptr, nullptr, &low, &high, nullptr, nullptr);
  const RECT& r = m_rect;
  Camplify* amplifier = FilledAmplifier();
  if (amplifier) amplifier->BeginPlot();
  const SymbolWalk walk = MakeSymbolWalk(dc, r, m_dXFrom, m_dXTo, low, high, m_dSymbolDiameter, amplifier);
  const Csymbol symbol(type);
  for (const _vx_data_peak* p = first; p < m_pPeaks + m_nPeaks && p->position <= m_dXTo; ++p) {
    const CPoint c = walk.Centre(*p);
    // Only the centre is tested, edges included, so a symbol centred on the border can reach past
    // the plot.
    if (c.x >= r.left && c.x <= r.right && c.y >= r.top && c.y <= r.bottom) symbol.Draw(dc, c.x, c.y, walk.size);
  }
  // Brush and pen are locals and must leave the dc before their destructors run.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

int CpeaksTrace::HitTestSymbols(CDC* dc, CPoint point, double low, double high, double& x, double& y) {
  // Cleared first, so a miss or an empty window leaves both at 0.0 along with the return value 0.
  x = 0.0;
  y = 0.0;
  const _vx_data_peak* first = FindFirstPeak();
  if (!first || !(m_dXTo - m_dXFrom > 0.0)) return 0;
  const RECT& r = m_rect;
  Camplify* amplifier = FilledAmplifier();
  if (amplifier) amplifier->BeginPlot();
  const SymbolWalk walk = MakeSymbolWalk(dc, r, m_dXFrom, m_dXTo, low, high, m_dSymbolDiameter, amplifier);
  const int h = walk.size / 2;
  for (const _vx_data_peak* p = first; p < m_pPeaks + m_nPeaks && p->position <= m_dXTo; ++p) {
    const CPoint c = walk.Centre(*p);
    // PtInRect leaves out the right and bottom edges, so the square covers exactly `size` pixels
    // each way: size 7 gives h 3 and columns c.x - 3 to c.x + 3.
    const CRect square(c.x - h, c.y - h, c.x - h + walk.size, c.y - h + walk.size);
    if (square.PtInRect(point)) {
      // Where symbols overlap, the first record in order wins. The intensity handed back is the
      // record's own, without the amplifier's factor that placed the symbol.
      x = p->position;
      y = p->intensity;
      return 1;
    }
  }
  return 0;
}
