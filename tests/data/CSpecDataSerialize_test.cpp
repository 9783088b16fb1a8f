// The stored form of spectrum-trace settings: the bytes of schema 4 and the
// defaults of the older schemas, loaded from hand-made records.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "data/CSpecData.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/SpecDataRunTest.h"
#include "support/StandardRunTest.h"

namespace {

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes I32(int32_t v) {
  Bytes out(4);
  std::memcpy(out.data(), &v, 4);
  return out;
}

Bytes F64(double v) {
  Bytes out(8);
  std::memcpy(out.data(), &v, 8);
  return out;
}

// A short string in the archive's Unicode form.
Bytes Str(const wchar_t* text) {
  Bytes out = {0xFF, 0xFE, 0xFF, static_cast<BYTE>(std::wcslen(text))};
  for (const wchar_t* c = text; *c; ++c) out.insert(out.end(), {static_cast<BYTE>(*c), 0});
  return out;
}

Bytes Record(const char* name, WORD schema) {
  Bytes out = {0xFF, 0xFF, static_cast<BYTE>(schema), 0, static_cast<BYTE>(std::strlen(name)), 0};
  out.insert(out.end(), name, name + std::strlen(name));
  return out;
}

// The base parts: controller 1, mass spectrometer, TIC trace; detector list
// position 0 and use-limits-from-file 1.
const Bytes kDataObjFields = Concat({I32(1), I32(0), I32(1)});
const Bytes kRawDataFileFields = Concat({I32(0), I32(1)});
const Bytes kBaseWithRecords =
    Concat({Record("CRawDataFile", 2), Record("CDataObj", 2), kDataObjFields, kRawDataFileFields});

// Fields of every schema: enabled, scans 3 .. 5, then the background ranges
// (on 1, scans 8 .. 9; off, scans 2 .. 3) around the file-end flags of
// schema 2 and up, and the filter text.
Bytes CommonFields(bool fileEnds) {
  return Concat({I32(1), I32(3), I32(5), fileEnds ? Concat({I32(0), I32(1)}) : Bytes{}, I32(1), I32(8), I32(9),
                 I32(0), I32(2), I32(3), Str(L"+")});
}
const Bytes kTimes = Concat({F64(0.75), F64(1.25), F64(2.0), F64(2.25), F64(0.5), F64(0.75)});
const Bytes kMixture = Concat({I32(2), Str(L"mix")});

class SpecDataStored : public rawfixture::SpecDataRunTest {
protected:
  // Loads the bytes; the loaded trace is owned by the test.
  std::unique_ptr<CSpecData> Load(const Bytes& bytes) {
    CSpecData* loaded = nullptr;
    EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; }), 0u);
    return std::unique_ptr<CSpecData>(loaded);
  }
  // Binds the loaded trace to a run whose scan k lies at 0.125 k minutes,
  // where stored times and stored scans give different ranges.
  void BindDense(CSpecData& loaded) {
    std::vector<rawfixture::SpecScan> dense;
    for (int k = 1; k <= 20; ++k) dense.push_back({0.125 * k});
    denseFile = Open(dir, L"dense.rawdb", dense);
    ASSERT_NE(loaded.SetTheDataObjToPlot(CDataObj(denseFile.get(), MS_DEVICE)), nullptr);
  }
  static std::pair<int, int> Range(const CSpecData& trace) {
    std::pair<int, int> range;
    trace.GetScanRange(range.first, range.second);
    return range;
  }

  std::unique_ptr<CRawfile> denseFile;
};

