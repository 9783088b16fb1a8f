// What the seven text displays share: their answers without a file, their
// capabilities, the class-wide labels, the table's scrolling answer and the
// retention-time precision of their headings.
#include "lists/TextDisplay.h"

#include <functional>

#include "TextDisplayTesting.h"
#include "support/ArchiveTesting.h"
#include "lists/CRunHeaderDisplay.h"
#include "lists/CScanHeaderDisplay.h"
#include "lists/CScanTypeDisplay.h"
#include "lists/CStatusLogDisplay.h"
#include "lists/CTuneMethodDisplay.h"
#include "lists/CerrorLogDisplay.h"
#include "lists/CexpMethodDisplay.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/win32/RegistryStore.h"

using namespace texttest;

namespace {

// One display of each kind, each seen as its report and as a display.
struct Kind {
  // Printed with each failing check, so a failure inside a loop over the kinds names its display.
  const char* name;
  // True for the kinds whose drawing leaves records even when no data file was set. No kind may
  // draw text in that state.
  bool drawsFrameWithoutFile;
  // Makes a fresh display on each call, so no state passes from one test to another through this
  // table.
  std::function<std::unique_ptr<ClistReport>()> make;
};

// Hands the new display over as its ClistReport base. The caller owns it and reaches the other
// side through AsDisplay.
template <class D>
std::unique_ptr<ClistReport> Make() {
  return std::make_unique<D>();
}

// The cast looks at the real type of the object. A report that is not a CrawDisplay as well would
// give a null pointer here, so pass only objects made by the kinds below.
CrawDisplay& AsDisplay(ClistReport& report) { return *dynamic_cast<CrawDisplay*>(&report); }

// The order counts: Capabilities matches its expected rows to these entries by position, so a kind
// added or moved here needs the same change there.
const Kind kKinds[] = {
    {"run header", true, Make<CRunHeaderDisplay>},     {"scan header", false, Make<CScanHeaderDisplay>},
    {"scan types", false, Make<CScanTypeDisplay>},     {"status log", true, Make<CStatusLogDisplay>},
    {"tune method", false, Make<CTuneMethodDisplay>},  {"error log", true, Make<CerrorLogDisplay>},
    {"instrument method", true, Make<CexpMethodDisplay>},
};

// Adds an empty registry to the shared run, so that a precision stored by one test cannot change
// the headings of the next.
class TextDisplays : public TextRunTest {
protected:
  // The base notes the selected stream first, for TearDown to select again. The registry is then
  // emptied before the test body runs.
  void SetUp() override {
    TextRunTest::SetUp();
    win32::RegistryStore::Instance().DisablePersistence();
    win32::RegistryStore::Instance().Clear();
  }
  // Undoes the set-up in reverse: the registry is emptied, then the base selects the stream it
  // found.
  void TearDown() override {
    win32::RegistryStore::Instance().Clear();
    TextRunTest::TearDown();
  }
};

}  // namespace

TEST_F(TextDisplays, WithoutAFileEveryCommandRefusesAndTheRangesAreTheDefaults) {
  for (const Kind& kind : kKinds) {
    auto report = kind.make();
    CrawDisplay& d = AsDisplay(*report);
    // Thirteen commands are called with plausible arguments, and each must return 0 because there
    // is no file to act on.
    const int results[] = {d.PanHigher(),          d.PanLower(),         d.PanAbove(),
                           d.PanBelow(),           d.RangeFull(),        d.RangeExpand(),
                           d.RangeZoom(),          d.SetMassRange(1, 2), d.SetTimeRange(1, 2),
                           d.SetScanRange(1, 2),   d.SetIntensityRange(1, 2), d.Options(),
                           d.OptionsRanges(0, nullptr, 0)};
    for (int r : results) EXPECT_EQ(r, 0) << kind.name;
    // Starting from -1 shows that the getters really write: 0 and 200 cannot be left over from the
    // initial values.
    double low = -1.0, high = -1.0;
    d.GetTimeRange(&low, &high);
    EXPECT_EQ(low, 0.0) << kind.name;
    EXPECT_EQ(high, 200.0) << kind.name;
    d.GetMassRange(&low, &high);
    EXPECT_EQ(high, 200.0) << kind.name;
    d.GetMassLimits(&low, &high);
    EXPECT_EQ(high, 200.0) << kind.name;
    d.GetTimeLimits(&low, &high);
    EXPECT_EQ(high, 200.0) << kind.name;
    // Reset once more, because the getters above have written both values and the next check is
    // that nothing is written.
    low = high = -1.0;
    d.GetIntensityRange(&low, &high);
    EXPECT_EQ(low, -1.0) << "left untouched";
    // Drawing must also work without a file. The run header, status log, error log and instrument
    // method leave some records, the other three none.
    const Drawing drawing = Draw(*report);
    EXPECT_EQ(drawing.records > 0, kind.drawsFrameWithoutFile) << kind.name;
    EXPECT_TRUE(drawing.texts.empty()) << kind.name;
  }
}

