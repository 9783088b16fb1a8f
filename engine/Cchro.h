// Cchro: a chromatogram trace: its records drawn as a connected line or as
// sticks in one colour, optionally with its baseline records drawn over it
// as a red line.
#pragma once

#include "engine/CpeaksTrace.h"

class Cchro : public CpeaksTrace {
public:
  // 0 a connected line; any other value sticks.
  enum Style : int {
    Connected = 0,
    Sticks = 1,
  };

  Cchro() = default;
  ~Cchro() override = default;
  // The peak-trace assignment, then colour and style.
  Cchro& operator=(const Cchro& other);

  void SetColor(COLORREF colour) { m_Color = colour; }
  void SetStyle(Style style) { m_Style = style; }
  COLORREF GetColor() const override { return m_Color; }
  CursorInputType GetXType() const override { return CURSOR_TIME; }

  using CpeaksTrace::Draw;
  void Draw(CDC* dc) override;

private:
  // The baseline records in red over the trace, on the trace's intensity scale.
  void DrawBaseline(CDC* dc);

  COLORREF m_Color = 0;
  Style m_Style = Connected;
};
