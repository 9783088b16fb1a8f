#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "lists/CrawDisplaySetTesting.h"

using namespace displayset;

namespace {

// What a display shows that a switch may change.
struct Shown {
  double m1 = 0.0, m2 = 0.0, t1 = 0.0, t2 = 0.0;
  CRawfile* file = nullptr;
  int firstScan = 0, lastScan = 0;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "mass " << s.m1 << ".." << s.m2 << " time " << s.t1 << ".." << s.t2 << " file " << s.file
             << " scans " << s.firstScan << ".." << s.lastScan;
}

CRawfile* FileOf(CrawDisplaySet& set, Kind kind) {
  switch (kind) {
    case Kind::Map:
      return set.MapDisplay().Rawfile();
    case Kind::MassList:
      return set.MassListDisplay().Rawfile();
    case Kind::ScanHeader:
      return set.ScanHeaderDisplay().GetDataFile();
    case Kind::ScanTypes:
      return set.ScanTypesDisplay().GetDataFile();
    case Kind::Chromatogram:
      return set.ChromatogramDisplay().GetDataFile();
    case Kind::RawSpectrum:
      return set.RawSpectrumDisplay().GetDataFile();
    default:
      return nullptr;  // takes no data object in a switch
  }
}

Shown Observe(CrawDisplaySet& set, Kind kind, CrawDisplay& display) {
  Shown s;
  display.GetMassRange(&s.m1, &s.m2);
  display.GetTimeRange(&s.t1, &s.t2);
  s.file = FileOf(set, kind);
  if (kind == Kind::ScanHeader) {
    s.firstScan = set.ScanHeaderDisplay().GetFirstScan();
    s.lastScan = set.ScanHeaderDisplay().GetLastScan();
  } else if (kind == Kind::ScanTypes) {
    s.firstScan = set.ScanTypesDisplay().GetFirstScan();
    s.lastScan = set.ScanTypesDisplay().GetLastScan();
  }
  return s;
}

// Gives the display of a kind that holds a data object the object.
void GiveData(CrawDisplaySet& set, Kind kind, CDataObj object) {
  switch (kind) {
    case Kind::RawSpectrum:
      set.RawSpectrumDisplay().SetTheDataObjToPlot(object, 0, 1);
      break;
    case Kind::Chromatogram:
      set.ChromatogramDisplay().SetTheDataObjToPlot(object, 0);
      break;
    case Kind::Map:
      set.MapDisplay().SetTheDataObj(object);
      break;
    case Kind::MassList:
      set.MassListDisplay().SetTheDataObj(object);
      break;
    case Kind::ScanHeader:
      set.ScanHeaderDisplay().SetTheDataObj(object);
      break;
    case Kind::ScanTypes:
      set.ScanTypesDisplay().SetTheDataObj(object);
      break;
    default:
      break;
  }
}

bool HoldsData(Kind kind) {
  return kind == Kind::RawSpectrum || kind == Kind::Chromatogram || kind == Kind::MassList ||
         kind == Kind::ScanHeader || kind == Kind::ScanTypes;
}

}  // namespace

