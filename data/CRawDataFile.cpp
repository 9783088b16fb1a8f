/*
 * Adds plot flags to a data object and fits requested mass, time and scan ranges to its stream.
 * The constructors load the shared mass limits from the registry until one attempt succeeds. Each
 * range clip first calls GetVirtualData, which selects the stream in the file even when the trace
 * is off, and then changes the caller's range in place. SetTheDataObjToPlot switches to another
 * stream and marks the data as not valid.
 */
#include "data/CRawDataFile.h"

#include "platform/afx/CArchive.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/registry/CDoubleRangeValKey.h"
#include "platform/registry/QuarrionDefaults.h"

IMPLEMENT_SERIAL(CRawDataFile, CDataObj, VERSIONABLE_SCHEMA | 2)

CRawDataFile::massrange CRawDataFile::m_RegLimits = {CDoubleRangeValKey::kDefaultLow,
                                                     CDoubleRangeValKey::kDefaultHigh};
int CRawDataFile::m_bInitialized = 0;

namespace {

// The stored schema from which the CDataObj class record precedes the data.
constexpr UINT kSchemaWithBaseRecord = 2;

}  // namespace

CRawDataFile::CRawDataFile() {
  if (!m_bInitialized) Initialize();
}

CRawDataFile::CRawDataFile(const CRawDataFile& other)
    : CDataObj(other),
      m_bTraceEnabled(other.m_bTraceEnabled),
      m_bDataValid(0),
      m_bUseLimitsFromFile(other.m_bUseLimitsFromFile),
      m_nDetectorCBIndex(other.m_nDetectorCBIndex),
      m_bDataSimulated(other.m_bDataSimulated) {
  if (!m_bInitialized) Initialize();
}

CRawDataFile& CRawDataFile::operator=(const CRawDataFile& other) {
  CDataObj::operator=(other);
  m_bTraceEnabled = other.m_bTraceEnabled;
  m_bDataValid = other.m_bDataValid;
  m_bUseLimitsFromFile = other.m_bUseLimitsFromFile;
  m_nDetectorCBIndex = other.m_nDetectorCBIndex;
  m_bDataSimulated = other.m_bDataSimulated;
  return *this;
}

void CRawDataFile::CopyData(const CRawDataFile& other) { *this = other; }

CDataObj* CRawDataFile::GetDataObj(CDataObj& out) const {
  // Assigns only the CDataObj part; the plot flags stay behind.
  out = *this;
  return &out;
}

CVirtualData* CRawDataFile::SetTheDataObjToPlot(const CDataObj& object) {
  // Cleared here because Copy is CDataObj's and does not touch the plot flags.
  m_bDataValid = 0;
  Copy(object);
  return GetVirtualData();
}

int CRawDataFile::Initialize() {
  CKRegKey key(0);
  if (!GetMassSpecDefaultsKey(key)) {
    m_RegLimits = {CDoubleRangeValKey::kDefaultLow, CDoubleRangeValKey::kDefaultHigh};
    return 0;
  }
  const CDoubleRangeValKey range(key, nullptr, L"Mass Range", 0, 0);
  m_RegLimits = {range.GetLow(), range.GetHigh()};
  m_bInitialized = 1;
  return 1;
}

// A range wholly outside becomes the full limits, others are cut at the ends. With limits 50 ..
// 2000, 10 .. 20 gives 50 .. 2000 and 10 .. 100 gives 50 .. 100.
void CRawDataFile::ClipToLimits(double& low, double& high, double lower, double upper) {
  const bool whollyBelow = lower > low && lower > high;
  // Both ends are compared because low may be above high on entry.
  const bool whollyAbove = upper < low && upper < high;
  if (whollyBelow || whollyAbove) {
    low = lower;
    high = upper;
    return;
  }
  if (low < lower) low = lower;
  if (low > upper) low = upper;
  // A reversed range collapses onto low: 300 .. 100 becomes 300 .. 300. Low is at most upper by
  // now, so the last cut cannot put high below it.
  if (low > high) high = low;
  if (high > upper) high = upper;
}

void CRawDataFile::ClipMassRangeToFiles(double& low, double& high) const {
  const CVirtualData* stream = GetVirtualData();
  if (!stream || !m_bTraceEnabled) return;
  if (m_bUseLimitsFromFile) {
    const runheader& header = stream->RunHeader();
    ClipToLimits(low, high, header.lowMass, header.highMass);
    return;
  }
  ClipToLimits(low, high, m_RegLimits.low, m_RegLimits.high);
}

void CRawDataFile::ClipTimeRangeToFiles(double& start, double& end) const {
  const CVirtualData* stream = GetVirtualData();
  if (!stream || !m_bTraceEnabled || !m_bUseLimitsFromFile) return;
  const runheader& header = stream->RunHeader();
  ClipToLimits(start, end, header.startTime, header.endTime);
}

void CRawDataFile::ClipScanRangeToFiles(int& first, int& last) const {
  const CVirtualData* stream = GetVirtualData();
  if (!stream || !m_bTraceEnabled || !m_bUseLimitsFromFile) return;
  const int lower = stream->RunHeader().firstScan;
  const int upper = stream->RunHeader().lastScan;
  // Unlike masses and times, a range wholly outside becomes the first scan alone: in a file with
  // scans 1 .. 100, 150 .. 200 gives 1 .. 1.
  if ((first < lower && last < lower) || (first > upper && last > upper)) {
    first = lower;
    last = lower;
    return;
  }
  if (first < lower) first = lower;
  if (first > upper) first = upper;
  if (last <= first) last = first;
  if (last > upper) last = upper;
}

void CRawDataFile::Serialize(CArchive& ar) {
  // An object loaded without a schema of its own (none was read) counts as
  // the current form, which always carries the record.
  if (ar.IsStoring() || ar.GetObjectSchema() >= kSchemaWithBaseRecord)
    ar.SerializeClass(RUNTIME_CLASS(CDataObj));
  // The class record has to be passed first, since the data object's integers follow it in the
  // archive.
  CDataObj::Serialize(ar);
  if (ar.IsStoring()) {
    // Only these two plot fields are stored; a load leaves the trace, data valid and simulated
    // flags as they were.
    ar << static_cast<LONG>(m_nDetectorCBIndex) << static_cast<LONG>(m_bUseLimitsFromFile);
    return;
  }
  LONG index = 0, useLimits = 0;
  ar >> index >> useLimits;
  m_nDetectorCBIndex = index;
  m_bUseLimitsFromFile = useLimits;
}