TEST_F(SpecDataStored, SchemaFourStoresEveryItemInOrder) {
  Bind(Scans(10));
  trace.SetScanRange(3, 5, 0, 1);  // from file end: 3 .. 10
  trace.SubtractReg(1, 2.0, 2.25);
  trace.SubtractReg(2, 0.5, 0.75);
  trace.EnableBkgRange1(1);
  trace.EnableBkgRange2(0);
  const CFilter plus = rawfixture::ParseFilter(L"+");
  trace.SetFilter(&plus);
  trace.SetTimeRange(0.75, 1.25, 0, 1);
  trace.SetMixtureTraceStatus(MIXTURE_CHILD, L"mix");
  trace.SetDelay(0.5);  // not stored
  const Bytes fields = Concat({I32(1), I32(3), I32(10), I32(0), I32(1), I32(1), I32(8), I32(9), I32(0), I32(2),
                               I32(3), Str(L"+"), kTimes, kMixture});
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << &trace; }),
            Concat({Record("CSpecData", 4), kBaseWithRecords, fields}));
}

TEST_F(SpecDataStored, EachSchemaLoadsItsItemsAndFixedDefaultsForTheRest) {
  const struct {
    WORD schema;
    Bytes body;
    std::pair<int, int> bound;  // the range after binding to the dense run
    int mixture;
  } cases[] = {
      // Stored times become scans of the new file (0.75 .. 1.25 is 6 .. 10)
      // and the file-end flags are dropped.
      {4, Concat({kBaseWithRecords, CommonFields(true), kTimes, kMixture}), {6, 10}, 1},
      {3, Concat({kBaseWithRecords, CommonFields(true), kTimes}), {6, 10}, 0},
      // Without times the stored scans stand, to the end of the file.
      {2, Concat({kBaseWithRecords, CommonFields(true)}), {3, 20}, 0},
      // The first form has no class records and no file-end flags.
      {1, Concat({kDataObjFields, kRawDataFileFields, CommonFields(false)}), {3, 5}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.schema);
    const auto loaded = Load(Concat({Record("CSpecData", c.schema), c.body}));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->IsTraceEnabled(), 1);
    EXPECT_EQ(loaded->GetFilterText(), CString(L"+"));
    EXPECT_EQ(loaded->GetFilter().GetPolarity(), POLARITY_POSITIVE) << "parsed from the text";
    EXPECT_EQ(loaded->IsChildOfParentMixture(), c.mixture);
    EXPECT_EQ(loaded->GetParentMixture(), CString(c.mixture ? L"mix" : L""));
    EXPECT_EQ(Range(*loaded), std::make_pair(3, 5));
    BindDense(*loaded);
    EXPECT_EQ(Range(*loaded), c.bound);
    CrawDisplay::SubtractSettings s;
    loaded->GetSubtractSettings(&s);
    EXPECT_EQ(s.useRegion1, 1);
    EXPECT_EQ(s.useRegion2, 0);
    if (c.schema >= 3)
      EXPECT_EQ(std::make_pair(s.region1Start, s.region1End), std::make_pair(2.0, 2.25));
    else
      EXPECT_EQ(std::make_pair(s.region1Start, s.region1End), std::make_pair(1.0, 1.125)) << "scans 8 .. 9";
  }
}

TEST_F(SpecDataStored, ATimeRangeNotSetStoresTheTimesOfTheSpectrum) {
  CSpecData fresh;  // time range 1.0 .. -1.0: not set; start and end time 1.0
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &fresh; });
  const Bytes tail = Concat({F64(1.0), F64(1.0), F64(1.0), F64(1.0), F64(1.0), F64(1.0), I32(0), Str(L"")});
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);
}