// Each case switches from one kind to another and names, in order, what the
// new display takes over: D the old display's data object, M the mass range,
// T the time range, P the start of the time range as both ends.  The result
// must be what those steps, done directly on a display of the new kind,
// give; a case without steps leaves the new display as it was.
TEST_F(DisplaySetTest, SwitchingCarriesOverWhatTheTableOfKindsSays) {
  struct Case {
    Kind from, to;
    const char* steps;
  };
  using K = Kind;
  const Case cases[] = {
      {K::MassList, K::RawSpectrum, "MT"},    {K::ScanHeader, K::RawSpectrum, "P"},
      {K::StatusLog, K::RawSpectrum, "P"},    {K::ScanTypes, K::RawSpectrum, "P"},
      {K::Chromatogram, K::RawSpectrum, ""},  {K::RawSpectrum, K::Map, "DM"},
      {K::Chromatogram, K::Map, "DT"},        {K::MassList, K::Map, "DM"},
      {K::ScanHeader, K::Map, "DM"},          {K::ScanTypes, K::Map, "DM"},
      {K::IonMap, K::Map, ""},                {K::RawSpectrum, K::MassList, "DMT"},
      {K::Chromatogram, K::MassList, "DM"},   {K::ScanHeader, K::MassList, "DMT"},
      {K::StatusLog, K::MassList, "T"},       {K::ScanTypes, K::MassList, "TMD"},
      {K::Map, K::MassList, ""},              {K::RawSpectrum, K::ScanHeader, "DT"},
      {K::Chromatogram, K::ScanHeader, "D"},  {K::MassList, K::ScanHeader, "TD"},
      {K::ScanTypes, K::ScanHeader, "TD"},    {K::StatusLog, K::ScanHeader, "T"},
      {K::TuneMethod, K::ScanHeader, ""},     {K::RawSpectrum, K::TuneMethod, "T"},
      {K::ScanTypes, K::TuneMethod, "T"},     {K::Chromatogram, K::TuneMethod, ""},
      {K::ScanHeader, K::StatusLog, "T"},     {K::TuneMethod, K::StatusLog, ""},
      {K::RawSpectrum, K::ScanTypes, "DT"},   {K::Chromatogram, K::ScanTypes, "D"},
      {K::ScanHeader, K::ScanTypes, "TD"},    {K::TuneMethod, K::ScanTypes, "T"},
      {K::StatusLog, K::ScanTypes, "T"},      {K::RunHeader, K::ScanTypes, ""},
      {K::RawSpectrum, K::Chromatogram, ""},  {K::Chromatogram, K::IonMap, ""},
      {K::ScanHeader, K::RunHeader, ""},      {K::MassList, K::InstrumentMethod, ""},
      {K::Chromatogram, K::ErrorLog, ""},     {K::RawSpectrum, K::ProcessedSpectrum, ""},
  };
  int changed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " " << c.steps);
    CrawDisplaySet set(c.from), reference(c.from);
    set.SetDataFile(file.get(), 0, 0);
    reference.SetDataFile(file.get(), 0, 0);
    if (HoldsData(c.from)) GiveData(set, c.from, CDataObj(other.get(), MS_DEVICE));
    set.SetMassRange(150.0, 450.0);
    set.SetTimeRange(1.2, 1.6);
    double m1 = 0.0, m2 = 0.0, t1 = 0.0, t2 = 0.0;
    set.GetMassRange(&m1, &m2);
    set.GetTimeRange(&t1, &t2);

    set.SetReport(c.to);
    EXPECT_EQ(set.GetReport(), c.to);
    CrawDisplay& expected = Display(reference, c.to);
    const Shown before = Observe(reference, c.to, expected);
    for (const char* step = c.steps; *step; ++step) {
      if (*step == 'D') GiveData(reference, c.to, CDataObj(other.get(), MS_DEVICE));
      if (*step == 'M') expected.SetMassRange(m1, m2);
      if (*step == 'T') expected.SetTimeRange(t1, t2);
      if (*step == 'P') expected.SetTimeRange(t1, t1);
    }
    const Shown after = Observe(reference, c.to, expected);
    EXPECT_EQ(Observe(set, c.to, Display(set, c.to)), after);
    if (!(after == before)) ++changed;
  }
  // The steps are seen: most cases that carry something change the display.
  EXPECT_GE(changed, 15);
}

