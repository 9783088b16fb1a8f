// One chromatogram: its definition (trace type, mass or wavelength ranges,
// filter, delay, neutral-fragment mass, include-reference option) and, once
// read by a stream's GetChro, its points (`_vx_data_peak`: position = start
// time + delay, intensity, base-peak mass, scan number), in scan order.
// CalcChro combines two chromatograms point by point; the result carries the
// second trace's type and ranges for its title. Copies share the filter.
#pragma once

#include <vector>

#include "platform/afx/CArray.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"

class CFilter;

// Operators of CalcChro.
enum ChroOperator : int {
  CHRO_OPERATOR_NONE = 0,
  CHRO_OPERATOR_MINUS = 1,  // A - B
  CHRO_OPERATOR_PLUS = 2,   // A + B
};

class CRawChro {
public:
  // filter: the scans to take (null: all); not owned, must outlive the
  // chromatogram. delay: added to every point's time. name: a label kept
  // with the chromatogram (may be null).
  explicit CRawChro(ChroTraceTypes type = TRACE_TIC, const CFilter* filter = nullptr,
                    double delay = 0.0, int enabled = 1, const wchar_t* name = nullptr);

  ChroTraceTypes GetTraceType() const { return m_type; }
  void SetTraceType(ChroTraceTypes type) { m_type = type; }
  const CFilter* GetFilter() const { return m_filter; }
  void SetFilter(const CFilter* filter) { m_filter = filter; }
  double GetDelay() const { return m_delay; }
  void SetDelay(double minutes) { m_delay = minutes; }
  int IsEnabled() const { return m_enabled; }
  void Enable(int enabled) { m_enabled = enabled ? 1 : 0; }
  const CString& GetName() const { return m_name; }
  // Neutral-fragment trace: products at (last precursor - this mass).
  double GetFragmentMass() const { return m_fragmentMass; }
  void SetFragmentMass(double mass) { m_fragmentMass = mass; }
  // With the option off (the default) reference (R) and lock-mass (L) peaks
  // are left out of mass-range and base-peak traces.
  bool GetIncludeReference() const { return m_includeReference; }
  void SetIncludeReference(bool include) { m_includeReference = include; }

  // Mass or wavelength ranges of the trace (low and high inclusive);
  // overlapping ranges count each peak once.
  void AddMassRange(const _mass_range& range) { m_ranges.Add(range); }
  int NumberMassRanges() const { return static_cast<int>(m_ranges.GetSize()); }
  _mass_range operator[](int i) const { return MassRange(i); }
  _mass_range MassRange(int i) const;
  const CArray<_mass_range>& MassRanges() const { return m_ranges; }

  // After CalcChro: the operator, the second trace's type and ranges.
  int GetOperator() const { return m_operator; }
  ChroTraceTypes GetTraceType2() const { return m_type2; }
  int NumberMassRanges2() const { return static_cast<int>(m_ranges2.GetSize()); }
  _mass_range MassRange2(int i) const;
  const CArray<_mass_range>& MassRanges2() const { return m_ranges2; }

  // Points.
  int GetNumReadings() const { return static_cast<int>(m_points.size()); }
  // All points (null when there are none).
  const _vx_data_peak* GetReadings() const;
  // The first point at or after `time` (null when there is none); remaining
  // (may be null) receives the number of points from there to the end.
  const _vx_data_peak* GetReadings(double time, int* remaining) const;
  // Replaces the points with `count` points of an array made with new[];
  // the chromatogram takes it over and deletes it.
  void SetDataPeakPtr(_vx_data_peak* points, int count);
  // Scans examined by the reads so far (passing the filter or not).
  int GetNumScansRead() const { return m_scansRead; }

  // For the stream's reader: empties the points (and the combination).
  void ClearReadings();
  void AppendReading(const _vx_data_peak& point) { m_points.push_back(point); }
  void AddScansRead(int scans) { m_scansRead += scans; }
  // For CalcChro: points 0 .. CombinedCount() - 1 already hold the result.
  int CombinedCount() const { return m_combined; }
  void SetCombination(int op, ChroTraceTypes type2, const CArray<_mass_range>& ranges2);
  _vx_data_peak* MutableReadings() { return m_points.empty() ? nullptr : m_points.data(); }
  void MarkCombined() { m_combined = GetNumReadings(); }

private:
  ChroTraceTypes m_type;
  const CFilter* m_filter;
  double m_delay;
  int m_enabled;
  CString m_name;
  double m_fragmentMass = 0.0;
  bool m_includeReference = false;
  CArray<_mass_range> m_ranges;
  int m_operator = CHRO_OPERATOR_NONE;
  ChroTraceTypes m_type2 = TRACE_NONE;
  CArray<_mass_range> m_ranges2;
  std::vector<_vx_data_peak> m_points;
  int m_scansRead = 0;
  int m_combined = 0;
};

// Combines chromatogram a with b point by point (points of the same scan;
// a scan b lacks counts as 0): op 1 a - b, 2 a + b. Only a's points not yet
// combined are changed, so appended points can be combined again. With
// clipNegative, results below 0 become 0. Returns 1, or 0 for another
// operator or a missing chromatogram.
int CalcChro(CRawChro* a, int op, const CRawChro* b, bool clipNegative);
