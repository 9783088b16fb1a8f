// The stored form of a spectrum trace's settings (layout archives).
#include <climits>
#include <utility>

#include "data/CSpecData.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/StoredValues.h"

IMPLEMENT_SERIAL(CSpecData, CRawDataFile, VERSIONABLE_SCHEMA | 4)

namespace {

// Stored schemas from which these parts are present.
constexpr UINT kSchemaWithBaseRecord = 2;  // the CRawDataFile class record
constexpr UINT kSchemaWithFileEnds = 2;    // the two from-file flags
constexpr UINT kSchemaWithTimes = 3;       // the time range and background times
constexpr UINT kSchemaWithMixture = 4;     // mixture status and parent
// A first-form record carries no class record for its base part either.
constexpr UINT kFirstSchema = 1;

LONG ReadLong(CArchive& ar) {
  LONG value = 0;
  ar >> value;
  return value;
}

// A stored scan number: from "none" (-1) up; kLastScanOfFile is the largest.
LONG ReadScan(CArchive& ar) { return CheckStoredRange(ar, ReadLong(ar), LONG{-1}, LONG{INT_MAX}); }

double ReadDouble(CArchive& ar) {
  double value = 0.0;
  ar >> value;
  return value;
}

}  // namespace

void CSpecData::Serialize(CArchive& ar) {
  // An object loaded without a schema of its own counts as the current form.
  const UINT schema = ar.IsStoring() ? 4 : ar.GetObjectSchema();
  if (ar.IsStoring() || schema >= kSchemaWithBaseRecord)
    ar.SerializeClass(RUNTIME_CLASS(CRawDataFile));
  else
    ar.SetObjectSchema(kFirstSchema);
  CRawDataFile::Serialize(ar);

  if (ar.IsStoring()) {
    const bool timeRangeSet = m_dTimeRangeEnd >= m_dTimeRangeStart;
    ar << static_cast<LONG>(IsTraceEnabled()) << static_cast<LONG>(m_nFirstScan)
       << static_cast<LONG>(m_nLastScan) << static_cast<LONG>(m_bFromFileStart)
       << static_cast<LONG>(m_bFromFileEnd);
    for (const BkgRange* range : {&m_Bkg1, &m_Bkg2})
      ar << static_cast<LONG>(range->on) << static_cast<LONG>(range->first) << static_cast<LONG>(range->last);
    ar << m_FilterText;
    ar << (timeRangeSet ? m_dTimeRangeStart : m_dStartTime) << (timeRangeSet ? m_dTimeRangeEnd : m_dEndTime);
    ar << m_Bkg1.startTime << m_Bkg1.endTime << m_Bkg2.startTime << m_Bkg2.endTime;
    ar << static_cast<LONG>(m_MixtureStatus) << m_ParentMixture;
    return;
  }

  // Read into locals first, so that a damaged archive changes no setting.
  const LONG enabled = ReadLong(ar);
  const LONG firstScan = ReadScan(ar);
  const LONG lastScan = ReadScan(ar);
  const LONG fromFileStart = schema >= kSchemaWithFileEnds ? ReadLong(ar) : 0;
  const LONG fromFileEnd = schema >= kSchemaWithFileEnds ? ReadLong(ar) : 0;
  BkgRange bkg1 = m_Bkg1, bkg2 = m_Bkg2;
  for (BkgRange* range : {&bkg1, &bkg2}) {
    range->on = ReadLong(ar);
    range->first = ReadScan(ar);
    range->last = ReadScan(ar);
    if (range->first > range->last) std::swap(range->first, range->last);  // stored backwards
  }
  CString filterText;
  ar >> filterText;
  const bool withTimes = schema >= kSchemaWithTimes;
  double timeStart = 0.0, timeEnd = 0.0;
  if (withTimes) {
    timeStart = ReadDouble(ar);
    timeEnd = ReadDouble(ar);
    for (BkgRange* range : {&bkg1, &bkg2}) {
      range->startTime = ReadDouble(ar);
      range->endTime = ReadDouble(ar);
    }
  }
  enumMixtureStatus mixture = MIXTURE_NONE;
  CString parent;
  if (schema >= kSchemaWithMixture) {
    mixture = static_cast<enumMixtureStatus>(ReadLong(ar));
    ar >> parent;
  }

  EnableTrace(enabled);
  m_nFirstScan = firstScan;
  m_nLastScan = lastScan;
  m_bFromFileStart = fromFileStart;
  m_bFromFileEnd = fromFileEnd;
  m_Bkg1 = bkg1;
  m_Bkg2 = bkg2;
  m_FilterText = filterText;
  m_bTimesValid = withTimes ? 1 : 0;
  if (withTimes) {
    m_dTimeRangeStart = m_dStartTime = timeStart;
    m_dTimeRangeEnd = m_dEndTime = timeEnd;
  }
  m_MixtureStatus = mixture;
  m_ParentMixture = parent;
  ParseFilter();
  m_RangeList.Clear();
}
