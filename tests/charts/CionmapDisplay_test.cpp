#include "charts/CionmapDisplay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

#include "charts/CmapDisplayTesting.h"
#include "platform/afx/CArchive.h"
#include "support/ArchiveTesting.h"

using namespace maptest;

namespace {

RawScanData Tandem(double time, std::vector<double> precursors, std::vector<Peak> products, double low = 99.6,
                   double high = 102.4) {
  const int order = static_cast<int>(precursors.size()) + 1;
  return Scan(time, PACKET_CENTROID, {Segment(std::move(products), low, high)},
              Event(POLARITY_POSITIVE, order, std::move(precursors)));
}

// A full scan, then MS2 scans of precursors 500.004, 499.996 (one column
// after rounding), 400 and 800 over products 99.6 .. 102.4, and an MS3 scan
// of 600 then 450; the run reaches m/z 820.
Controller IonRun() {
  return {MS_DEVICE,
          50.0,
          820.0,
          {MsScan(1.0, {{200.0, 100.0}}),
           Tandem(1.1, {500.004}, {{100.0, 10.0}, {100.5, 4.0}}),
           Tandem(1.2, {499.996}, {{102.0, 6.0}}),
           Tandem(1.3, {400.0}, {{102.0, 8.0}}),
           Tandem(1.4, {600.0, 450.0}, {{120.0, 3.0}}, 100.0, 130.0),
           Tandem(1.5, {800.0}, {{100.2, 2.0}})}};
}

class IonMap : public MapDisplayTest {
protected:
  void SetUp() override {
    MapDisplayTest::SetUp();
    file = OpenFile(dir, L"ions.rawdb", {IonRun()});
    ASSERT_TRUE(file);
    display.SwitchToANewRawfile(CDataObj(file.get()));
  }
  void UseFilter(const wchar_t* text) {
    CFilter filter;
    display.StrToFilter(CString(text), &filter);
    display.SetFilter(&filter);
  }
  std::vector<float> Column(int column) const {
    std::vector<float> values;
    for (int r = 0; r < display.GetNumberOfRows(); ++r) values.push_back(display.GetValue(r, column));
    return values;
  }
  std::pair<double, double> Precursors() {
    double low, high;
    display.GetTimeRange(&low, &high);
    return {low, high};
  }

  std::unique_ptr<CRawfile> file;
  CionmapDisplay display;
};

using Range = std::pair<double, double>;

}  // namespace

TEST_F(IonMap, StartsAsADensityMapOfMS2Scans) {
  CionmapDisplay fresh;
  EXPECT_EQ(fresh.GetFilterText(), CString(L"ms2"));
  EXPECT_EQ(fresh.Filter().GetMSOrder(), 2);
  EXPECT_EQ(fresh.GetLayout(), CchroMapReport::Density);
  EXPECT_EQ(fresh.GetMapSettings().style3d, CchroMapReport::ColouredLines);
  EXPECT_EQ(fresh.GetMapSettings().shade0, RGB(192, 192, 192));
  ASSERT_NE(fresh.GetLimits(2), nullptr);
  EXPECT_EQ(fresh.GetLimits(2)->precursorMax, 10000.0);
  EXPECT_EQ(fresh.GetLimits(11), nullptr);
  EXPECT_EQ(fresh.DisplayMainDataType(), CURSOR_IONMAP);
  EXPECT_EQ(fresh.IsPercent0To100(), 0);
  EXPECT_EQ(fresh.SetFilter(nullptr), 0) << "no file, no filter";
  EXPECT_EQ(display.DetectorType(), MS_DEVICE);
}

