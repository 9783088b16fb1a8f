/*
 * Works out the intensity range a curve is drawn over. Counted locks can freeze the base and the
 * minimum; GetBase and GetMin answer with the frozen value first and the data extreme otherwise.
 * SetScalingMode stores a fixed range or percents, and WriteRange turns them into absolute values
 * whenever a getter asks. The other virtuals are defaults for a trace of one segment.
 */
#include "engine/Ctrace.h"

#include <algorithm>
#include <cmath>

#include "engine/DeviceKind.h"

Ctrace::Ctrace() { m_rect = RECT{1, 1, 2, 2}; }

void Ctrace::SetIndexRange(int, int) {}

COLORREF Ctrace::GetColor() const { return PALETTERGB(0, 0, 0); }

// The post-increment lets only the first lock store its value: LockBase(5) then LockBase(9) keeps
// 5 until both are unlocked.
void Ctrace::LockBase(double base) {
  if (m_nBaseLocks++ == 0) m_dLockedBase = base;
}

void Ctrace::LockBase() {
  // The data maximum is taken only for the outermost lock, so a nested call neither queries the
  // data nor moves the frozen value.
  if (m_nBaseLocks == 0) m_dLockedBase = GetMaxYData();
  ++m_nBaseLocks;
}

// An unlock without a lock is ignored, so that the next lock takes a value again.
void Ctrace::UnlockBase() {
  if (m_nBaseLocks > 0) --m_nBaseLocks;
}

void Ctrace::LockMin(double minimum) {
  if (m_nMinLocks++ == 0) m_dLockedMin = minimum;
}

void Ctrace::LockMin() {
  if (m_nMinLocks == 0) m_dLockedMin = GetMinYData();
  ++m_nMinLocks;
}

void Ctrace::UnlockMin() {
  if (m_nMinLocks > 0) --m_nMinLocks;
}

int Ctrace::GetNumSegments() const { return 1; }

// Any index answers the trace itself, not a new object, so the caller must not delete the result.
Ctrace* Ctrace::operator[](int) { return this; }

double Ctrace::GetMinXData() { return 0.0; }

double Ctrace::GetMaxXData() { return 1.0; }

int Ctrace::DoSegmentedDisplay() { return 0; }

int Ctrace::GetScanIndex() { return 0; }

double Ctrace::GetBase() { return m_nBaseLocks != 0 ? m_dLockedBase : GetMaxYData(); }

double Ctrace::GetMin() { return m_nMinLocks != 0 ? m_dLockedMin : GetMinYData(); }

double Ctrace::GetAbsBase() { return std::max(std::fabs(GetBase()), std::fabs(GetMin())); }

void Ctrace::SetScalingMode(NormalMode mode, double low, double high) {
  m_NormalMode = mode;
  switch (mode) {
    // The percents keep their earlier values here, and the getters go on reporting them beside the
    // fixed range.
    case FixedRange:
      m_dFixedLow = low;
      m_dFixedHigh = high;
      break;
    case AutoRange: {
      // An absolute base of 0 (no data) has no percents; the full range stands in.
      const double absBase = GetAbsBase();
      // The low and high arguments are ignored in this mode. A minimum of -50 and a base of 200
      // give an absolute base of 200 and percents of -25 and 100.
      m_dPercentLow = absBase != 0.0 ? 100.0 * GetMin() / absBase : 0.0;
      m_dPercentHigh = absBase != 0.0 ? 100.0 * GetBase() / absBase : 100.0;
      break;
    }
    default:
      m_dPercentLow = low;
      m_dPercentHigh = high;
      break;
  }
}

void Ctrace::WriteRange(double absoluteBase, double* low, double* high) const {
  double l = 0.0, h = 0.0;
  if (m_NormalMode == PercentOfBase || m_NormalMode == AutoRange) {
    // One percent of the base: with a base of 200, percents 0 and 50 become 0 and 100.
    const double a = absoluteBase / 100.0;
    l = m_dPercentLow * a;
    h = m_dPercentHigh * a;
  } else if (m_NormalMode == FixedRange) {
    l = m_dFixedLow;
    h = m_dFixedHigh;
  } else {
    return;  // an unknown mode leaves the range unwritten
  }
  if (low) *low = l;
  if (high) *high = h;
}

void Ctrace::GetScalingMode(NormalMode* mode, BaseMode* baseMode, double* low, double* high, double* percentLow,
                            double* percentHigh) {
  if (mode) *mode = m_NormalMode;
  if (baseMode) *baseMode = m_BaseMode;
  // Only the percent modes need the base, which may walk the data.
  if (m_NormalMode == FixedRange)
    WriteRange(0.0, low, high);
  else
    WriteRange(GetAbsBase(), low, high);
  if (percentLow) *percentLow = m_dPercentLow;
  if (percentHigh) *percentHigh = m_dPercentHigh;
}

void Ctrace::GetScalingModeEx(NormalMode* mode, BaseMode* baseMode, double* low, double* high,
                              double* percentLow, double* percentHigh, double* minimum, double* base,
                              double* absoluteBase) {
  // Base and minimum are fetched once and the absolute base is formed from them, as GetAbsBase
  // would fetch both again. They are outputs here, so even the fixed mode queries them.
  const double b = GetBase();
  const double m = GetMin();
  const double a = std::max(std::fabs(b), std::fabs(m));
  if (base) *base = b;
  if (minimum) *minimum = m;
  if (absoluteBase) *absoluteBase = a;
  if (mode) *mode = m_NormalMode;
  if (baseMode) *baseMode = m_BaseMode;
  WriteRange(a, low, high);
  if (percentLow) *percentLow = m_dPercentLow;
  if (percentHigh) *percentHigh = m_dPercentHigh;
}

void Ctrace::DrawHighlight(CDC* dc) {
  if (m_bHighlight == 0 || IsPrintOrMetafile(dc)) return;
  CdrawnRect panel;
  panel.SetRect(m_LabelRect);
  panel.DrawHighlight(dc);
}