TEST_F(SpecDataStored, HostileStoredScanNumbersAreRefusedOrClipped) {
  // Schema 2 records (stored scans stand) of a trace over a run of ten
  // scans: a scan number below "none" (-1) is damage; any other is loaded,
  // a background range stored backwards put in order, and binding clips
  // them (a background range whose width changed is switched off); a trace
  // that is off keeps its range unclipped, and panning from it stays within
  // the run.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    int enabled;
    int first, last, bkg1First, bkg1Last, bkg2First, bkg2Last;
    bool refused;
    int region1On, region2On;  // once bound
  };
  const Case cases[] = {
      {"a first scan of -2", 1, -2, 5, 8, 9, 2, 3, true, 0, 0},
      {"a background scan of INT_MIN", 1, 3, 5, kMin, 9, 2, 3, true, 0, 0},
      {"a background scan of INT_MIN + 1", 1, 3, 5, 8, 9, 2, kMin + 1, true, 0, 0},
      {"a background from none to INT_MAX", 1, 3, 5, -1, kMax, 2, 3, false, 0, 1},
      {"a background from INT_MAX back to none", 1, 3, 5, 8, 9, kMax, -1, false, 1, 0},
      {"a background from 9 back to 8", 1, 3, 5, 8, 9, 9, 8, false, 1, 1},
      {"scans from none to 5, trace off", 0, -1, 5, 8, 9, 2, 3, false, 1, 1},
      {"scans from 0 to INT_MAX, trace off", 0, 0, kMax, 8, 9, 2, 3, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes record = Concat({Record("CSpecData", 2), kBaseWithRecords, I32(c.enabled), I32(c.first),
                                 I32(c.last), I32(0), I32(0), I32(1), I32(c.bkg1First), I32(c.bkg1Last), I32(1),
                                 I32(c.bkg2First), I32(c.bkg2Last), Str(L"+")});
    CSpecData* loaded = nullptr;
    const int cause = CauseOf<CArchiveException>([&] { LoadFromBytes(record, [&](CArchive& ar) { ar >> loaded; }); });
    std::unique_ptr<CSpecData> owned(loaded);
    if (c.refused) {
      EXPECT_EQ(cause, CArchiveException::genericException);
      continue;
    }
    ASSERT_EQ(cause, -1);
    ASSERT_NE(loaded, nullptr);
    CrawDisplay::SubtractSettings s;
    Bind(Scans(10));
    ASSERT_NE(loaded->SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE)), nullptr);
    loaded->GetSubtractSettings(&s);
    EXPECT_EQ(s.useRegion1, c.region1On);
    EXPECT_EQ(s.useRegion2, c.region2On);
    EXPECT_NO_THROW(loaded->PanAbove());
    EXPECT_NO_THROW(loaded->PanBelow());
    const auto [first, last] = Range(*loaded);
    EXPECT_LE(first, last);
    if (c.enabled) {
      EXPECT_LE(last, 10);
    }
  }
}

TEST_F(SpecDataStored, TruncatedRecordIsRefused) {
  const Bytes cut = Concat({Record("CSpecData", 4), kBaseWithRecords, CommonFields(true), F64(0.75)});
  EXPECT_TRUE(Raises<CArchiveException>([&] {
    CSpecData* loaded = nullptr;
    LoadFromBytes(cut, [&](CArchive& ar) { ar >> loaded; });
    delete loaded;
  }));
}

TEST_F(SpecDataStored, ARefusedRecordLeavesTheSettingsAsTheyWere) {
  Bind(Scans(10));
  trace.UseLimitsFromFile(0);
  trace.SetScanRange(2, 4, 0, 0);
  trace.SubtractReg(1, 2.0, 2.25);
  const CFilter minus = rawfixture::ParseFilter(L"-");
  trace.SetFilter(&minus);
  trace.SetMixtureTraceStatus(MIXTURE_CHILD, L"kept");
  // Every field up to the times, which the record then lacks.
  const Bytes cut = Concat({Record("CRawDataFile", 2), Record("CDataObj", 2), kDataObjFields, I32(0), I32(0),
                            CommonFields(true), F64(0.75)});
  EXPECT_TRUE(Raises<CArchiveException>([&] {
    LoadFromBytes(cut, [&](CArchive& ar) {
      ar.SetObjectSchema(4);
      trace.Serialize(ar);
    });
  }));
  EXPECT_EQ(Range(trace), std::make_pair(2, 4));
  EXPECT_EQ(trace.GetFilterText(), CString(L"-"));
  EXPECT_EQ(trace.GetParentMixture(), CString(L"kept"));
  CrawDisplay::SubtractSettings s;
  trace.GetSubtractSettings(&s);
  EXPECT_EQ(s.useRegion1, 1);
  EXPECT_EQ(std::make_pair(s.region1Start, s.region1End), std::make_pair(2.0, 2.25));
}

}  // namespace
