// The stored form of chromatogram traces: the current schema byte by byte,
// older schemas from hand-made bytes, and damaged archives.
#include "data/CchroData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"

namespace {

// Little-endian bytes of a stored form, built piece by piece.
struct Form {
  Bytes bytes;
  // The writers return the form itself, so a chain of calls lists the fields in stored order.
  Form& I32(int32_t v) { return Raw(&v, 4); }
  Form& F64(double v) { return Raw(&v, 8); }
  Form& F32(float v) { return Raw(&v, 4); }
  Form& Word(WORD v) { return Raw(&v, 2); }
  // Copies the bytes as they lie in memory, so the form is little-endian because the machine is.
  Form& Raw(const void* p, size_t n) {
    const BYTE* b = static_cast<const BYTE*>(p);
    bytes.insert(bytes.end(), b, b + n);
    return *this;
  }
  // A class stored for the first time: new-class tag, schema, name.
  Form& Class(const char* name, WORD schema) {
    // The name is stored with its length and no terminator. "CDataObj" with schema 2 takes 2 + 2 +
    // 2 + 8 = 14 bytes.
    Word(0xFFFF).Word(schema).Word(static_cast<WORD>(std::strlen(name)));
    return Raw(name, std::strlen(name));
  }
  Form& String(const CString& s) {
    // Uses the archive's own string writer, so these forms do not check how a string itself is
    // encoded.
    const Bytes b = StoreToBytes([&](CArchive& ar) { ar << s; });
    return Raw(b.data(), b.size());
  }
};

// A record whose every byte is known: the defaults with marks in each part
// that older schemas hold or lack.
PeakDetectionInfo MarkedRecord() {
  // The numbers at the line ends are byte offsets. TraceForm stores only the front of the record
  // for older schemas, and a mark survives only if it lies before the cut: the algorithm at 224 is
  // just missing from a 224-byte record, the precision at 280 from a 280-byte one, and the mark at
  // 344 from one of 336.
  PeakDetectionInfo info;
  info.m_bEnabled = 1;
  info.m_dPercentOfHighestPeak = 12.5;           // 24
  info.m_nAlgorithm = eSorrel;                   // 224
  info.m_nZephBaselineWindow = 77;               // 240
  info.m_dZephTailingFactor = 3.5;               // 272
  info.m_nMassPrecision = 4;                     // 280
  info.m_dMassTolerance = 20.0;                  // 288
  info.m_nToleranceUnit = 1;                     // 296
  info.m_bIncludeReference = 1;                  // 300
  info.m_bNoiseRegion = 1;                       // 304
  info.m_dNoiseRegionEnd = 2.5;                  // 320
  info.m_dReserved336[1] = 9.0;                  // 344
  return info;
}

// The stored form of a trace of the given schema (8 is the current one):
// the class records, the data object, the settings below and the record.
Form TraceForm(UINT schema, const PeakDetectionInfo& info, int userDefined = 1) {
  Form f;
  f.Class("CchroData", static_cast<WORD>(schema));
  // Schema 1 has no records for the base classes, so the data follows the trace's own class record
  // directly.
  if (schema >= 2) f.Class("CRawDataFile", 2).Class("CDataObj", 2);
  f.I32(2).I32(MS_DEVICE).I32(TRACE_MASS_RANGE);  // controller, device, trace type
  f.I32(3).I32(0);                                 // detector combo index, use limits from file
  f.String(L"+ ms");
  // A range list is a count followed by that many pairs of low and high; the second list follows
  // in the same form.
  f.I32(2).F64(100.0).F64(101.0).F64(200.0).F64(200.0);
  f.I32(1).F64(300.0).F64(301.0);
  f.I32(1).F64(250.0);
  f.I32(TRACE_MASS_RANGE).I32(TRACE_BASE_PEAK).I32(2).F32(0.25f);
  // Each step adds fields at the end of the record, so an older form is a shorter copy of the same
  // bytes.
  f.Raw(&info, schema >= 8 ? 352 : schema == 7 ? 336 : schema >= 5 ? 304 : schema >= 3 ? 280 : 224);
  // An event takes 4 + 4 + 3 * 8 = 32 bytes after the 4-byte count. The damaged-archive test
  // relies on this size to find the count.
  if (schema >= 4) f.I32(1).I32(eCorvidPeakWidth).I32(1).F64(0.5).F64(0.2).F64(0.0);
  if (schema >= 6) f.I32(userDefined);
  return f;
}

void Load(CchroData& trace, const Bytes& bytes) {
  const size_t left = LoadFromBytes(bytes, [&](CArchive& ar) {
    // Has to come before Serialize: it reads the class record, from which the archive knows the
    // schema to load.
    ar.SerializeClass(RUNTIME_CLASS(CchroData));
    trace.Serialize(ar);
  });
  // No byte may be left over. A loader that skips a field of some schema would otherwise go
  // unnoticed when the field is the last one.
  EXPECT_EQ(left, 0u);
}

// Archives of every schema; new traces use the user-defined tolerance.
class ChroStoredForm : public RegistrySandbox {
protected:
  // The value must be in the sandboxed registry before a test creates a trace, because the
  // constructor takes its tolerance setting from there.
  void SetUp() override {
    RegistrySandbox::SetUp();
    Store().CreateKey(win32::RegRoot::CurrentUser, kQuarrionDefaultsPath);
    Store().SetValue(win32::RegRoot::CurrentUser, kQuarrionDefaultsPath, L"Use User Mass Resolution", DWORD{1});
  }
};

// Comparing with bytes built by hand catches a change of layout that storing and loading alone
// would miss, since both sides could change together.
TEST_F(ChroStoredForm, CurrentSchemaByteByByte) {
  CchroData trace;
  trace.DetectorIndex(2);
  trace.DetectorType(MS_DEVICE);
  trace.TraceType(TRACE_MASS_RANGE);
  trace.DetectorCBIndex(3);
  trace.UseLimitsFromFile(0);
  trace.SetFilterString(L"+ ms");
  TraceRanges a;
  a.count = 2;
  a.ranges[0] = {100.0, 101.0};
  a.ranges[1] = {200.0, 200.0};
  trace.SetTraceMassRange(a);
  TraceRanges b;
  b.count = 1;
  b.ranges[0] = {300.0, 301.0};
  trace.SetTraceMassRange2(b);
  trace.EnableTrace(1);
  trace.SetScaleVal(250.0);
  trace.SetTraceType2(TRACE_BASE_PEAK);
  trace.SetOperator(2);
  trace.SetTraceDelay(0.25f);
  trace.SetPeakDetectionInfo(MarkedRecord());
  CCorvidEventList events;
  events.Add(CCorvidEvent{eCorvidPeakWidth, 1, 0.5, 0.2, 0.0});
  trace.EventList(events);
  trace.UserDefinedTolerance(1);
  trace.SetFragmentMass(18.0);  // not stored
  trace.Trace1CBIndex(5);       // not stored

  const Bytes stored = StoreToBytes([&](CArchive& ar) {
    ar.SerializeClass(RUNTIME_CLASS(CchroData));
    trace.Serialize(ar);
  });
  EXPECT_EQ(stored, TraceForm(8, MarkedRecord()).bytes);

  CchroData loaded;
  // Both values are set to the opposite of what loading must give, so leaving them alone would
  // fail the checks: the tolerance has to become 1 and the valid flag 0.
  loaded.UserDefinedTolerance(0);
  loaded.DataValid(1);
  Load(loaded, stored);
  EXPECT_EQ(loaded.DetectorIndex(), 2);
  EXPECT_EQ(loaded.DetectorCBIndex(), 3);
  EXPECT_EQ(loaded.GetFilterString(), L"+ ms");
  EXPECT_EQ(loaded.GetTraceMassRange().count, 2);
  EXPECT_EQ(loaded.GetTraceMassRange().ranges[1].low, 200.0);
  EXPECT_EQ(loaded.GetTraceMassRange2().ranges[0].high, 301.0);
  EXPECT_EQ(loaded.IsTraceEnabled(), 1);
  EXPECT_EQ(loaded.GetScaleVal(), 250.0);
  EXPECT_EQ(loaded.GetTraceType2(), TRACE_BASE_PEAK);
  EXPECT_EQ(loaded.GetOperator(), 2);
  EXPECT_EQ(loaded.GetTraceDelay(), 0.25f);
  const PeakDetectionInfo in = trace.GetPeakDetectionInfo(), out = loaded.GetPeakDetectionInfo();
  // Compares the whole record, reserved fields included, not just the named settings.
  EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
  EXPECT_EQ(loaded.EventList(), events);
  EXPECT_EQ(loaded.UserDefinedTolerance(), 1);
  // The stored trace had 18.0 here and 5 for the index below; the loaded one shows a new trace's
  // values because neither is in the archive.
  EXPECT_EQ(loaded.GetFragmentMass(), 0.0);
  EXPECT_EQ(loaded.Trace1CBIndex(), 1);
  EXPECT_EQ(loaded.IsDataValid(), 0) << "a loaded trace reads again";
  EXPECT_EQ(loaded.GetRawChro(), nullptr);
}

TEST_F(ChroStoredForm, OlderSchemasReadWhatTheyHoldAndFixTheRest) {
  const PeakDetectionInfo marked = MarkedRecord();
  // Supplies the expected values for the noise region and the reserved field where the stored
  // record is too short to hold them: those keep what the constructor gave.
  const PeakDetectionInfo fresh = CchroData().GetPeakDetectionInfo();
  // Not every absent part keeps the constructor's value. Without a stored tolerance flag, schemas
  // 1 to 4 end with 0 although the constructor gave 1, schema 5 keeps the 1, and from schema 6 on
  // the stored 0 wins.
  struct Case {
    UINT schema;
    int algorithm, baselineWindow;     // 224, 240
    double tailing;                    // 272
    int precision;                     // 280
    double tolerance;                  // 288
    int unit, includeReference;        // 296, 300
    int noiseRegion;                   // 304
    double reserved344;                // 344
    int events, userDefined;
  } cases[] = {
      {1, 0, 40, 1.0, 1, 500.0, 0, 0, fresh.m_bNoiseRegion, fresh.m_dReserved336[1], 0, 0},
      {2, 0, 40, 1.0, 1, 500.0, 0, 0, fresh.m_bNoiseRegion, fresh.m_dReserved336[1], 0, 0},
      {3, eSorrel, 77, 3.5, 1, 500.0, 0, 0, fresh.m_bNoiseRegion, fresh.m_dReserved336[1], 0, 0},
      {4, eSorrel, 77, 3.5, 1, 500.0, 0, 0, fresh.m_bNoiseRegion, fresh.m_dReserved336[1], 1, 0},
      {5, eSorrel, 77, 3.5, 4, 20.0, 1, 1, fresh.m_bNoiseRegion, fresh.m_dReserved336[1], 1, 1 /* constructor's */},
      {6, eSorrel, 77, 3.5, 4, 20.0, 1, 1, fresh.m_bNoiseRegion, fresh.m_dReserved336[1], 1, 0 /* stored */},
      {7, eSorrel, 77, 3.5, 4, 20.0, 1, 1, 1, fresh.m_dReserved336[1], 1, 0},
      {8, eSorrel, 77, 3.5, 4, 20.0, 1, 1, 1, 9.0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "schema " << c.schema);
    CchroData trace;
    ASSERT_EQ(trace.UserDefinedTolerance(), 1);
    CCorvidEventList old;
    // An event already in the trace shows that schemas 1 to 3, which store none, empty the list,
    // and that later ones replace it: the count becomes 1, not 2.
    old.Add(CCorvidEvent{});
    trace.EventList(old);
    Load(trace, TraceForm(c.schema, marked, 0).bytes);
    const PeakDetectionInfo info = trace.GetPeakDetectionInfo();
    EXPECT_EQ(info.m_bEnabled, 1);
    EXPECT_EQ(info.m_dPercentOfHighestPeak, 12.5);
    EXPECT_EQ(info.m_nAlgorithm, c.algorithm);
    EXPECT_EQ(info.m_nZephBaselineWindow, c.baselineWindow);
    EXPECT_EQ(info.m_dZephTailingFactor, c.tailing);
    EXPECT_EQ(info.m_nMassPrecision, c.precision);
    EXPECT_EQ(info.m_dMassTolerance, c.tolerance);
    EXPECT_EQ(info.m_nToleranceUnit, c.unit);
    EXPECT_EQ(info.m_bIncludeReference, c.includeReference);
    EXPECT_EQ(info.m_bNoiseRegion, c.noiseRegion);
    EXPECT_EQ(info.m_dReserved336[1], c.reserved344);
    EXPECT_EQ(trace.EventList().GetSize(), c.events);
    EXPECT_EQ(trace.UserDefinedTolerance(), c.userDefined);
    EXPECT_EQ(trace.DetectorIndex(), 2);
    EXPECT_EQ(trace.DetectorCBIndex(), 3);
    EXPECT_EQ(trace.GetOperator(), 2);
    EXPECT_EQ(trace.GetTraceMassRange2().ranges[0].low, 300.0);
  }
}

TEST_F(ChroStoredForm, DamagedArchivesAreRefused) {
  const Bytes good = TraceForm(8, MarkedRecord()).bytes;
  Form head;  // everything before the count of ranges A
  head.Class("CchroData", 8).Class("CRawDataFile", 2).Class("CDataObj", 2);
  // Only the length matters here. The five numbers take as many bytes as the real ones, and the
  // text must be the same as in the good form.
  head.I32(0).I32(0).I32(0).I32(0).I32(0).String(L"+ ms");
  const size_t countA = head.bytes.size();
  // Counted from the end: 4 bytes of tolerance flag, 32 for the single event and 4 for the event
  // count itself.
  const size_t events = good.size() - 4 - 32 - 4;
  struct Case {
    const char* name;
    size_t offset;
    int32_t value;
    int cause;
  } cases[] = {
      {"51 ranges", countA, 51, CArchiveException::badIndex},
      {"a negative range count", countA, -1, CArchiveException::badIndex},
      {"more events than bytes", events, 1000, CArchiveException::badIndex},
      {"a negative event count", events, -2, CArchiveException::badIndex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row damages its own copy, so just one count is wrong at a time.
    Bytes bytes = good;
    std::memcpy(bytes.data() + c.offset, &c.value, 4);
    CchroData trace;
    // The filter text is stored ahead of both counts and has been read by the time they are
    // refused. Keeping the old text therefore requires that loaded values reach the trace only
    // after the counts are accepted.
    trace.SetFilterString(L"kept");
    EXPECT_EQ(CauseOf<CArchiveException>([&] { Load(trace, bytes); }), c.cause);
    EXPECT_EQ(trace.GetFilterString(), L"kept") << "a refused archive changes no setting";
  }
  // Cuts into the 4-byte tolerance flag, the last field, so everything before it still reads
  // normally.
  Bytes truncated(good.begin(), good.end() - 2);
  CchroData trace;
  EXPECT_EQ(CauseOf<CArchiveException>([&] { Load(trace, truncated); }), CArchiveException::endOfFile);
}

}  // namespace
