// Cspec: the shaded bands: their layout, the band table of a nominal map and
// the painting of bands in the colours of the intensity ramp.
#include "engine/CspecTrace.h"

#include <algorithm>

#include "engine/Camplify.h"
#include "engine/MergedCells.h"
#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

namespace {

// The nearest whole x unit.
int Nearest(double v) { return TruncToPixel(v + 0.5); }

// The largest intensity (amplified) of the records from r that lie below
// bandEnd; r moves past them.  0.0 for none.
double BandMaximum(const _vx_data_peak*& r, const _vx_data_peak* end, double bandEnd, Camplify* amplifier) {
  double v = 0.0;
  for (; r < end && r->position < bandEnd; ++r)
    v = std::max(v, amplifier ? r->intensity * amplifier->Factor(r->position) : r->intensity);
  return v;
}

// The pixel just right of a band that ends at bandEnd, at most right + 1.
int BandRightEdge(double bandEnd, double xFrom, double range, const RECT& rect) {
  const int w = rect.right - rect.left;
  return std::min(TruncToPixel((bandEnd - xFrom) * w / range + rect.left) + 1, rect.right + 1);
}

}  // namespace

void Cspec::CreateColorTable() { m_ramp.Create(m_ShadeColors, m_bGreyScale, m_bEnhance, m_dEnhanceFactor); }

double Cspec::BandStart(double xFrom) const {
  return m_dBandWidth == 1.0 ? Nearest(xFrom) - 0.5 : xFrom - m_dBandWidth / 2;
}

double* Cspec::AllocateBandTable(CDC* dc, bool allocate) {
  const double range = m_dXTo - m_dXFrom;
  const int w = m_rect.right - m_rect.left;
  SIZE c{50, 50};
  dc->HIMETRICtoDP(&c);
  const double perBand = std::max(1, static_cast<int>(c.cx));  // pixels of one band, 0.5 mm
  if (w > 0 && range > 0.0 && (w >= perBand * range || 0.5 * perBand * range > w)) {
    m_dBandWidth = perBand * range / w;
    m_nBandCount = TruncToPixel(w / perBand + 2.5);
  } else {
    m_dBandWidth = 1.0;
    m_nBandCount = std::max(0, Nearest(m_dXTo) - Nearest(m_dXFrom) + 2);
  }
  if (!allocate) return nullptr;
  return new double[static_cast<size_t>(m_nBandCount)]();
}

void Cspec::FillBandTable(double* table) {
  if (!table || !(m_dBandWidth > 0.0)) return;
  double low = 0.0, high = 0.0;
  GetScalingMode(nullptr, nullptr, &low, &high, nullptr, nullptr);
  if (high - low <= 0.0) return;
  const _vx_data_peak* r = FindFirstPeak();
  if (!r) return;
  const _vx_data_peak* end = m_pPeaks + m_nPeaks;
  Camplify* amplifier = FilledAmplifier();
  if (amplifier) amplifier->BeginPlot();
  const double start = BandStart(m_dXFrom);
  for (int k = 0; k < m_nBandCount && start + k * m_dBandWidth < m_dXTo && r < end; ++k) {
    const double value = BandMaximum(r, end, start + (k + 1) * m_dBandWidth, amplifier);
    table[k] = std::max(table[k], value / (high - low));
  }
}

void Cspec::DrawBand(CDC* dc, double* table) {
  const double range = m_dXTo - m_dXFrom;
  if (!table || !(m_dBandWidth > 0.0) || !(range > 0.0)) return;
  CreateColorTable();
  const RECT& rect = m_rect;
  const double start = BandStart(m_dXFrom);
  int edge = rect.left;
  int emptyFrom = -1;  // left edge of the run of empty bands not yet painted
  {
    // Neighbouring bands of one colour are painted as one rectangle.
    MergedCells cells(dc, m_ShadeColors[0], RECT{0, 0, 0, 0});
    cells.Band(rect.top, rect.bottom + 1, false);
    for (int k = 0; k < m_nBandCount && start + k * m_dBandWidth < m_dXTo; ++k) {
      const int right = BandRightEdge(start + (k + 1) * m_dBandWidth, m_dXFrom, range, rect);
      if (table[k] == 0.0) {
        if (emptyFrom < 0) emptyFrom = edge;
      } else {
        if (emptyFrom >= 0) {
          cells.Add(emptyFrom, edge, m_ShadeColors[0]);
          emptyFrom = -1;
        }
        cells.Add(edge, right, m_ramp.ColorOf(table[k]));
      }
      edge = right;
    }
  }
  if (emptyFrom >= 0) {
    const RECT run{emptyFrom, rect.top, rect.right + 1, rect.bottom + 1};
    CBrush brush(m_ShadeColors[0]);
    dc->FillRect(&run, &brush);
  }
}

void Cspec::DrawShades(CDC* dc, CpeaksTrace* segment) {
  CreateColorTable();
  RECT rect = segment->m_rect;
  ++rect.right;
  ++rect.bottom;
  const _vx_data_peak* r = segment->FindFirstPeak();
  if (!r) {
    CBrush brush(m_ShadeColors[0]);
    dc->FillRect(&rect, &brush);
    return;
  }
  double low = 0.0, high = 0.0;
  segment->GetScalingMode(nullptr, nullptr, &low, &high, nullptr, nullptr);
  const double xFrom = segment->m_dXFrom, xTo = segment->m_dXTo;
  if (high - low <= 0.0 || !(xTo - xFrom > 0.0) || !(m_dBandWidth > 0.0)) {
    dc->FillSolidRect(&rect, m_ShadeColors[0]);
    return;
  }
  const _vx_data_peak* end = segment->m_pPeaks + segment->m_nPeaks;
  Camplify* amplifier = segment->FilledAmplifier();
  if (amplifier) amplifier->BeginPlot();
  const RECT& plot = segment->m_rect;
  const double start = BandStart(xFrom);
  // Neighbouring bands of one colour are painted as one rectangle.
  MergedCells cells(dc, m_ShadeColors[0], RECT{0, 0, 0, 0});
  cells.Band(plot.top, plot.bottom + 1, false);
  int edge = plot.left;
  int k = 0;
  for (; start + k * m_dBandWidth < xTo && r < end; ++k) {
    const double bandEnd = start + (k + 1) * m_dBandWidth;
    const double value = BandMaximum(r, end, bandEnd, amplifier);
    const int right = BandRightEdge(bandEnd, xFrom, xTo - xFrom, plot);
    cells.Add(edge, right, m_ramp.ColorOf(value / (high - low)));
    edge = right;
  }
  if (start + k * m_dBandWidth < xTo) cells.Add(edge, rect.right, m_ShadeColors[0]);
}
