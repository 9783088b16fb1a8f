/*
 * Keeps a spectrum of several segments behaving as one trace: locks and label settings go to the
 * base class first and then to each further segment. SetPeaks builds the list, operator[] numbers
 * it with this trace as 0, and Draw walks it in the current style. Settings are forwarded only to
 * segments that exist at the time, so a segment added by a later SetPeaks does not receive earlier
 * ones.
 */
#include "engine/CspecTrace.h"

#include <algorithm>

Cspec::Cspec()
    : m_ShadeColors{PALETTERGB(200, 200, 200), PALETTERGB(160, 160, 160), PALETTERGB(120, 120, 120),
                    PALETTERGB(80, 80, 80),    PALETTERGB(40, 40, 40),    PALETTERGB(0, 0, 0)},
      m_StickColors{PALETTERGB(0, 0, 0), PALETTERGB(64, 64, 192), PALETTERGB(150, 50, 110),
                    PALETTERGB(210, 120, 30)} {}

Cspec::~Cspec() = default;

// Delegating to the default constructor gives the assignment a fully built object to write into.
Cspec::Cspec(const Cspec& other) : Cspec() { *this = other; }

Cspec& Cspec::operator=(const Cspec& other) {
  if (this == &other) return *this;
  CpeaksTrace::operator=(other);
  m_Color = other.m_Color;
  m_Style = other.m_Style;
  m_ProfileColor = other.m_ProfileColor;
  std::copy(std::begin(other.m_ShadeColors), std::end(other.m_ShadeColors), m_ShadeColors);
  std::copy(std::begin(other.m_StickColors), std::end(other.m_StickColors), m_StickColors);
  m_ramp = other.m_ramp;
  m_bGreyScale = other.m_bGreyScale;
  m_bEnhance = other.m_bEnhance;
  m_dEnhanceFactor = other.m_dEnhanceFactor;
  // Segments of its own: the copy and the original are destroyed apart.
  std::vector<std::unique_ptr<Csegment>> segments;
  for (const auto& s : other.m_segments) {
    auto copy = std::make_unique<Csegment>(this);
    // Assigns only the CpeaksTrace part. Assigning whole Csegments would also copy the parent
    // pointer and tie the copy to the other spectrum.
    static_cast<CpeaksTrace&>(*copy) = *s;
    segments.push_back(std::move(copy));
  }
  // Replaces the list in one step and destroys the segments this spectrum held before, so pointers
  // obtained from operator[] for them end here.
  m_segments = std::move(segments);
  m_nSegments = other.m_nSegments;
  m_nDisplayMode = other.m_nDisplayMode;
  m_nScanIndex = other.m_nScanIndex;
  m_dBandWidth = other.m_dBandWidth;
  m_nBandCount = other.m_nBandCount;
  return *this;
}

void Cspec::SetShadeColors(COLORREF c0, COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5,
                           bool greyScale, bool enhance, double factor) {
  // The ramp is not rebuilt here; DrawBand and DrawShades call CreateColorTable before they use
  // it.
  const COLORREF colours[6] = {c0, c1, c2, c3, c4, c5};
  std::copy(std::begin(colours), std::end(colours), m_ShadeColors);
  m_bGreyScale = greyScale;
  m_bEnhance = enhance;
  m_dEnhanceFactor = factor;
}

void Cspec::SetStickColors(COLORREF regular, COLORREF saturated, COLORREF rl, COLORREF e) {
  // The order matches the arguments Draw passes to DrawLines.
  m_StickColors[0] = regular;
  m_StickColors[1] = saturated;
  m_StickColors[2] = rl;
  m_StickColors[3] = e;
}

void Cspec::LockBase(double base) {
  CpeaksTrace::LockBase(base);
  for (auto& s : m_segments) s->LockBase(base);
}

void Cspec::LockBase() {
  CpeaksTrace::LockBase();
  for (auto& s : m_segments) s->LockBase();
}

void Cspec::UnlockBase() {
  CpeaksTrace::UnlockBase();
  for (auto& s : m_segments) s->UnlockBase();
}

