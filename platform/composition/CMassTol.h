// CMassTol: a mass tolerance of the composition search, a value and the unit
// it is given in (0 amu, 1 mmu, 2 ppm).
#pragma once

#include "platform/win32/wintypes.h"

// Unit codes of a mass tolerance and of a composition's mass deviation.
enum : WORD {
  kMassUnitAmu = 0,  // atomic mass units
  kMassUnitMmu = 1,  // milli mass units
  kMassUnitPpm = 2,  // parts per million of the mass
};

class CMassTol {
public:
  CMassTol() = default;
  CMassTol(double value, WORD unit) : m_value(value), m_unit(unit) {}

  double GetValue() const { return m_value; }
  void SetValue(double value) { m_value = value; }
  WORD GetUnit() const { return m_unit; }
  void SetUnit(WORD unit) { m_unit = unit; }

  // The tolerance in amu at the given mass; a negative result means the
  // value or unit cannot be used (non-finite value, unknown unit).
  double ToAmu(double mass) const;
  // A mass difference in amu written in this tolerance's unit, relative to
  // the given mass for ppm.
  double FromAmu(double delta, double mass) const;

  friend bool operator==(const CMassTol&, const CMassTol&) = default;

private:
  double m_value = 5.0;
  WORD m_unit = kMassUnitMmu;
};
