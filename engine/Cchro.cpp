#include "engine/Cchro.h"

Cchro& Cchro::operator=(const Cchro& other) {
  if (this == &other) return *this;
  CpeaksTrace::operator=(other);
  m_Color = other.m_Color;
  m_Style = other.m_Style;
  return *this;
}

void Cchro::Draw(CDC* dc) {
  if (m_Style == Connected)
    DrawConnected(dc, m_Color);
  else
    DrawLines(dc, m_Color, m_Color, PALETTERGB(0, 0, 0), PALETTERGB(0, 0, 0));
  if (m_labelling.baseline) DrawBaseline(dc);
}

void Cchro::DrawBaseline(CDC* dc) {
  Cchro overlay;
  overlay.SetRect(m_rect);
  overlay.m_bLabellingOff = 1;
  overlay.SetRange(m_dXFrom, m_dXTo, 0.0, 0.0);
  overlay.SetPeaks(m_pBaselinePeaks, m_nBaselinePeaks, nullptr, 0, nullptr);
  // The trace's intensity range as a fixed range, so that the baseline lies
  // where it lies under the trace whatever the overlay's own maximum.
  double low = 0.0, high = 0.0;
  GetScalingMode(nullptr, nullptr, &low, &high, nullptr, nullptr);
  overlay.SetScalingMode(FixedRange, low, high);
  overlay.SetAmplifier(m_pAmplifier);
  overlay.DrawConnected(dc, RGB(255, 0, 0));
}