TEST_F(IonMap, EqualRoundedPrecursorsFormOneAveragedColumnOfUnitRows) {
  Drawing drawing(display);
  ASSERT_EQ(display.TablesValid(), 1);
  EXPECT_EQ(display.GetPrecursors(), (std::vector<double>{400.0, 500.0, 800.0}));
  ASSERT_EQ(display.GetNumberOfRows(), 3) << "rows at 100, 101 and 102";
  EXPECT_EQ(Column(0), (std::vector<float>{0, 0, 8}));
  // 100.5 lies on the edge between the rows of 100 and 101: it is 101's.
  EXPECT_EQ(Column(1), (std::vector<float>{5, 2, 3}));
  EXPECT_EQ(Column(2), (std::vector<float>{2, 0, 0}));
  ASSERT_NE(display.GetColumnFilter(1), nullptr);
  EXPECT_EQ(display.GetColumnFilter(1)->GetMSOrder(), 2);
  EXPECT_EQ(Precursors(), Range(400.0, 800.0)) << "the unset range becomes the full one";
  double low, high;
  display.GetMassRange(&low, &high);
  EXPECT_EQ(Range(low, high), Range(99.6, 102.4)) << "the product window clamped to the limits";
  EXPECT_EQ(display.GetNumberOfTraces(), 3);
  ASSERT_NE(display.GetRow(0), nullptr);
  EXPECT_EQ(display.GetRow(0)->GetXType(), CURSOR_IONMAP);
  for (const wchar_t* text : {L"ions", L"Parent Mass", L"400.00 - 800.00", L"Product Mass", L"100 - 102", L"F:", L"ms2"})
    EXPECT_TRUE(drawing.Shows(text)) << CString(text).ToUtf8();
}

TEST_F(IonMap, AnMS3FilterMapsTheLastReactionsPrecursor) {
  UseFilter(L"ms3");
  Drawing drawing(display);
  EXPECT_EQ(display.GetPrecursors(), (std::vector<double>{450.0}));
  EXPECT_EQ(display.GetNumberOfRows(), 31);
  EXPECT_EQ(display.GetValue(20, 0), 3.0f) << "m/z 120";
  double low, high;
  display.GetTimeLimits(&low, &high);
  EXPECT_EQ(Range(low, high), Range(450.0, 450.0));
  display.GetMassLimits(&low, &high);
  EXPECT_EQ(Range(low, high), Range(100.0, 130.0));

  UseFilter(L"ms");
  display.GetTimeLimits(&low, &high);
  EXPECT_EQ(Range(low, high), Range(0.0, 2000.0));
  display.GetMassLimits(&low, &high);
  EXPECT_EQ(Range(low, high), Range(0.0, 200.0));
  EXPECT_TRUE(Drawing(display).Shows(L"No parent product scans to plot"));
}

TEST_F(IonMap, FilesWithoutMassSpectraSayWhatIsMissing) {
  auto pda = OpenFile(dir, L"pda.rawdb", {MapRunPDA()});
  ASSERT_TRUE(pda);
  CionmapDisplay other;
  other.SwitchToANewRawfile(CDataObj(pda.get()));
  EXPECT_EQ(other.DetectorType(), NO_DEVICE);
  EXPECT_TRUE(Drawing(other).Shows(L"The data file does not contain any Mass Spec information."));
  CionmapDisplay none;
  EXPECT_TRUE(Drawing(none).dc.Records().empty());
}

TEST_F(IonMap, PrecursorRangesZoomExpandAndPanWithinTheirLimits) {
  EXPECT_EQ(display.RangeExpand(), 0) << "no tables yet";
  EXPECT_EQ(display.SetTimeRange(450.0, 500.0), 0);
  Drawing drawing(display);
  struct Case {
    Range before;
    int (CionmapDisplay::*op)();
    int result;
    Range after;
  };
  const Case cases[] = {
      {{400.0, 800.0}, &CionmapDisplay::RangeZoom, 1, {500.0, 700.0}},
      {{500.0, 700.0}, &CionmapDisplay::RangeExpand, 1, {400.0, 800.0}},
      {{400.0, 800.0}, &CionmapDisplay::RangeExpand, 0, {400.0, 800.0}},
      {{400.0, 800.0}, &CionmapDisplay::PanHigher, 1, {420.0, 820.0}},
      {{420.0, 820.0}, &CionmapDisplay::PanHigher, 0, {420.0, 820.0}},
      {{60.0, 160.0}, &CionmapDisplay::PanLower, 1, {50.0, 150.0}},
      {{450.0, 500.0}, &CionmapDisplay::RangeFull, 1, {400.0, 800.0}},
      {{400.0, 800.0}, &CionmapDisplay::RangeFull, 0, {400.0, 800.0}},
  };
  for (const Case& c : cases) {
    display.SetRange(c.before.first, c.before.second);
    EXPECT_EQ((display.*c.op)(), c.result) << c.before.first;
    EXPECT_EQ(Precursors(), c.after) << c.before.first;
  }
  EXPECT_EQ(display.SetTimeRange(300.0, 600.0), 1);
  EXPECT_EQ(Precursors(), Range(400.0, 600.0));
  EXPECT_EQ(display.SetTimeRange(300.0, 600.0), 0);

  display.SetMassRange(100.0, 102.0);
  EXPECT_EQ(display.PanAbove(), 1);
  double low, high;
  display.GetMassRange(&low, &high);
  EXPECT_NEAR(low, 100.2, 1e-9);
  display.SetMassRange(99.7, 101.7);
  EXPECT_EQ(display.PanBelow(), 1);
  display.GetMassRange(&low, &high);
  EXPECT_NEAR(low, 99.6, 1e-9) << "stops on the product minimum";
}

