// The definition of one chromatogram trace as the raw-file library's
// real-time chromatogram record keeps it: the scan filter, trace types A and
// B with their operator, the delay, whether the trace is drawn, its fixed
// scale, and the mass or wavelength ranges of A and of B.  Traces of a
// display exchange their settings with it.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/win32/wintypes.h"

class CChroTrace {
public:
  const CFilter& GetFilter() const { return m_filter; }
  void SetFilter(const CFilter& filter) { m_filter = filter; }
  ChroTraceTypes GetTraceType() const { return m_type; }
  void SetTraceType(ChroTraceTypes type) { m_type = type; }
  ChroTraceTypes GetTraceType2() const { return m_type2; }
  void SetTraceType2(ChroTraceTypes type) { m_type2 = type; }
  // 0 none, 1 A - B, 2 A + B (ChroOperator).
  int GetOperator() const { return m_operator; }
  void SetOperator(int op) { m_operator = op; }
  double GetDelay() const { return m_delay; }  // minutes
  void SetDelay(double minutes) { m_delay = minutes; }
  int IsEnabled() const { return m_enabled; }
  void Enable(int enabled) { m_enabled = enabled ? 1 : 0; }
  double GetScale() const { return m_scale; }
  void SetScale(double scale) { m_scale = scale; }
  // The colour the trace is drawn in (its display block).
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color) { m_color = color; }

  // Ranges of trace A; an index outside the list gives (0, 0).
  int NumberMassRanges() const { return static_cast<int>(m_ranges.GetSize()); }
  _mass_range operator[](int i) const { return At(m_ranges, i); }
  void AddMassRange(const _mass_range& range) { m_ranges.Add(range); }
  // Ranges of trace B.
  int NumberMassRanges2() const { return static_cast<int>(m_ranges2.GetSize()); }
  _mass_range MassRange2(int i) const { return At(m_ranges2, i); }
  void AddMassRange2(const _mass_range& range) { m_ranges2.Add(range); }
  void RemoveAllMassRanges() {
    m_ranges.RemoveAll();
    m_ranges2.RemoveAll();
  }

private:
  static _mass_range At(const CArray<_mass_range>& ranges, int i) {
    return i >= 0 && i < ranges.GetSize() ? ranges[i] : _mass_range{0.0, 0.0};
  }

  CFilter m_filter;
  ChroTraceTypes m_type = TRACE_TIC;
  ChroTraceTypes m_type2 = TRACE_MASS_RANGE;
  int m_operator = 0;
  double m_delay = 0.0;
  int m_enabled = 0;
  double m_scale = 1e6;
  COLORREF m_color = 0;
  CArray<_mass_range> m_ranges;
  CArray<_mass_range> m_ranges2;
};
