// CmapDisplay::Serialize: the map report, the display's 64-byte settings, the
// filter text, the expansion factor, the four range-from-file flags and the
// band width, then the data object.  No raw-file reference is stored.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "charts/CmapDisplay.h"
#include "charts/StoredSchema.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/StoredValues.h"

// The settings are copied to and from the archive as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr UINT kSchema = 5;
// The band widths the accuracy page offers; a stored one outside them loads
// as the nearest (one that is not a number as 1).
constexpr double kNarrowestBand = 0.001;
constexpr double kWidestBand = 50.0;

}  // namespace

void CmapDisplay::ResetSettingsOfOldSchemas() {
  const MapDisplaySettings defaults;
  const double low = m_DisplaySettings.massLow, high = m_DisplaySettings.massHigh;
  m_DisplaySettings = defaults;
  m_DisplaySettings.massLow = low;
  m_DisplaySettings.massHigh = high;
}

void CmapDisplay::LoadSettings(CArchive& ar, UINT schema) {
  ar.Read(&m_DisplaySettings, sizeof m_DisplaySettings);
  // The map numbers its bands from the mass range: ends that are not finite
  // numbers mean the record is damaged.
  if (!std::isfinite(m_DisplaySettings.massLow) || !std::isfinite(m_DisplaySettings.massHigh))
    AfxThrowDamagedRecord(ar);
  ar >> m_sFilterText;
  Clear();
  if (schema < 2) ResetSettingsOfOldSchemas();
  LONG factor = 1;
  if (schema >= 3) ar >> factor;
  m_nExpansionFactor = factor < 1 ? 1 : factor;
  for (int& flag : m_bRangeFromFile) {
    LONG value = 0;
    if (schema >= 4) ar >> value;
    flag = value;
  }
  double bandWidth = 1.0;
  if (schema >= 5) ar >> bandWidth;
  if (ExtData_t* block = GetExtData())
    block->m_dBinStep = std::isnan(bandWidth) ? 1.0 : std::clamp(bandWidth, kNarrowestBand, kWidestBand);
  StrToFilter(m_sFilterText, &m_Filter);
}

void CmapDisplay::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CchroMapReport));
    CchroMapReport::Serialize(ar);
    ar.Write(&m_DisplaySettings, sizeof m_DisplaySettings);
    ar << m_sFilterText << LONG{m_nExpansionFactor};
    for (int flag : m_bRangeFromFile) ar << LONG{flag};
    const ExtData_t* block = GetExtData();
    ar << (block ? block->m_dBinStep : 1.0);
    m_DataObj.Serialize(ar);
    return;
  }

  const UINT schema = LoadSchemaAndBaseRecord(ar, kSchema, RUNTIME_CLASS(CchroMapReport));
  CchroMapReport::Serialize(ar);
  LoadSettings(ar, schema);
  m_DataObj.Serialize(ar);
}
