// Every option sheet and range sheet or dialog of the displays, opened on a
// display whose settings each hold their own value (none the default, no
// two alike where the choices allow), and closed with OK by a user who
// touches no control: the display's stored bytes must not change.  Each
// sheet runs twice, once closed at once and once after every page was shown
// (so every page exchanges its controls both ways); a dialog runs the same
// way twice.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/CchroDisplay.h"
#include "charts/CionmapDisplay.h"
#include "charts/CmapDisplay.h"
#include "charts/CspecProcDisplay.h"
#include "charts/CspecRawDisplay.h"
#include "data/CRawFileManager.h"
#include "lists/CmassListDisplay.h"
#include "module/ModuleMain.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CPropertySheet.h"
#include "platform/composition/CIsotopeList.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/win32/RegistryStore.h"
#include "resources/DialogIds.h"
#include "support/ArchiveTesting.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"
#include "support/StandardRunTest.h"
#include "support/TestProcessing.h"
#include "tests/charts/SpecScans.h"

namespace {

using D = ScriptedUser::Dialog;

// How the user leaves a sheet.
enum class Leave {
  AtOnce,           // OK on the first page
  AfterEveryPage,   // every page shown in turn, then OK
};

// What a row works on: the display's interface, its stored bytes and the
// objects it needs kept alive.
struct Subject {
  std::shared_ptr<void> keep;
  CrawDisplay* display = nullptr;
  std::function<Bytes()> bytes;
};

// The run and the host's manager every row's display reads from.
struct Host {
  CRawFileManager files;
  CRawfile* file = nullptr;
};

// Opens the row's sheet or dialog on the display; what it answers.
using Open = std::function<int(CrawDisplay&, Host&)>;

struct Row {
  const char* name;
  std::function<Subject(Host&)> make;
  Open open;
  CDialog::ModalKind kind = CDialog::ModalKind::Sheet;
  // The windows the sheet or dialog opens on OK, each closed with OK.
  std::function<void(ScriptedUser&)> then = {};
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
void PrintTo(Leave leave, std::ostream* out) { *out << (leave == Leave::AtOnce ? "at once" : "after every page"); }

int OptionsSheet(CrawDisplay& d, Host&) { return d.Options(); }
int RangesWithHostFiles(CrawDisplay& d, Host& host) { return d.OptionsRanges(1, &host.files, 0); }
int RangesWithoutHostFiles(CrawDisplay& d, Host&) { return d.OptionsRanges(1, nullptr, 0); }

// A display whose stored form is its Serialize.
template <class T>
Subject Of(std::shared_ptr<T> display) {
  Subject s;
  s.keep = display;
  s.display = display.get();
  s.bytes = [display] { return StoreToBytes([&](CArchive& ar) { display->Serialize(ar); }); };
  return s;
}

// ---------------------------------------------------------------------------
// Spectrum displays.

// The graph page's settings that sheets show, each its own value; x range
// low .. high.
void MarkGraph(CgraphReport::Settings& g, double low, double high) {
  g.xNamed = CgraphReport::NeverNamed;
  g.yNamed = CgraphReport::NamedWhenPrinting;
  g.xOffsetOn = 1;
  g.yOffsetOn = 0;
  g.rangeLow = low;
  g.rangeHigh = high;
  g.lowFollowsData = 0;
  g.highFollowsData = 1;
  g.splitOn = 1;
  g.splitCount = 3;
  g.normalMode = Ctrace::FixedRange;
  g.normalLow = 5.0;
  g.normalHigh = 95.0;
}

// The report's and the spectrum display's settings, each its own value.
struct MarkedSpecDisplay {
  template <class Display>
  static void Mark(Display& d) {
    CgraphReport::Settings& g = d.m_Settings;
    MarkGraph(g, 150.0, 450.0);
    CString x(L"m/z here");
    d.SetXAxis(g.xOption, x, CgraphReport::NeverNamed);
    CString z(L"right side");
    d.SetZAxis(g.zOption, z, CgraphReport::NamedWhenPrinting);
    // The Axis page gives every shown plot the label of the first, under
    // one global label.
    for (int plot = 0; plot < 3; ++plot) {
      d.CgraphReport::SetYAxisName(plot, L"counts of one");
      d.NameFromDetectorType(plot, 0);
      d.SetPercentYScale(plot, 0);
    }
    d.SetGlobalYAxisLabel(1);

    CspecReport::SpecSettings& s = d.m_Spec;
    s.overlay = 1;
    s.elevation = 25.0;
    s.skew = 15.0;
    s.drawBackdrop = 0;
    s.backColor = RGB(1, 2, 3);
    s.labelMass = 1;
    s.decimals = 3;
    s.rotated = 1;
    s.boxed = 1;
    s.offsetOn = 0;
    s.offsetSize = 3.5;
    s.labelFlags = 1;
    s.threshold = 12.5;
    s.style = CspecReport::Stick;
    s.profileColor = RGB(4, 5, 6);
    s.shade0 = RGB(7, 8, 9);
    s.shade20 = RGB(10, 11, 12);
    s.shade40 = RGB(13, 14, 15);
    s.shade60 = RGB(16, 17, 18);
    s.shade80 = RGB(19, 20, 21);
    s.shade100 = RGB(22, 23, 24);
    s.centroidRegular = RGB(25, 26, 27);
    s.centroidSaturated = RGB(28, 29, 30);
    s.centroidReference = RGB(31, 32, 33);
    s.centroidException = RGB(34, 35, 36);
    s.normMode = CspecReport::LargestInScan;
    s.allTheSame = 1;
    s.fixedScaleOn = 1;
    s.fixedScale = 5000.0;
    s.labelBaseline = 1;
    s.labelCharge = 0;
    s.labelNoise = 1;
    s.labelResolution = 0;
    s.labelWidth = 1;

    d.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
    d.SetNumSmoothingPoints(9);
    d.SetRefineUsage(1, 4, 7.5);
    d.MassUnit(TOLERANCE_PPM);
    d.MassTolerance(12.5);
    d.UseUserDefined(1);
    // The label decimals give the mass precision on OK: one value.
    d.MassPrecision(3);
    d.IncludeReference(1);
    // Composition labels on, but no best formulae shown.
    d.SetElemCompLabelling(1, 0, 1, 0, 1);
    d.SetDialogMassDeviationStyle(2);
  }
};

class RawSpecProbe : public CspecRawDisplay {
public:
  using CgraphReport::m_Settings;
  using CspecReport::m_Spec;
};

class ProcSpecProbe : public CspecProcDisplay {
public:
  using CgraphReport::m_Settings;
  using CspecReport::m_Spec;
};

// Traces 0, 2 and 5 of the run, each with its own time or scan range; trace
// 2 with a filter and two background regions that differ.
Subject RawSpectra(Host& host) {
  auto d = std::make_shared<RawSpecProbe>();
  d->EnableTrace(2, 1);
  d->EnableTrace(5, 1);
  d->SetTheDataObjToPlot(CDataObj(host.file, MS_DEVICE), -1, 1);
  (*d)[0]->SetScanRange(6, 7, 0, 0);
  (*d)[2]->SetTimeRange(1.05, 1.65, 0, 1);
  (*d)[5]->SetTimeRange(1.25, 1.45, 1, 0);
  const CFilter filter = rawfixture::ParseFilter(L"+ c Full ms");
  (*d)[2]->SetFilter(&filter);
  (*d)[2]->SetBkgRange1(1.15, 1.25);
  (*d)[2]->SetBkgRange2(1.55, 1.75);
  (*d)[2]->EnableBkgRange1(1);
  (*d)[2]->EnableBkgRange2(0);
  MarkedSpecDisplay::Mark(*d);
  return Of(d);
}

// The same with an isotope list for the first plot, of which every one of
// eight compositions is shown: the sheet adds its Composition page.
Subject RawSpectraWithCompositions(Host& host) {
  Subject s = RawSpectra(host);
  auto& d = static_cast<RawSpecProbe&>(*s.display);
  d.SetIsotopeListClass(new CIsotopeList, 0, 1);
  d.SetElemCompLabelling(1, 8, 0, 1, 1);
  d.SetDialogMassDeviationStyle(2);
  return s;
}

// Slot 0 processed by a host object; the stored form with its display part.
Subject ProcessedSpectra(Host&) {
  struct Kept {
    TestProcessing processing;
    ProcSpecProbe display;
  };
  auto kept = std::make_shared<Kept>();
  ProcSpecProbe& d = kept->display;
  d.SetProcessingFunctionClassPointer(&kept->processing, 0);
  d.SetDataArray(specscans::Centroids(1, 100.0, 300.0, {{150.0, 500.0}, {175.0, 800.0}}).release(), 0);
  MarkedSpecDisplay::Mark(d);
  Subject s;
  s.keep = kept;
  s.display = &d;
  s.bytes = [&d] {
    return StoreToBytes([&](CArchive& ar) {
      d.SerializeSpecDisplayPart(ar);
      d.Serialize(ar);
    });
  };
  return s;
}


// ---------------------------------------------------------------------------
// Chromatogram display.

class ChroProbe : public CchroDisplay {
public:
  using CgraphReport::m_Settings;
  using CchroReport::m_ChroSettings;
};

// Plot i reads the detector's trace of the run.
void Plot(ChroProbe& d, CRawfile* file, int i, VirtualDeviceType device, ChroTraceTypes type) {
  CchroData& trace = *d[i];
  trace.EnableTrace(1);
  CDataObj object(file, device, type, 1);
  d.SetTheDataObjToPlot(object, i);
  trace.SetTraceType(type);
}

// A mass-range trace with two ranges less a second range, a
// filtered TIC with its own delay and scale, and the two channels of the UV
// detector as a pair; the report's and the block's settings, each its own
// value; one tolerance (mmu) for all traces, as the process page keeps it.
Subject Chromatograms(Host& host) {
  auto d = std::make_shared<ChroProbe>();
  Plot(*d, host.file, 0, MS_DEVICE, TRACE_MASS_RANGE);
  CArray<VX_Pair<double>> ranges;
  ranges.Add(VX_Pair<double>(99.5, 100.5));
  ranges.Add(VX_Pair<double>(199.5, 200.5));
  (*d)[0]->SetTraceMassRange(ranges);
  (*d)[0]->SetTraceType2(TRACE_MASS_RANGE);
  (*d)[0]->SetOperator(1);
  TraceRanges second;
  second.SetLast(299.5, 300.5);
  (*d)[0]->SetTraceMassRange2(second);
  Plot(*d, host.file, 1, MS_DEVICE, TRACE_TIC);
  (*d)[1]->SetFilterString(L"+ c full ms");
  (*d)[1]->SetTraceDelay(0.25f);
  (*d)[1]->SetScaleVal(2.5);
  Plot(*d, host.file, 2, UV_DEVICE, UV_CHANNEL_1);
  (*d)[2]->SetTraceType2(static_cast<ChroTraceTypes>(UV_CHANNEL_1 + 1));
  (*d)[2]->SetOperator(2);
  (*d)[2]->DetectorCBIndex(2);  // third in the run's list of controllers
  for (int i = 0; i < CchroDisplay::kSlots; ++i) {
    CchroData& trace = *(*d)[i];
    trace.MassUnit(TOLERANCE_MMU);
    trace.SetMassTolerance(25.0);
    trace.UserDefinedTolerance(1);
    trace.IncludeReference(1);
    trace.MassPrecision(3);
    trace.PeakDetectionAlgorithm(1);
  }
  ChroDisplayBlock& block = d->GetBlock();
  block.m_bUserDefinedTolerance = 1;
  block.m_dMassTolerance = 25.0;
  block.m_nToleranceUnit = 0;
  block.m_bIncludeRefPeaks = 1;
  block.m_bBaselineSubtraction = 1;
  block.m_nPolynomialOrder = 3;
  block.m_nBelowCurve = 15;
  block.m_dBaselineTolerance = 0.02;
  block.m_bFlattenEdges = 1;
  block.m_bOverlayPolynomial = 0;
  d->SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  d->SetNumSmoothingPoints(11);
  d->MassPrecision(3);

  // The end follows the run, which ends at 1.9 min.
  MarkGraph(d->m_Settings, 1.05, 1.9);
  CString x(L"minutes here");
  d->SetXAxisName(x);
  for (int plot = 0; plot < 3; ++plot) {
    d->CgraphReport::SetYAxisName(plot, plot == 1 ? L"the TIC" : plot == 2 ? L"the UV" : L"the ranges");
    d->NameFromDetectorType(plot, plot == 1 ? 1 : 0);
    d->SetPercentYScale(plot, plot == 2 ? 0 : 1);
  }
  // Traces of two detectors have a label each.
  d->SetGlobalYAxisLabel(0);
  CchroReport::ChroSettings& c = d->m_ChroSettings;
  c.overlay = 1;
  c.elevation = 25.0;
  c.skew = 15.0;
  c.backdrop = 0;
  c.backdropColour = RGB(1, 2, 3);
  for (int k = 0; k < CchroReport::kPlots; ++k) c.plotColours[k] = RGB(10 + k, 20 + k, 30 + k);
  c.labelRetentionTime = 0;
  c.retentionTimeDecimals = 3;
  c.labelScanNumber = 1;
  c.labelBasePeak = 1;
  c.labelArea = 1;
  c.labelSignalToNoise = 1;
  c.labelHeight = 0;
  c.rotatedLabels = 1;
  c.boxedLabels = 1;
  c.offsetLabels = 0;
  c.offsetSize = 4.5;
  c.labelFlags = 1;
  c.labelThreshold = 12.5;
  c.normalisation = CchroReport::NormAllTimes;
  c.style = CchroReport::Stick;
  return Of(d);
}

// ---------------------------------------------------------------------------
// Maps and the mass list.

// The map report's settings, each its own value; gray scale, log scale and
// factor are left to `scales` (the ion map offers none of them).
template <class Map>
void MarkMap(Map& d, double low, double high, bool scales) {
  MarkGraph(d.m_Settings, low, high);
  d.m_Settings.normalMode = Ctrace::PercentOfBase;
  CString x(L"across"), z(L"right side");
  d.SetXAxis(d.m_Settings.xOption, x, CgraphReport::NeverNamed);
  d.SetZAxis(d.m_Settings.zOption, z, CgraphReport::NamedWhenPrinting);
  d.CgraphReport::SetYAxisName(0, L"down");
  d.CgraphReport::SetYAxisName(1, L"down");
  d.NameFromDetectorType(0, 0);
  d.SetPercentYScale(0, 0);
  CchroMapReport::MapSettings& m = d.m_MapSettings;
  m.angle1 = 25.0;
  m.angle2 = 15.0;
  m.backdrop = 0;
  m.layout = CchroMapReport::Overlay;
  m.style3d = CchroMapReport::SolidColour;
  m.normalisation = CchroMapReport::NormAllTimes;
  m.normValue = 0;
  m.backdropColor = RGB(1, 2, 3);
  m.lineColor = RGB(4, 5, 6);
  m.shade0 = RGB(7, 8, 9);
  m.shade20 = RGB(10, 11, 12);
  m.shade40 = RGB(13, 14, 15);
  m.shade60 = RGB(16, 17, 18);
  m.shade80 = RGB(19, 20, 21);
  m.shade100 = RGB(22, 23, 24);
  m.solidColor = RGB(25, 26, 27);
  m.gridLines = 1;
  if (scales) {
    m.grayScale = 1;
    m.logScale = 1;
    m.factor = 3.5;
  }
}

template <class Map>
class MapProbe : public Map {
public:
  using CgraphReport::m_Settings;
  using CchroMapReport::m_MapSettings;
};

// The run's mass spectra from 1.1 to 1.8 min over 99.5 .. 300.5, ms1
// scans, band width 0.5, a fixed user scale.
Subject MassMap(Host& host) {
  auto d = std::make_shared<MapProbe<CmapDisplay>>();
  d->SwitchToANewRawfile(CDataObj(host.file));
  CFilter filter;
  d->StrToFilter(L"+ c Full ms", &filter);
  d->SetFilter(&filter);
  d->SetBandWidth(0.5);
  MarkMap(*d, 1.1, 1.8, true);
  for (int which = 0; which < 4; ++which) d->SetRangeFromFile(static_cast<CmapDisplay::RangeFromFile>(which), 0);
  d->SetMassRange(99.5, 300.5);
  d->SetBasePeak(0);
  d->SetFixScale(1);
  d->SetUserScale(2500.0);
  d->m_Settings.normalMode = Ctrace::FixedRange;
  // Each drawing names the y axis after the detector; a custom name (its
  // own slot) is kept.
  d->NameFromDetectorType(0, 1);
  d->SetPercentYScale(0, 1);
  return Of(d);
}

// The run's tandem scans, precursors 300 .. 500 over products 100 .. 400;
// gray scale and log scale set, as a layout may bring them.
Subject IonMap(Host& host) {
  auto d = std::make_shared<MapProbe<CionmapDisplay>>();
  d->SwitchToANewRawfile(CDataObj(host.file));
  MarkMap(*d, 300.0, 500.0, true);
  d->SetMassRange(100.0, 400.0);
  return Of(d);
}

class MassListProbe : public CmassListDisplay {
public:
  using CmassListReport::m_Settings;
};

// The run's mass spectra from 1.1 to 1.6 min with two background regions
// that differ (the second off), each setting its own value, a ppm tolerance.
Subject MassList(Host& host) {
  auto d = std::make_shared<MassListProbe>();
  CDataObj object(host.file, MS_DEVICE);
  d->SetTheDataObj(object);
  d->SetTimeRange(1.1, 1.6);
  d->SubtractReg(1, 1.2, 1.3);
  d->SubtractReg(2, 1.4, 1.5);
  d->EnableBkgSubRegion(2, 0);
  d->SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  d->SetNumSmoothingPoints(11);
  d->SetRefineUsage(1, 4, 7.5);
  d->UseUserDefined(1);
  d->MassTolerance(20.0);
  d->MassUnit(TOLERANCE_PPM);
  d->IncludeReference(1);
  d->MassPrecision(3);
  CFilter filter;
  d->StrToFilter(L"+ c Full ms", &filter);
  d->SetFilter(&filter);
  auto& s = d->m_Settings;
  s.normalize = CmassListReport::NormScan;
  s.listAll = 0;
  s.count = 12;
  s.low = 150.0;
  s.high = 450.0;
  s.order = CmassListReport::OrderByIntensity;
  s.relLow = 5.0;
  s.relHigh = 95.0;
  s.decimals = 3;
  s.showFlags = 1;
  s.showBaseline = 1;
  s.showCharge = 0;
  s.showNoise = 1;
  s.showResolution = 0;
  s.useLabelData = 0;
  d->SetElemCompLabelling(1, 3, 1, 0, 1);
  d->SetDialogMassDeviationStyle(2);
  return Of(d);
}

// ---------------------------------------------------------------------------

const Row kRows[] = {
    {"chromatogram options", Chromatograms, OptionsSheet},
    {"chromatogram ranges", Chromatograms, RangesWithHostFiles},
    {"spectrum options", RawSpectra, OptionsSheet},
    {"spectrum options with compositions", RawSpectraWithCompositions, OptionsSheet},
    {"spectrum ranges", RawSpectra, RangesWithHostFiles},
    {"spectrum ranges without host files", RawSpectra, RangesWithoutHostFiles},
    {"processed spectrum options", ProcessedSpectra, OptionsSheet},
    // The run's scans pass the filter as several kinds: OK asks which to
    // average, and the first offered is taken.
    {"processed spectrum ranges", ProcessedSpectra, RangesWithHostFiles, CDialog::ModalKind::Dialog,
     [](ScriptedUser& user) { user.ExpectDialog(IDD_AVERAGE_FILTER, [](D& d) { d.ok(); }); }},
    {"map options", MassMap, OptionsSheet},
    {"map ranges", MassMap, RangesWithHostFiles, CDialog::ModalKind::Dialog},
    {"ion map options", IonMap, OptionsSheet},
    {"ion map ranges", IonMap, RangesWithHostFiles, CDialog::ModalKind::Dialog},
    {"mass list options", MassList, OptionsSheet},
    {"mass list ranges", MassList, RangesWithHostFiles, CDialog::ModalKind::Dialog},
};

class OkWithoutEdits : public rawfixture::StandardRunTest,
                       public ::testing::WithParamInterface<std::tuple<Row, Leave>> {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    win32::RegistryStore::Instance().DisablePersistence();
    win32::RegistryStore::Instance().Clear();
    StandardRunTest::SetUp();
    host.file = host.files.Open(s_path.c_str());
    ASSERT_NE(host.file, nullptr);
    AfxSetWndDCProvider(
        [](CWnd*) -> CDC* {
          auto* dc = new CMetaFileDC;
          dc->Create();
          return dc;
        },
        [](CWnd*, CDC* dc) { delete dc; });
  }
  void TearDown() override {
    AfxSetWndDCProvider({}, {});
    win32::RegistryStore::Instance().Clear();
  }