TEST_F(IonMap, ItsStoredFormKeepsTheFilterAndTheWindowAndReadsAgain) {
  UseFilter(L"ms3");
  display.SetMassRange(110.0, 125.0);
  display.SetStyles(20.0, 10.0, 0, CchroMapReport::Stack, CchroMapReport::Shaded);
  Drawing drawing(display);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar.WriteObject(&display); });
  CObject* object = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { object = ar.ReadObject(RUNTIME_CLASS(CionmapDisplay)); });
  ASSERT_NE(object, nullptr);
  std::unique_ptr<CionmapDisplay> loaded(static_cast<CionmapDisplay*>(object));
  EXPECT_EQ(loaded->GetFilterText(), CString(L"ms3"));
  EXPECT_EQ(loaded->Filter().GetMSOrder(), 3);
  double low, high;
  loaded->GetMassRange(&low, &high);
  EXPECT_EQ(Range(low, high), Range(110.0, 125.0));
  EXPECT_EQ(loaded->GetLayout(), CchroMapReport::Stack);
  EXPECT_EQ(loaded->TablesValid(), 0);
  EXPECT_EQ(loaded->DetectorType(), NO_DEVICE) << "no file yet";

  loaded->SwitchToANewRawfile(CDataObj(file.get()));
  loaded->SetMassRange(110.0, 125.0);
  Drawing again(*loaded);
  EXPECT_EQ(loaded->GetPrecursors(), (std::vector<double>{450.0}));
}

TEST_F(IonMap, AStoredProductWindowMustBeFinite) {
  // The product window is stored after the map report; an end that is not a
  // finite number is damage, as the map's mass range is.
  display.SetMassRange(110.125, 125.375);
  const Bytes sound = StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
  const auto offsetOf = [&sound](double value) {
    for (size_t i = sound.size() - 8; i-- > 0;)
      if (std::memcmp(sound.data() + i, &value, 8) == 0) return i;
    return sound.size();
  };
  const size_t low = offsetOf(110.125), high = offsetOf(125.375);
  ASSERT_EQ(high, low + 8);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (const auto& [offset, value] : {std::pair{low, nan}, std::pair{high, inf}, std::pair{low, -inf}}) {
    Bytes bytes = sound;
    std::memcpy(bytes.data() + offset, &value, 8);
    CionmapDisplay loaded;
    EXPECT_EQ(CauseOf<CArchiveException>([&] {
                LoadFromBytes(bytes, [&](CArchive& ar) {
                  ar.SetObjectSchema(1);
                  loaded.Serialize(ar);
                });
              }),
              CArchiveException::genericException)
        << offset - low << " " << value;
  }
}

TEST_F(IonMap, AnAbsoluteIntensityRangeIsDrawnAsPercentOfTheBase) {
  EXPECT_EQ(display.SetIntensityRange(2.0, 4.0), 1);
  Drawing drawing(display);
  Ctrace::NormalMode mode;
  double low, high;
  display.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(mode, Ctrace::PercentOfBase);
  EXPECT_DOUBLE_EQ(low, 25.0);
  EXPECT_DOUBLE_EQ(high, 50.0);
  EXPECT_EQ(display.ResetVertical(), 1);
  display.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(Range(low, high), Range(0.0, 100.0));
}
