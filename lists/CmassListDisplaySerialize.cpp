// CmassListDisplay::Serialize: the display as the layout archive holds it
// (schema 5, versionable; schemas 0 to 4 load with fixed defaults).  No raw
// file is stored: the host attaches its files after loading.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "lists/CmassListDisplay.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/StoredValues.h"

struct CmassListDisplay::StoredSettings {
  int firstScan;
  int lastScan;
  int region1On;
  int region2On;
  int region1First;
  int region1Last;
  int region2First;
  int region2Last;
  int smoothingOn;
  int smoothingType;
  int smoothingPoints;
  int refineOn;
  int refineNoise;
  BYTE reserved1[4];
  double refineWindow;
  int useUserResolution;
  BYTE reserved2[4];
  double massTolerance;
  int toleranceUnit;
  int includeReference;
  int massPrecision;
  BYTE reserved3[68];
};

namespace {

constexpr UINT kSchema = 5;

// Bytes of the block a stored schema holds.
UINT BlockSize(UINT schema) { return schema <= 1 ? 64 : schema == 2 ? 80 : 160; }

// What a search for a scan answers when there is none; the lowest scan
// number a range may hold.
constexpr int kNoScan = -1;

// A stored scan number, or none.
int LoadScan(const CArchive& ar, int stored) { return CheckStoredRange(ar, stored, kNoScan, INT_MAX); }

// A background region, put in order when it was stored backwards.
void LoadRegion(const CArchive& ar, int storedFirst, int storedLast, int& first, int& last) {
  first = LoadScan(ar, storedFirst);
  last = LoadScan(ar, storedLast);
  if (first > last) std::swap(first, last);
}

}  // namespace

void CmassListDisplay::Serialize(CArchive& ar) {
  static_assert(sizeof(StoredSettings) == 160);
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CmassListReport));
    CmassListReport::Serialize(ar);
    StoredSettings s{};
    s.firstScan = m_nReqFirstScan;
    s.lastScan = m_nReqLastScan;
    s.region1On = m_bRegionOn[0];
    s.region2On = m_bRegionOn[1];
    s.region1First = m_nRegionFirst[0];
    s.region1Last = m_nRegionLast[0];
    s.region2First = m_nRegionFirst[1];
    s.region2Last = m_nRegionLast[1];
    s.smoothingOn = m_bSmoothing;
    s.smoothingType = m_SmoothingType;
    s.smoothingPoints = m_nSmoothingPoints;
    s.refineOn = m_bRefine;
    s.refineNoise = m_nRefineNoise;
    s.refineWindow = m_dRefineWindow;
    s.useUserResolution = m_bUseUserResolution;
    s.massTolerance = m_dMassTolerance;
    s.toleranceUnit = m_ToleranceUnit;
    s.includeReference = m_bIncludeReference;
    s.massPrecision = m_nMassPrecision;
    ar.Write(&s, sizeof s);
    ar << m_sFilterText;
    ar << LONG{m_bMassRangeFlags[0]} << LONG{m_bMassRangeFlags[1]} << LONG{m_bTimeRangeFlags[0]}
       << LONG{m_bTimeRangeFlags[1]};
    m_DataObj.Serialize(ar);
    return;
  }

  UINT schema = ar.GetObjectSchema();
  // No class record read by the caller: the form this code writes.  A later
  // schema is read as the latest one known.
  if (schema == static_cast<UINT>(-1) || schema > kSchema) schema = kSchema;
  if (schema >= 1)
    ar.ReadClass(RUNTIME_CLASS(CmassListReport));
  else
    ar.SetObjectSchema(0);  // the report's oldest form, without its records
  CmassListReport::Serialize(ar);

  StoredSettings s{};
  ar.Read(&s, BlockSize(schema));
  // The requested range is kept as stored: attaching a run clips it, as it
  // clips any range set.
  m_nReqFirstScan = LoadScan(ar, s.firstScan);
  m_nReqLastScan = LoadScan(ar, s.lastScan);
  m_bRegionOn[0] = s.region1On;
  m_bRegionOn[1] = s.region2On;
  LoadRegion(ar, s.region1First, s.region1Last, m_nRegionFirst[0], m_nRegionLast[0]);
  LoadRegion(ar, s.region2First, s.region2Last, m_nRegionFirst[1], m_nRegionLast[1]);
  m_bSmoothing = s.smoothingOn;
  m_SmoothingType = static_cast<SmoothingTypes>(s.smoothingType);
  m_nSmoothingPoints = std::min(s.smoothingPoints, kMaxSmoothingPoints);
  m_bRefine = s.refineOn;
  m_nRefineNoise = s.refineNoise;
  m_dRefineWindow = s.refineWindow;
  if (schema >= 3) {
    m_bUseUserResolution = s.useUserResolution;
    m_dMassTolerance = s.massTolerance;
    m_ToleranceUnit = static_cast<ToleranceUnit>(s.toleranceUnit);
    m_bIncludeReference = s.includeReference;
  }
  if (schema >= 4) m_nMassPrecision = s.massPrecision;
  ar >> m_sFilterText;
  StrToFilter(m_sFilterText, &m_Filter);  // keep the filter in step with its text
  m_bDataValid = 0;
  m_ScanList.Clear();
  if (schema <= 2) {
    m_bUseUserResolution = 0;
    m_dMassTolerance = 500.0;
    m_ToleranceUnit = TOLERANCE_MMU;
    m_bIncludeReference = 0;
  }
  if (schema < 4) m_nMassPrecision = 1;
  if (schema >= 5) {
    LONG flags[4] = {};
    ar >> flags[0] >> flags[1] >> flags[2] >> flags[3];
    m_bMassRangeFlags[0] = flags[0];
    m_bMassRangeFlags[1] = flags[1];
    m_bTimeRangeFlags[0] = flags[2];
    m_bTimeRangeFlags[1] = flags[3];
  } else {
    m_bMassRangeFlags[0] = m_bMassRangeFlags[1] = 0;
    m_bTimeRangeFlags[0] = m_bTimeRangeFlags[1] = 0;
  }
  m_DataObj.Serialize(ar);
}
