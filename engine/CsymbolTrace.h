// CsymbolTrace: one symbol per record (the points of a calibration curve).
#pragma once

#include "engine/CpeaksTrace.h"

class CsymbolTrace : public CpeaksTrace {
public:
  CsymbolTrace() = default;
  ~CsymbolTrace() override = default;
  // The peak-trace assignment, then symbol and colour.
  CsymbolTrace& operator=(const CsymbolTrace& other);

  void SetSymbol(Csymbol::SymbolType symbol) { m_Symbol = symbol; }
  void SetColor(COLORREF colour) { m_Color = colour; }
  // Symbol size in inches.
  void SetDiameter(double inches) { m_dSymbolDiameter = inches; }
  CursorInputType GetXType() const override { return CURSOR_TIME; }

  using CpeaksTrace::Draw;
  void Draw(CDC* dc) override { DrawSymbols(dc, m_Color, m_Symbol); }

private:
  Csymbol::SymbolType m_Symbol = Csymbol::circle;
  COLORREF m_Color = 0;
};