// Between the raw spectrum and the mass list the processing, tolerance,
// decimals, composition, centroiding and column settings go both ways; the
// number of best formulae stays each display's own.
TEST_F(DisplaySetTest, RawSpectrumAndMassListHandTheirProcessingOver) {
  CrawDisplaySet set(Kind::RawSpectrum);
  CspecRawDisplay& spec = set.RawSpectrumDisplay();
  CmassListDisplay& list = set.MassListDisplay();
  spec.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  spec.SetNumSmoothingPoints(11);
  spec.SetRefineUsage(1, 5, 3.5);
  spec.MassTolerance(7.5);
  spec.MassUnit(TOLERANCE_PPM);
  spec.UseUserDefined(1);
  spec.MassPrecision(4);
  spec.IncludeReference(1);
  spec.SetDecimalInReport(3);
  spec.EnableElemCompLabelling(1);
  spec.SetShowTheoreticalMass(1);
  spec.SetShowRDBEquivalents(1);
  spec.SetShowMassDeviation(1);
  spec.SetCalcLabelsFromCentroid(1);
  spec.SetCentroidAlgorithm(3);
  spec.SetMergeWidth(2.5);
  spec.SetResAtFractionalHeight(25.0);
  spec.SetCentNoiseFilterEnabled(1);
  spec.SetCentFilterPoints(9);
  spec.SetCentFilterRepeat(4);
  spec.SetShowFlags(7);
  spec.SetShowBaseline(true);
  spec.SetShowCharge(true);
  spec.SetShowNoise(true);
  spec.SetShowResolution(true);
  spec.SetShowNBestFormulae(6);
  list.SetElemCompLabelling(0, 2, 0, 0, 0);

  set.SetReport(Kind::MassList);
  EXPECT_EQ(list.GetSmoothingEnabled(), 1);
  EXPECT_EQ(list.GetSmoothingType(), SMOOTHING_GAUSSIAN);
  EXPECT_EQ(list.GetSmoothingPoints(), 11);
  EXPECT_EQ(list.GetRefine(), 1);
  EXPECT_EQ(list.GetRefNoise(), 5);
  EXPECT_DOUBLE_EQ(list.GetRefWin(), 3.5);
  EXPECT_DOUBLE_EQ(list.MassTolerance(), 7.5);
  EXPECT_EQ(list.MassUnit(), TOLERANCE_PPM);
  EXPECT_EQ(list.UseUserDefined(), 1);
  EXPECT_EQ(list.MassPrecision(), 4);
  EXPECT_EQ(list.IncludeReference(), 1);
  EXPECT_EQ(list.MassListDecimals(), 3);
  EXPECT_NE(list.IsElemCompLabellingEnabled(), 0);
  EXPECT_EQ(list.GetShowTheoreticalMass(), 1);
  EXPECT_EQ(list.GetShowRDBEquivalents(), 1);
  EXPECT_EQ(list.GetShowMassDeviation(), 1);
  EXPECT_EQ(list.GetCalcLabelsFromCentroid(), 1);
  EXPECT_EQ(list.GetCentroidAlgorithm(), 3);
  EXPECT_DOUBLE_EQ(list.GetMergeWidth(), 2.5);
  EXPECT_DOUBLE_EQ(list.GetResAtFractionalHeight(), 25.0);
  EXPECT_EQ(list.GetCentNoiseFilterEnabled(), 1);
  EXPECT_EQ(list.GetCentFilterPoints(), 9);
  EXPECT_EQ(list.GetCentFilterRepeat(), 4);
  EXPECT_TRUE(list.GetShowFlags());
  EXPECT_TRUE(list.GetShowBaseline());
  EXPECT_TRUE(list.GetShowCharge());
  EXPECT_TRUE(list.GetShowNoise());
  EXPECT_TRUE(list.GetShowResolution());
  EXPECT_EQ(list.GetShowNBestFormulae(), 2);

  // And back, after the mass list changed them.
  list.SetSmoothingUsage(0, SMOOTHING_BOXCAR);
  list.SetNumSmoothingPoints(5);
  list.MassListDecimals(1);
  list.SetCentFilterPoints(3);
  list.SetShowNoise(false);
  set.SetReport(Kind::RawSpectrum);
  EXPECT_EQ(spec.GetSmoothingEnabled(), 0);
  EXPECT_EQ(spec.GetSmoothingType(), SMOOTHING_BOXCAR);
  EXPECT_EQ(spec.GetSmoothingPoints(), 5);
  EXPECT_EQ(spec.GetLabelDecimals(), 1);
  EXPECT_EQ(spec.GetCentFilterPoints(), 3);
  EXPECT_FALSE(spec.GetShowNoise());
  EXPECT_EQ(spec.GetShowFlags(), 1);  // taken as yes or no
  EXPECT_EQ(spec.GetShowNBestFormulae(), 6);
}

