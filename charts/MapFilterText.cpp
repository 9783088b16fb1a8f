/*
 * Goes between filter texts and CFilter objects through CTR_FilterStruct, which does the parsing,
 * and sets the requested mass precision on each filter.
 */
#include "charts/MapFilterText.h"

#include "platform/rawfile/CTR_FilterStruct.h"

namespace {

constexpr int kMaxMasses = 9;  // precursor masses of MS orders up to 10
constexpr int kTextStyle = 2;  // the full form

}  // namespace

int DefaultFilterMassPrecision() { return CTR_FilterStruct(kMaxMasses, 2, kTextStyle).MassPrecision(); }

CFilter ParseMapFilter(const CString& text, int precision) {
  CTR_FilterStruct structure(kMaxMasses, 2, kTextStyle);
  CFilter filter;
  // Zero means the text did not parse, so the filter stays as constructed.
  if (structure.ParseFilterStructString(text.GetString(), precision) != 0) structure.ToCFilter(&filter);
  // Set after both outcomes, so the empty filter has the precision too.
  filter.FilterMassPrecision(precision);
  return filter;
}

CString MapFilterText(const CTR_FilterStruct& structure, int precision) {
  CFilter filter;
  structure.ToCFilter(&filter);
  filter.FilterMassPrecision(precision);
  return filter.GetFilterString(precision, -1, kTextStyle);
}