  Host host;
};

TEST_P(OkWithoutEdits, LeavesTheStoredBytesAsTheyWere) {
  const Row& row = std::get<0>(GetParam());
  const Leave leave = std::get<1>(GetParam());
  Subject subject = row.make(host);
  // Drawn once, as the host shows it before the user opens anything: what
  // a read settles is settled.
  {
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    subject.display->Draw(&dc);
  }
  const Bytes before = subject.bytes();
  {
    ScriptedUser user;
    user.ExpectKind(row.kind, [leave](D& d) {
      auto* sheet = dynamic_cast<CPropertySheet*>(&d.modal());
      const int pages = sheet ? sheet->GetPageCount() : 0;
      if (leave == Leave::AfterEveryPage)
        for (int i = 1; i <= pages; ++i) d.page(i % pages);
      d.ok();
    });
    if (row.then) row.then(user);
    EXPECT_EQ(row.open(*subject.display, host), 1);
  }
  const Bytes after = subject.bytes();
  size_t first = 0;
  while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(first, before.size()) << "the first changed byte";
}

std::string RowName(const ::testing::TestParamInfo<std::tuple<Row, Leave>>& info) {
  std::string name = std::get<0>(info.param).name;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + (std::get<1>(info.param) == Leave::AtOnce ? "_at_once" : "_after_every_page");
}

INSTANTIATE_TEST_SUITE_P(EverySheet, OkWithoutEdits,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(Leave::AtOnce, Leave::AfterEveryPage)),
                         RowName);

}  // namespace
