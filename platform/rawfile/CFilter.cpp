/*
 * Builds filters from scan events, tests scans against them, compares them and merges them.
 * PassFilter works with numeric tolerances given by the caller, whereas equality and merging
 * compare masses and ranges by their printed text. SetMSOrder and AddMass tie the number of
 * precursor masses to the MS order, so the order has to be set before masses are added.
 */
#include "platform/rawfile/CFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/CVirtualMS.h"
#include "platform/rawfile/FilterText.h"

namespace {

double HalfUnit(int precision) { return 0.5 * std::pow(10.0, -std::clamp(precision, 0, 12)); }

// The one rounding rule of filters: masses are the same when the text
// writes them alike, so equal filters print the same text and a filter
// equals the one read back from its text.
bool SameAtPrecision(double a, double b, int precision) {
  // At precision 2, 100.001 and 100.004 both print as 100.00 and are the same, while 100.004 and
  // 100.006 differ although they lie closer together. Identical values skip the formatting.
  const int decimals = std::clamp(precision, 0, 12);
  return a == b || FormatFilterNumber(a, decimals) == FormatFilterNumber(b, decimals);
}

bool SameRange(const _mass_range& a, const _mass_range& b, int precision) {
  return SameAtPrecision(a.low, b.low, precision) && SameAtPrecision(a.high, b.high, precision);
}

bool RangesEqual(const std::vector<_mass_range>& a, const std::vector<_mass_range>& b,
                 int precision) {
  // Given both end iterators, std::equal also answers false when the lists differ in length.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](const _mass_range& x, const _mass_range& y) { return SameRange(x, y, precision); });
}

}  // namespace

CFilter::CFilter(const CScanEvent& event, const _vx_scan_index&, int precision)
    : m_polarity(event.Polarity()),
      m_dataKind(event.GetDataKind()),
      m_scanMode(event.GetScanMode()),
      m_msOrder(event.MSOrder()),
      m_ranges(event.MassRanges()) {
  for (int i = 0; i < event.NumReactions(); ++i) m_masses.push_back(event.PrecursorMass(i));
  FilterMassPrecision(precision);
}

CFilter::CFilter(const _vx_scan_index& index, const CVirtualMS* controller) {
  if (!controller) return;
  const CScanEvent* event = controller->GetScanEvent(index);
  if (!event) return;
  *this = CFilter(*event, index, controller->RunHeader().filterMassPrecision);
}

bool CFilter::AllScansPass() const {
  return m_polarity == POLARITY_ANY && m_dataKind == DATA_KIND_ANY &&
         m_scanMode == SCAN_MODE_ANY && m_msOrder == 0 && m_masses.empty() && m_ranges.empty();
}

void CFilter::SetMSOrder(int order) {
  m_msOrder = std::clamp(order, 0, kMaxMSOrder);
  // Order 3 allows two masses, orders 0 and 1 none; the surplus is cut from the end.
  const size_t allowed = m_msOrder > 1 ? static_cast<size_t>(m_msOrder - 1) : 0;
  if (m_masses.size() > allowed) m_masses.resize(allowed);
}

double CFilter::operator[](int i) const {
  if (i < 0 || i >= NumMasses()) return 0.0;
  return m_masses[static_cast<size_t>(i)];
}

bool CFilter::AddMass(double mass) {
  // For orders 0 and 1 the bound is -1 and 0, so no mass is taken.
  if (NumMasses() >= m_msOrder - 1) return false;
  m_masses.push_back(mass);
  return true;
}

_mass_range CFilter::Range(int i) const {
  if (i < 0 || i >= NumMassRanges()) return _mass_range{0.0, 0.0};
  return m_ranges[static_cast<size_t>(i)];
}

void CFilter::FilterMassPrecision(int precision) {
  m_precision = std::clamp(precision, 0, 12);
  m_tolerance = HalfUnit(m_precision);
}

CString CFilter::GetFilterString(int precision, int rangePrecision, int) const {
  // Ranges fall back to the precision already resolved for the masses: (4, -1) writes both with 4
  // decimals, (-1, 1) writes only the ranges with 1.
  const int masses = precision < 0 ? m_precision : precision;
  const int ranges = rangePrecision < 0 ? masses : rangePrecision;
  return FormatFilterText(*this, masses, ranges);
}

// The test is one-sided: a field unset here is skipped, but a field set here fails when the scan's
// is unset. The filter's own m_tolerance is not consulted.
int CFilter::PassFilter(const CFilter& scan, double massTolerance, double rangeTolerance) const {
  if (m_polarity != POLARITY_ANY && m_polarity != scan.m_polarity) return 0;
  if (m_dataKind != DATA_KIND_ANY && m_dataKind != scan.m_dataKind) return 0;
  if (m_scanMode != SCAN_MODE_ANY && m_scanMode != scan.m_scanMode) return 0;
  if (m_msOrder != 0 && m_msOrder != scan.m_msOrder) return 0;
  // The scan may have more masses than the filter. They are compared by position, so a filter with
  // one mass tests just the scan's first.
  if (m_masses.size() > scan.m_masses.size()) return 0;
  for (size_t i = 0; i < m_masses.size(); ++i)
    if (std::fabs(m_masses[i] - scan.m_masses[i]) > massTolerance) return 0;
  if (m_ranges.empty()) return 1;
  if (m_ranges.size() != scan.m_ranges.size()) return 0;
  for (size_t i = 0; i < m_ranges.size(); ++i) {
    if (std::fabs(m_ranges[i].low - scan.m_ranges[i].low) > rangeTolerance) return 0;
    if (std::fabs(m_ranges[i].high - scan.m_ranges[i].high) > rangeTolerance) return 0;
  }
  return 1;
}

bool operator==(const CFilter& a, const CFilter& b) {
  // Precisions 2 and 4 compare at 2. Precision and tolerance themselves do not count towards
  // equality.
  const int precision = std::min(a.m_precision, b.m_precision);
  return a.m_polarity == b.m_polarity && a.m_dataKind == b.m_dataKind &&
         a.m_scanMode == b.m_scanMode && a.m_msOrder == b.m_msOrder &&
         std::equal(a.m_masses.begin(), a.m_masses.end(), b.m_masses.begin(), b.m_masses.end(),
                    [&](double x, double y) { return SameAtPrecision(x, y, precision); }) &&
         RangesEqual(a.m_ranges, b.m_ranges, precision);
}

CFilter& CFilter::operator+=(const CFilter& other) {
  const int precision = std::min(m_precision, other.m_precision);
  if (m_polarity != other.m_polarity) m_polarity = POLARITY_ANY;
  if (m_dataKind != other.m_dataKind) m_dataKind = DATA_KIND_ANY;
  if (m_scanMode != other.m_scanMode) m_scanMode = SCAN_MODE_ANY;
  if (m_msOrder != other.m_msOrder) m_msOrder = 0;
  size_t common = 0;
  while (common < m_masses.size() && common < other.m_masses.size() &&
         SameAtPrecision(m_masses[common], other.m_masses[common], precision))
    ++common;
  // Relies on m_msOrder being merged already: an order of 0 allows no masses. With equal orders,
  // 500 and 300 merged with 500 and 310 keeps just 500.
  m_masses.resize(m_msOrder == 0 ? 0 : common);
  // Ranges are kept or dropped as a whole, never one by one.
  if (!RangesEqual(m_ranges, other.m_ranges, precision)) m_ranges.clear();
  return *this;
}
