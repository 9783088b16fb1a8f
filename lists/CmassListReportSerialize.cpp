// CmassListReport::Serialize: the report as the layout archive holds it
// (schema 6, versionable; schemas 0 to 5 load with fixed defaults for what
// they lack).
#include <algorithm>
#include <cstring>

#include "lists/CmassListReport.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr UINT kSchema = 6;
constexpr UINT kSettingsBlock = 128;  // stored size of the 72-byte settings

LONG Stored(int value) { return static_cast<LONG>(value); }

int Loaded(CArchive& ar) {
  LONG value = 0;
  ar >> value;
  return value;
}

double LoadedDouble(CArchive& ar) {
  double value = 0.0;
  ar >> value;
  return value;
}

}  // namespace

void CmassListReport::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(ClistReport));
    ClistReport::Serialize(ar);
    SerializeSettings(ar, kSchema);
    return;
  }
  UINT schema = ar.GetObjectSchema();
  // No class record read by the caller: the form this code writes.  A later
  // schema is read as the latest one known.
  if (schema == static_cast<UINT>(-1) || schema > kSchema) schema = kSchema;
  if (schema >= 1) ar.ReadClass(RUNTIME_CLASS(ClistReport));
  ClistReport::Serialize(ar);
  SerializeSettings(ar, schema);
}

void CmassListReport::SerializeSettings(CArchive& ar, UINT schema) {
  if (ar.IsStoring()) {
    Settings stored = m_Settings;
    std::memset(stored.reserved1, 0, sizeof stored.reserved1);
    std::memset(stored.reserved2, 0, sizeof stored.reserved2);
    std::memset(stored.reserved3, 0, sizeof stored.reserved3);
    BYTE block[kSettingsBlock] = {};
    std::memcpy(block, &stored, sizeof stored);
    ar.Write(block, kSettingsBlock);
    ar << Stored(m_nReportFlags) << Stored(m_nShowNBestFormulae) << Stored(m_nShowTheoreticalMass)
       << Stored(m_nShowMassDeviation) << Stored(m_nShowRDBEquivalents) << Stored(GetShowMassDeviationStyle());
    ar << Stored(m_nCalcLabelsFromCentroid) << Stored(m_nCentroidAlgorithm) << m_dMergeWidth;
    ar << m_dResAtFractionalHeight << Stored(m_nCentNoiseFilter) << Stored(m_nCentFilterPoints)
       << Stored(m_nCentFilterRepeat) << Stored(m_nIsProfile) << Stored(m_nIsLabelStream);
    return;
  }

  BYTE block[kSettingsBlock];
  ar.Read(block, kSettingsBlock);
  std::memcpy(&m_Settings, block, sizeof m_Settings);
  // Each row formats its masses with these decimals: more than a double
  // holds would only make ever longer texts.
  m_Settings.decimals = std::clamp(m_Settings.decimals, 0, kMaxDecimals);
  if (schema <= 2) {
    m_Settings.decimals = 1;
    m_Settings.showFlags = 0;
  }

  if (schema >= 4) {
    m_nReportFlags = Loaded(ar);
    m_nShowNBestFormulae = Loaded(ar);
    m_nShowTheoreticalMass = Loaded(ar);
    m_nShowMassDeviation = Loaded(ar);
    m_nShowRDBEquivalents = Loaded(ar);
    const DWORD units = static_cast<DWORD>(Loaded(ar));
    m_wToleranceUnit = static_cast<WORD>(units & 0xFFFF);
    m_wDeltaUnit = static_cast<WORD>(units >> 16);
  } else {
    m_nReportFlags = 0;
    m_nShowNBestFormulae = 1;
    m_nShowTheoreticalMass = 0;
    m_nShowMassDeviation = 0;
    m_nShowRDBEquivalents = 0;
    m_wToleranceUnit = 1;
    m_wDeltaUnit = 1;
  }

  if (schema >= 5) {
    m_nCalcLabelsFromCentroid = Loaded(ar);
    m_nCentroidAlgorithm = Loaded(ar);
    m_dMergeWidth = LoadedDouble(ar);
  } else {
    m_Settings.useLabelData = 1;
    m_dMergeWidth = 6.0;
    m_nCalcLabelsFromCentroid = 0;
    m_nCentroidAlgorithm = 2;
  }

  if (schema >= 6) {
    m_dResAtFractionalHeight = LoadedDouble(ar);
    m_nCentNoiseFilter = Loaded(ar);
    m_nCentFilterPoints = Loaded(ar);
    m_nCentFilterRepeat = Loaded(ar);
    m_nIsProfile = Loaded(ar);
    m_nIsLabelStream = Loaded(ar);
  } else {
    m_dResAtFractionalHeight = 50.0;
    m_nCentNoiseFilter = 0;
    m_nCentFilterPoints = 5;
    m_nCentFilterRepeat = 1;
    m_nIsProfile = 0;
    m_nIsLabelStream = 0;
  }
}
