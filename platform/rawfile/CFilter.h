// A scan filter: the properties a scan must have to be taken (polarity, data
// kind, scan mode, MS order with precursor masses, mass ranges). A field left
// unset takes any scan; the empty filter takes every scan.
//
// Filter text (written by GetFilterString, read by CTR_FilterStruct):
//   filter   = [polarity] [kind] [mode] [order {mass}] [ranges]
//   polarity = "+" | "-"
//   kind     = "c" (centroid) | "p" (profile)
//   mode     = "full" | "sim" | "srm"
//   order    = "ms" (MS order 1) | "ms2" .. "ms10"
//   mass     = decimal number: precursor mass of reaction 1, 2, ... (at most
//              order - 1 of them)
//   ranges   = "[" low "-" high {"," low "-" high} "]"
// Tokens are separated by spaces and appear in this order, each at most once;
// keywords are read without regard to case. The empty text is the empty
// filter. The written form is canonical: single spaces, lower-case keywords,
// masses with the filter mass precision, so parsing it gives the same filter.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/ScanIndex.h"

class CScanEvent;
class CVirtualMS;

class CFilter {
public:
  CFilter() = default;
  // The filter of one scan: every field set from its event and index, with
  // the given filter mass precision.
  CFilter(const CScanEvent& event, const _vx_scan_index& index, int precision);
  // The filter of a scan of the controller (its event and its run header's
  // filter mass precision); the empty filter without a controller or event.
  CFilter(const _vx_scan_index& index, const CVirtualMS* controller);

  // True when no field is set: every scan passes.
  bool AllScansPass() const;

  int GetPolarity() const { return m_polarity; }        // Polarity, -1 any
  int GetDataKind() const { return m_dataKind; }        // DataKind, -1 any
  int GetScanMode() const { return m_scanMode; }        // ScanMode, -1 any
  int GetMSOrder() const { return m_msOrder; }          // 0 any, else 1 .. 10
  bool IsCentroid() const { return m_dataKind == DATA_KIND_CENTROID; }
  void SetPolarity(int polarity) { m_polarity = polarity; }
  void SetDataKind(int kind) { m_dataKind = kind; }
  void SetScanMode(int mode) { m_scanMode = mode; }
  // 0 (any) or 1 .. 10; precursor masses beyond order - 1 are dropped.
  void SetMSOrder(int order);

  // Precursor masses, reaction by reaction.
  int NumMasses() const { return static_cast<int>(m_masses.size()); }
  double operator[](int i) const;
  // Appends a precursor mass; false (nothing added) beyond order - 1 masses.
  bool AddMass(double mass);

  int NumMassRanges() const { return static_cast<int>(m_ranges.size()); }
  _mass_range Range(int i) const;
  void SetMassRanges(std::vector<_mass_range> ranges) { m_ranges = std::move(ranges); }

  // Decimals of masses in the text; also sets the matching tolerance to half
  // a unit of the last decimal (precision 2: 0.005).
  void FilterMassPrecision(int precision);
  int FilterMassPrecision() const { return m_precision; }
  // Tolerance within which a scan's precursor masses match this filter's.
  void SetMassTolerance(double tolerance) { m_tolerance = tolerance; }
  double MassTolerance() const { return m_tolerance; }

  // The canonical text. precision: decimals of the precursor masses (-1: the
  // filter mass precision); rangePrecision: decimals of the mass ranges (-1:
  // the same as the masses); style 2 is the full form (the only one written).
  CString GetFilterString(int precision = -1, int rangePrecision = -1, int style = 2) const;

  // Non-zero when the scan with filter `scan` passes this filter: every field
  // set here equals the scan's, each precursor mass lies within massTolerance
  // of the scan's and, when ranges are set, the scan has as many ranges with
  // both ends within rangeTolerance.
  int PassFilter(const CFilter& scan, double massTolerance, double rangeTolerance) const;

  // Equal fields; masses and ranges compared at the smaller filter mass
  // precision of the two, equal exactly when they print the same text
  // there. So two filters of one precision are equal exactly when their
  // texts are, and a filter equals the one parsed from its text.
  friend bool operator==(const CFilter& a, const CFilter& b);
  friend bool operator!=(const CFilter& a, const CFilter& b) { return !(a == b); }

  // Merge: keeps what both filters share, so both pass the result. Differing
  // fields become unset, precursor masses are kept up to the first that
  // differs, differing mass ranges are dropped.
  CFilter& operator+=(const CFilter& other);

private:
  int m_polarity = POLARITY_ANY;
  int m_dataKind = DATA_KIND_ANY;
  int m_scanMode = SCAN_MODE_ANY;
  int m_msOrder = 0;
  std::vector<double> m_masses;
  std::vector<_mass_range> m_ranges;
  int m_precision = 2;
  double m_tolerance = 0.005;
};

// Tolerance on mass-range ends used when a scan is tested against a filter.
inline constexpr double kFilterRangeTolerance = 0.01;
