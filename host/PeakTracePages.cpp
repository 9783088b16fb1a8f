// Two pages of peak-record traces: a chromatogram drawn as a connected line
// with labelled apexes and a shaded detected peak, and a centroid spectrum
// drawn as sticks with elemental-composition labels.
#include <cmath>
#include <vector>

#include "engine/Cchro.h"
#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "engine/CfontAttributes.h"
#include "engine/CmarkerList.h"
#include "engine/CspecTrace.h"
#include "host/DemoPages.h"
#include "platform/afx/CDC.h"
#include "platform/composition/CIsotopeList.h"

namespace {

constexpr COLORREF kFrame = PALETTERGB(0, 0, 0);

CfontAttributes LabelFont() {
  return CfontAttributes(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial", 0);
}

// The plot's frame and a caption above it.
void Frame(CDC& dc, const RECT& plot, const wchar_t* caption, CfontAttributes& font) {
  CPen pen(PS_SOLID, 0, kFrame);
  CPen* oldPen = dc.SelectObject(&pen);
  // One stroke down the left edge and along the bottom; the top and right stay open.
  dc.MoveTo(plot.left, plot.top);
  dc.LineTo(plot.left, plot.bottom);
  dc.LineTo(plot.right, plot.bottom);
  dc.SelectObject(oldPen);
  CFont f;
  // Create returns the font that was selected before. It goes back into the DC below, before f is
  // destroyed.
  CFont* oldFont = font.Create(f, &dc);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.TextOut(plot.left, 16, caption);
  if (oldFont) dc.SelectObject(oldFont);
}

// Gaussian peaks over a gently rising baseline, 0 to 10 minutes.
std::vector<_vx_data_peak> Chromatogram() {
  struct Peak {
    double time, height, width;
  };
  const Peak peaks[] = {{1.2, 30.0, 0.05}, {2.5, 80.0, 0.06}, {2.75, 45.0, 0.05}, {4.1, 100.0, 0.08},
                        {5.6, 20.0, 0.05}, {6.9, 65.0, 0.07}, {8.3, 40.0, 0.06}};
  std::vector<_vx_data_peak> r;
  // Both ends are included, giving 3001 points 1/300 minute apart. Point 1230 is at 4.1 minutes,
  // where the baseline of 7.05 and the peak of 100 add up to 107.05.
  for (int i = 0; i <= 3000; ++i) {
    const double t = i * 10.0 / 3000;
    double y = 5.0 + 0.5 * t;
    for (const Peak& p : peaks) y += p.height * std::exp(-0.5 * std::pow((t - p.time) / p.width, 2));
    // A record takes the intensity first and the position second; the points are numbered from 1.
    r.push_back(_vx_data_peak{y, t, 0.0f, i + 1, 0, {}});
  }
  return r;
}

}  // namespace

void DrawChromatogramPage(CDC& dc) {
  const RECT plot{60, 60, 760, 560};
  const std::vector<_vx_data_peak> records = Chromatogram();
  CfontAttributes font = LabelFont();
  Frame(dc, plot, L"Chromatogram: apex labels and a shaded detected peak", font);
  CFont f;
  CFont* oldFont = font.Create(f, &dc);

  // The trace gets the addresses of these helpers, so they are declared before it and outlive it.
  Ccollision skyline(plot.left, plot.right, plot.bottom);
  Cclashbox boxes;
  // The marker's end heights follow the curve: the baseline is 5 + 0.5 * 3.8 = 6.9 at its start
  // and 7.2 at its end, and the tail of the peak adds about 0.1 to each.
  CmarkerList detected;
  // The peak at 4.1 minutes, integrated from 3.8 to 4.4 over its baseline.
  detected.Add(CmarkerList::Line, 0, 7.0, 7.2, 3.8, 4.4, 0, 0, 0, PALETTERGB(200, 0, 0), 0, Csymbol::plus, 0, 0.0,
               0.0, eFillAbove);
  Cchro chro;
  // Passes a bare pointer into records, which must neither grow nor go away before Draw.
  chro.SetPeaks(records.data(), static_cast<int>(records.size()), nullptr, 0, nullptr);
  chro.SetRect(plot);
  chro.SetLabelRect(plot);
  chro.SetRange(0.0, 10.0, 0.0, 0.0);
  // The scale runs past 100 percent to leave room for the labels: of the plot's 500 pixels, the
  // base peak takes about 455.
  chro.SetScalingMode(Ctrace::PercentOfBase, 0.0, 110.0);
  chro.SetColor(PALETTERGB(0, 0, 160));
  chro.SetFontAttributes(&font);
  chro.SetCollision(&skyline);
  chro.SetClashbox(&boxes);
  chro.SetDetectedMarker(&detected);
  chro.SetLabelling(1, 2, 0, 1, 0, 0, 2.0, 0, 0, 10.0, 4, 0, 0, 0, 0, 0);
  chro.Draw(&dc);
  if (oldFont) dc.SelectObject(oldFont);
}

void DrawCentroidSpectrumPage(CDC& dc) {
  const RECT plot{60, 60, 760, 560};
  struct Centroid {
    double mass, intensity;
    BYTE flags;
  };
  // Three of the seven carry a flag, a different one each, so the page shows flagged peaks beside
  // plain ones.
  const Centroid centroids[] = {
      {138.0662, 22.0, 0},       {163.0601, 15.0, 0}, {181.0707, 100.0, kPeakSaturated},
      {195.0877, 64.0, 0},       {203.0526, 38.0, 0}, {219.0266, 12.0, kPeakReference},
      {231.0975, 27.0, kPeakException},
  };
  std::vector<_vx_data_peak> records;
  // The members are passed in the opposite order to Centroid, since a record wants intensity
  // before mass.
  for (const Centroid& c : centroids) records.push_back(_vx_data_peak{c.intensity, c.mass, 0.0f, 0, c.flags, {}});
  CfontAttributes font = LabelFont();
  Frame(dc, plot, L"Centroid spectrum: elemental compositions of the apexes", font);
  CFont f;
  CFont* oldFont = font.Create(f, &dc);

  CIsotopeList isotopes;
  // 5 mmu is 0.005 mass units, so the apex at 181.0707 is matched from 181.0657 to 181.0757.
  isotopes.COMP_SetMassTolerance(CMassTol(5.0, kMassUnitMmu));
  Ccollision skyline(plot.left, plot.right, plot.bottom);
  Cclashbox boxes;
  Cspec spec;
  // The chromatogram passes null as the last argument; here the isotope list goes in, for the
  // composition labels.
  spec.SetPeaks(records.data(), static_cast<int>(records.size()), nullptr, 0, &isotopes);
  spec.SetRect(plot);
  spec.SetLabelRect(plot);
  // Wide enough for all the centroids, which run from 138.0662 to 231.0975.
  spec.SetRange(120.0, 250.0, 0.0, 0.0);
  // Far more headroom than in the chromatogram, for the longer composition labels: the base peak
  // takes about 278 of 500 pixels.
  spec.SetScalingMode(Ctrace::PercentOfBase, 0.0, 180.0);
  spec.SetFontAttributes(&font);
  spec.SetCollision(&skyline);
  spec.SetClashbox(&boxes);
  spec.SetLabelling(1, 4, 0, 0, 0, 1, 2.0, 0, 0, 0.0, 4, 0, 0, 0, 0, 0);
  spec.SetElemCompLabelling(2, 0, 1, 1, 1, 1);
  spec.Draw(&dc);
  // Needed before f is destroyed at the end of the function, as it is still selected until here.
  if (oldFont) dc.SelectObject(oldFont);
}
