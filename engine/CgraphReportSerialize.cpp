// CgraphReport::Serialize: the page as the layout archive holds it (schema
// 3, versionable; schemas 0 to 2 load).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/CgraphReport.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/StoredValues.h"

namespace {

constexpr UINT kSettingsBlock = 256;  // stored size of the 152-byte settings
constexpr UINT kSchema = 3;

bool Schema(UINT schema, UINT atLeast) { return schema != static_cast<UINT>(-1) && schema >= atLeast; }

// The stored settings as the page can draw them: every offset, range, window
// and gap a finite number, a split count of at most kMaxSplits (one below 1
// draws one strip and is read as 1).
CgraphReport::Settings CheckedSettings(const CArchive& ar, CgraphReport::Settings s) {
  for (double value : {s.xOffset, s.yOffset, s.rangeLow, s.rangeHigh, s.normalLow, s.normalHigh, s.firstGap,
                       s.secondGap, s.realTimeLow, s.realTimeHigh})
    if (!std::isfinite(value)) AfxThrowDamagedRecord(ar);
  s.splitCount = std::max(1, CheckStoredRange(ar, s.splitCount, INT_MIN, CgraphReport::kMaxSplits));
  return s;
}

}  // namespace

void CgraphReport::StoreNames(CArchive& ar) {
  ar << m_sXAxisName;
  for (int i = 0; i < kTraceNames; ++i)
    ar << m_sYAxisName[i] << LONG{m_bPercentYScale[i]} << LONG{m_bNameFromDetectorType[i]};
  ar << m_sZAxisName << LONG{m_bGlobalYAxisLabel};
}

void CgraphReport::LoadNames(CArchive& ar, UINT schema) {
  ar >> m_sXAxisName;
  if (Schema(schema, 3)) {
    for (int i = 0; i < kTraceNames; ++i) {
      LONG percent = 0, fromDetector = 0;
      ar >> m_sYAxisName[i] >> percent >> fromDetector;
      m_bPercentYScale[i] = percent;
      m_bNameFromDetectorType[i] = fromDetector;
    }
    LONG global = 0;
    ar >> m_sZAxisName >> global;
    m_bGlobalYAxisLabel = global;
  } else if (Schema(schema, 2)) {
    for (CString& name : m_sYAxisName) ar >> name;
    LONG global = 0, fromDetector = 0;
    ar >> m_sZAxisName >> global >> fromDetector;
    m_bGlobalYAxisLabel = global;
    m_bNameFromDetectorType[0] = fromDetector;
  } else {
    ar >> m_sYAxisName[0] >> m_sZAxisName;
  }
  MirrorIntoGraph();
}

void CgraphReport::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CdrawnRect));
    CdrawnRect::Serialize(ar);
    BYTE block[kSettingsBlock] = {};
    std::memcpy(block, &m_Settings, sizeof m_Settings);
    ar.Write(block, kSettingsBlock);
    m_bGlobalYAxisLabel = m_Graph.GlobalYAxisLabel();
    StoreNames(ar);
    ar.WriteClass(RUNTIME_CLASS(Camplify));
    m_Amplifiers.Serialize(ar);
    ar.WriteClass(RUNTIME_CLASS(CtextLabel));
    m_Annotations.Serialize(ar);
    ar.WriteClass(RUNTIME_CLASS(CmarkerList));
    m_Markers.Serialize(ar);
    return;
  }

  const UINT schema = ar.GetObjectSchema();
  // A page of a later schema holds fields this code cannot place.
  if (schema != static_cast<UINT>(-1) && schema > kSchema)
    AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  const bool records = Schema(schema, 1);
  if (records) {
    UINT baseSchema = 0;
    ar.ReadClass(RUNTIME_CLASS(CdrawnRect), &baseSchema);
  }
  CdrawnRect::Serialize(ar);
  BYTE block[kSettingsBlock];
  ar.Read(block, kSettingsBlock);
  Settings stored;
  std::memcpy(&stored, block, sizeof stored);
  m_Settings = CheckedSettings(ar, stored);
  LoadNames(ar, schema);
  // Each class record gives its object the schema it was stored at.
  if (records) ar.ReadClass(RUNTIME_CLASS(Camplify));
  m_Amplifiers.Serialize(ar);
  if (records) ar.ReadClass(RUNTIME_CLASS(CtextLabel));
  m_Annotations.Serialize(ar);
  if (records) ar.ReadClass(RUNTIME_CLASS(CmarkerList));
  m_Markers.Serialize(ar);
}