// The mass list's background regions reach the raw spectrum and come back:
// a region in use is subtracted again, one not in use is cleared.
TEST_F(DisplaySetTest, BackgroundSubtractionCarriesBetweenMassListAndRawSpectrum) {
  CrawDisplaySet set(Kind::MassList);
  set.SetDataFile(file.get(), 0, 0);
  ASSERT_NE(set.SubtractReg(1, 1.1, 1.3), 0);
  CrawDisplay::SubtractSettings fromList;
  ASSERT_NE(set.GetSubtractSettings(&fromList), 0);

  set.SetReport(Kind::RawSpectrum);
  CrawDisplay::SubtractSettings onSpectrum;
  ASSERT_NE(set.GetSubtractSettings(&onSpectrum), 0);
  EXPECT_EQ(onSpectrum.useRegion1, 1);
  EXPECT_EQ(onSpectrum.useRegion2, 0);
  EXPECT_DOUBLE_EQ(onSpectrum.region1Start, fromList.region1Start);
  EXPECT_DOUBLE_EQ(onSpectrum.region1End, fromList.region1End);

  // The mass list takes the state it is handed, whatever it held itself.
  set.MassListDisplay().SubtractReg(2, 1.5, 1.7);
  set.SetReport(Kind::MassList);
  CrawDisplay::SubtractSettings back;
  ASSERT_NE(set.GetSubtractSettings(&back), 0);
  EXPECT_EQ(back.useRegion1, 1);
  EXPECT_DOUBLE_EQ(back.region1Start, fromList.region1Start);
  EXPECT_EQ(back.useRegion2, 0);  // not in use on the spectrum: cleared
}

TEST_F(DisplaySetTest, KindsSelectTheirDisplayAndReport) {
  for (int k = 0; k < CrawDisplaySet::kKinds; ++k) {
    const Kind kind = static_cast<Kind>(k);
    CrawDisplaySet set(kind);
    EXPECT_EQ(set.CurrentDisplay(), &Display(set, kind)) << k;
    const bool text = k >= Kind::MassList && k <= Kind::ErrorLog;
    EXPECT_EQ(set.IsTextReport(), text ? 1 : 0) << k;
    EXPECT_EQ(set.TextReport() != nullptr, text) << k;
    EXPECT_EQ(set.GraphReport() != nullptr, !text) << k;
  }
  // A kind outside the thirteen is refused: the map stays current and is
  // forwarded to.
  CrawDisplaySet set(Kind::Map);
  set.SetReport(static_cast<Kind>(13));
  EXPECT_EQ(set.GetReport(), Kind::Map);
  EXPECT_EQ(set.CurrentDisplay(), &set.MapDisplay());
  EXPECT_EQ(set.DisplayMainDataType(), set.MapDisplay().DisplayMainDataType());
  // Built with one, a set shows a chromatogram, as one created by name.
  CrawDisplaySet outside(static_cast<Kind>(13));
  EXPECT_EQ(outside.GetReport(), Kind::Chromatogram);
  EXPECT_EQ(outside.CurrentDisplay(), &outside.ChromatogramDisplay());
  // A chromatogram by name.
  std::unique_ptr<CObject> created(RUNTIME_CLASS(CrawDisplaySet)->CreateObject());
  EXPECT_EQ(static_cast<CrawDisplaySet*>(created.get())->GetReport(), Kind::Chromatogram);
}