TEST_F(TextDisplays, Capabilities) {
  // IsAnnotation, IsExpandY, IsExpandX, IsPanDrag, IsPanScan, IsAmplify,
  // IsSubtractReg, IsAutoFilter, IsOther, IsRange, DisplayMainDataType.
  const std::vector<int> expected[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // run header
      {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},  // scan header
      {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0},  // scan types
      {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},  // status log
      {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},  // tune method (with segments)
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},  // error log
      {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 4},  // instrument method (with methods)
  };
  // k picks both the kind and its expected row.
  for (size_t k = 0; k < std::size(kKinds); ++k) {
    auto report = kKinds[k].make();
    CrawDisplay& d = AsDisplay(*report);
    // The tune method and the instrument method get the shared run first, since their expected
    // rows hold for a display with segments or methods. The instrument method is also drawn once
    // before it is asked.
    if (auto* tune = dynamic_cast<CTuneMethodDisplay*>(report.get())) tune->SetDataFile(File());
    if (auto* method = dynamic_cast<CexpMethodDisplay*>(report.get())) {
      method->SetDataFile(File());
      Draw(*method);
    }
    const std::vector<int> got = {d.IsAnnotation(),  d.IsExpandY(CrawDisplay::YAxis),
                                  d.IsExpandX(CrawDisplay::XAxis), d.IsPanDrag(),
                                  d.IsPanScan(),     d.IsAmplify(),
                                  d.IsSubtractReg(), d.IsAutoFilter(),
                                  d.IsOther(),       d.IsRange(),
                                  static_cast<int>(d.DisplayMainDataType())};
    EXPECT_EQ(got, expected[k]) << kKinds[k].name;
    // Starts at 0, so the 1 checked below must have been written by VScroll.
    int out = 0;
    d.VScroll(0, 0, nullptr, &out);
    EXPECT_EQ(out, 1) << "fixed-width columns are off: " << kKinds[k].name;
    EXPECT_EQ(d.MarkerTimeIntensity(CrawDisplay::Marker(), 0, 0, 1, 1, 0), 0);
  }
}

// A flag of 0 means that the labels are loaded. Building one report of each class is enough, with
// no file set and nothing drawn.
TEST_F(TextDisplays, TheLabelsAreLoadedOnceByTheFirstReport) {
  CScanHeaderReport scan;
  CScanTypeReport types;
  CStatusLogReport status;
  CTuneMethodReport tune;
  EXPECT_EQ(CScanHeaderReportLabels::m_bLoadStrTblItems, 0);
  EXPECT_EQ(CScanTypeReportLabels::m_bLoadStrTblItems, 0);
  EXPECT_EQ(CStatusLogReportLabels::m_bLoadStrTblItems, 0);
  EXPECT_EQ(CTuneMethodReportLabels::m_bLoadStrTblItems, 0);
  EXPECT_EQ(CScanHeaderReport::m_ScanLabel, L"#");
  EXPECT_EQ(CScanHeaderReport::m_StartTimelabel, L"RT:");
  EXPECT_EQ(CScanTypeReport::m_StartScanLabel, L"Start S#:");
  EXPECT_EQ(CScanTypeReport::m_EndTimeLabel, L"End Time:");
  EXPECT_EQ(CStatusLogReport::m_StatusTimelabel, L"Status Log Time:");
  EXPECT_EQ(CTuneMethodReport::m_SegmentLabel, L"Segment:");
}

TEST_F(TextDisplays, HeadingTimesUseTheRetentionTimePrecision) {
  CKRegKey key;
  ASSERT_TRUE(key.Create(HKEY_CURRENT_USER, kQuarrionDefaultsPath));
  // With three decimals the first scan's 0.5 minutes appear as 0.500, which the default of two
  // decimals could not give.
  ASSERT_TRUE(key.WriteDWORD(L"Retention Time Precision", 3));
  CScanHeaderDisplay display;
  display.SetDataFile(File(), CDataObj(File(), MS_DEVICE));
  const Drawing drawing = Draw(display);
  // The heading begins with the title cut from RUN.RAW, then come the scan label and number, and
  // the time label and time.
  EXPECT_EQ(FirstTexts(drawing, 5), (std::vector<std::wstring>{L"RUN", L"#", L"1", L"RT:", L"0.500"}));
  // The table pads the same time to 15 characters: ten spaces and the five of 0.500.
  EXPECT_NE(Export(display).find(L"Scan Start Time (min):\t          0.500\r\n"), std::wstring::npos);
}

// Calls Serialize directly instead of writing the object with <<, so the bytes do not begin with a
// class record for the display itself.
TEST_F(TextDisplays, SerializeWithoutAnObjectRecordReadsBackWhatItWrote) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const auto display = kind.make();
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { display->Serialize(ar); });
    const auto loaded = kind.make();
    // LoadFromBytes returns the number of bytes left over, so 0 shows that loading took exactly
    // what storing wrote.
    EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { loaded->Serialize(ar); }), 0u) << "every byte read";
    // Storing the loaded display again compares all its stored fields at once, without naming them
    // here.
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { loaded->Serialize(ar); }), bytes);
  }
}
