// How one kind of scan of a mass-spectrometer stream was acquired: polarity,
// MS order with the precursor mass of every reaction stage, scan mode, data
// kind and the scanned mass ranges. Scans refer to their event by index.
#pragma once

#include <vector>

#include "platform/rawfile/RawTypes.h"

class CScanEvent {
public:
  CScanEvent() = default;

  // 0 negative, 1 positive (`Polarity`).
  BYTE Polarity() const { return m_polarity; }
  // 1 (plain MS) to 10.
  int MSOrder() const { return m_msOrder; }
  ScanMode GetScanMode() const { return m_scanMode; }
  DataKind GetDataKind() const { return m_dataKind; }
  // Reaction i (0-based) selects the precursor of the MS(i + 2) stage; an
  // event of order n has n - 1 reactions.
  int NumReactions() const { return m_msOrder - 1; }
  double PrecursorMass(int reaction) const;
  int NumMassRanges() const { return static_cast<int>(m_massRanges.size()); }
  _mass_range MassRange(int i) const;
  const std::vector<_mass_range>& MassRanges() const { return m_massRanges; }

  void SetPolarity(BYTE polarity) { m_polarity = polarity; }
  // Clamped to 1 .. 10; precursor masses beyond the new order are dropped.
  void SetMSOrder(int order);
  void SetScanMode(ScanMode mode) { m_scanMode = mode; }
  void SetDataKind(DataKind kind) { m_dataKind = kind; }
  // Ignored for a reaction outside 0 .. NumReactions() - 1.
  void SetPrecursorMass(int reaction, double mass);
  void SetMassRanges(std::vector<_mass_range> ranges) { m_massRanges = std::move(ranges); }

  friend bool operator==(const CScanEvent& a, const CScanEvent& b);

private:
  BYTE m_polarity = POLARITY_POSITIVE;
  int m_msOrder = 1;
  ScanMode m_scanMode = SCAN_MODE_FULL;
  DataKind m_dataKind = DATA_KIND_CENTROID;
  double m_precursors[kMaxPrecursors] = {};
  std::vector<_mass_range> m_massRanges;
};