Ctrace* Cspec::operator[](int i) {
  // With at most one segment every index gives this trace. With three, 1 and 2 give m_segments[0]
  // and m_segments[1], while 3 and negative indices give null.
  if (m_nSegments <= 1 || i == 0) return this;
  if (i < 0 || static_cast<size_t>(i) > m_segments.size()) return nullptr;
  return m_segments[static_cast<size_t>(i) - 1].get();
}

double Cspec::GetMinXData() { return m_nDisplayMode ? m_dXFrom : CpeaksTrace::GetMinXData(); }

double Cspec::GetMaxXData() { return m_nDisplayMode ? m_dXTo : CpeaksTrace::GetMaxXData(); }

void Cspec::SetPeaks(const _vx_data_peak* records, int count, LabelPeak* stream, int streamCount,
                     CIsotopeList* isotopes) {
  // The count includes this trace, so it runs one ahead of m_segments: after three calls it is 3
  // and the list holds two.
  if (m_nSegments++ == 0) {
    CpeaksTrace::SetPeaks(records, count, stream, streamCount, isotopes);
    return;
  }
  auto segment = std::make_unique<Csegment>(this);
  segment->SetPeaks(records, count, stream, streamCount, isotopes);
  m_segments.push_back(std::move(segment));
}

void Cspec::SetLabelling(int labelX, int decimals, int extraLabel, int scanNumber, int basePeak, int flags,
                         double offsetFactor, int rotate, int boxed, double threshold, int massDecimals, int baseline,
                         int charge, int noise, int resolution, int width) {
  CpeaksTrace::SetLabelling(labelX, decimals, extraLabel, scanNumber, basePeak, flags, offsetFactor, rotate, boxed,
                            threshold, massDecimals, baseline, charge, noise, resolution, width);
  for (auto& s : m_segments)
    s->SetLabelling(labelX, decimals, extraLabel, scanNumber, basePeak, flags, offsetFactor, rotate, boxed,
                    threshold, massDecimals, baseline, charge, noise, resolution, width);
}

void Cspec::SetExtraLabelling(int mode, double reference) {
  CpeaksTrace::SetExtraLabelling(mode, reference);
  for (auto& s : m_segments) s->SetExtraLabelling(mode, reference);
}

void Cspec::SetElemCompLabelling(int count, int mass, int rdbe, int error, int errorUnit, int displayUnit) {
  CpeaksTrace::SetElemCompLabelling(count, mass, rdbe, error, errorUnit, displayUnit);
  for (auto& s : m_segments) s->SetElemCompLabelling(count, mass, rdbe, error, errorUnit, displayUnit);
}

void Cspec::SetMassLabelOffset(double offset) {
  CpeaksTrace::SetMassLabelOffset(offset);
  for (auto& s : m_segments) s->SetMassLabelOffset(offset);
}

void Cspec::Draw(CDC* dc) {
  // Called for the band width alone, without a table. It must come before the loop, because
  // DrawShades uses this spectrum's band width for every segment and paints only the first shade
  // while the width is 0.
  if (m_Style == Shades) AllocateBandTable(dc, false);
  for (int i = 0; i < m_nSegments; ++i) {
    // The cast holds because operator[] returns this trace or a Csegment, both of them
    // CpeaksTrace.
    auto* s = static_cast<CpeaksTrace*>((*this)[i]);
    if (!s) continue;
    switch (m_Style) {
      case Profile:
        // Makes GetColor report the colour being drawn. Sticks does the same with its regular
        // colour; Shades leaves m_Color as it was.
        m_Color = m_ProfileColor;
        s->DrawConnected(dc, m_ProfileColor);
        break;
      case Sticks:
        m_Color = m_StickColors[0];
        s->DrawLines(dc, m_StickColors[0], m_StickColors[1], m_StickColors[2], m_StickColors[3]);
        break;
      case Shades:
        DrawShades(dc, s);
        break;
      default:
        break;
    }
  }
}
