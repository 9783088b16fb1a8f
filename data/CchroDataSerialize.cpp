// CchroData::Serialize: the trace's settings as the layout archive holds
// them (schema 8; schemas 1 to 7 are read with fixed values for what they
// lack).  The chromatograms, the file and the detected peaks are not stored.
#include "data/CchroData.h"
#include "data/ChroPeakDetectionRecord.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

namespace {

constexpr UINT kSchema = 8;
// Bytes of one stored Corvid event: two i32 and three f64.
constexpr ULONGLONG kStoredEventSize = 2 * 4 + 3 * 8;

void StoreRanges(CArchive& ar, const TraceRanges& ranges) {
  ar << LONG{ranges.Count()};
  for (int i = 0; i < ranges.Count(); ++i) ar << ranges.ranges[i].low << ranges.ranges[i].high;
}

// A count outside 0 .. 50 cannot come from a trace: the archive is damaged.
TraceRanges LoadRanges(CArchive& ar) {
  TraceRanges ranges;
  LONG count = 0;
  ar >> count;
  if (count < 0 || count > TraceRanges::kMaxRanges)
    AfxThrowArchiveException(CArchiveException::badIndex, ar.GetArchiveName());
  ranges.count = count;
  for (int i = 0; i < count; ++i) ar >> ranges.ranges[i].low >> ranges.ranges[i].high;
  return ranges;
}

void StoreEvents(CArchive& ar, const CCorvidEventList& events) {
  ar << LONG{events.GetSize()};
  for (int i = 0; i < events.GetSize(); ++i) {
    const CCorvidEvent& e = *events[i];
    ar << LONG{e.m_nEvent} << LONG{e.m_bOn} << e.m_dTime << e.m_dValue << e.m_dEndTime;
  }
}

CCorvidEventList LoadEvents(CArchive& ar) {
  LONG count = 0;
  ar >> count;
  if (count < 0 || static_cast<ULONGLONG>(count) * kStoredEventSize > ar.GetBytesLeft())
    AfxThrowArchiveException(CArchiveException::badIndex, ar.GetArchiveName());
  CCorvidEventList events;
  for (LONG i = 0; i < count; ++i) {
    CCorvidEvent e;
    ar >> e.m_nEvent >> e.m_bOn >> e.m_dTime >> e.m_dValue >> e.m_dEndTime;
    events.Add(e);
  }
  return events;
}

}  // namespace

void CchroData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.SerializeClass(RUNTIME_CLASS(CRawDataFile));
    CRawDataFile::Serialize(ar);
    ar << m_strFilter;
    StoreRanges(ar, m_Ranges);
    StoreRanges(ar, m_Ranges2);
    ar << LONG{IsTraceEnabled()} << m_dScale;
    ar << LONG{m_nTraceType} << LONG{m_nTraceType2} << LONG{m_nOperator} << m_fDelay;
    StorePeakDetectionInfo(ar, m_PeakInfo);
    StoreEvents(ar, m_Events);
    ar << LONG{m_bUserDefinedTolerance};
    return;
  }
  // Without a schema of its own (no class record was read) the trace is
  // read in the current form.
  UINT schema = ar.GetObjectSchema();
  if (schema == static_cast<UINT>(-1)) schema = kSchema;
  if (schema >= 2)
    ar.SerializeClass(RUNTIME_CLASS(CRawDataFile));
  else
    ar.SetObjectSchema(schema);
  CRawDataFile::Serialize(ar);

  // Read into locals first, so that a damaged archive changes no setting.
  CString filter;
  ar >> filter;
  const TraceRanges ranges = LoadRanges(ar);
  const TraceRanges ranges2 = LoadRanges(ar);
  LONG enabled = 0, type = 0, type2 = 0, op = 0;
  double scale = 0.0;
  float delay = 0.0f;
  ar >> enabled >> scale >> type >> type2 >> op >> delay;
  PeakDetectionInfo info = m_PeakInfo;
  LoadPeakDetectionInfo(ar, info, schema);
  const CCorvidEventList events = schema >= 4 ? LoadEvents(ar) : CCorvidEventList();
  LONG userDefined = schema <= 4 ? 0 : m_bUserDefinedTolerance;
  if (schema >= 6) ar >> userDefined;

  m_strFilter = filter;
  m_Ranges = ranges;
  m_Ranges2 = ranges2;
  EnableTrace(enabled);
  m_dScale = scale;
  m_nTraceType = static_cast<ChroTraceTypes>(type);
  m_nTraceType2 = static_cast<ChroTraceTypes>(type2);
  m_nOperator = op;
  m_fDelay = delay;
  m_PeakInfo = info;
  m_Events = events;
  m_bUserDefinedTolerance = userDefined;
  DeleteRawChro();
  DataValid(0);
}
