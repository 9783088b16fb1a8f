/*
 * Parses filter texts into a held CFilter and keeps its mass precision equal to the structure's
 * own, limited to 0 .. 12.
 */
#include "platform/rawfile/CTR_FilterStruct.h"

#include <algorithm>

#include "platform/rawfile/FilterText.h"

CTR_FilterStruct::CTR_FilterStruct(int maxMasses, int massPrecision, int style)
    : m_maxMasses(std::clamp(maxMasses, 0, kMaxPrecursors)), m_massPrecision(0), m_style(style) {
  SetMassPrecision(massPrecision);
}

void CTR_FilterStruct::SetMassPrecision(int precision) {
  m_massPrecision = std::clamp(precision, 0, 12);
  m_filter.FilterMassPrecision(m_massPrecision);
}

int CTR_FilterStruct::ParseFilterStructString(const wchar_t* text, int precision) {
  if (precision >= 0) SetMassPrecision(precision);
  // Filter() lets callers change the held filter, its precision included, so the structure's value
  // is set again before parsing. ToCFilter does the same on its copy.
  m_filter.FilterMassPrecision(m_massPrecision);
  return ParseFilterText(text, m_maxMasses, m_filter) ? 1 : 0;
}

void CTR_FilterStruct::ToCFilter(CFilter* out) const {
  if (!out) return;
  *out = m_filter;
  out->FilterMassPrecision(m_massPrecision);
}
