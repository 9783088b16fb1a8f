#include <gtest/gtest.h>

#include "lists/CrawDisplaySetTesting.h"
#include "platform/afx/MessageBoxRecorder.h"
#include "support/StandardRunTest.h"

using namespace displayset;
using Link = CrawDisplaySet::CellLink;

namespace {

Link PointLink(CursorInputType kind, double x) {
  Link link;
  link.xKind = kind;
  link.yKind = CURSOR_INTENSITY;
  link.x1 = link.x2 = x;
  link.y1 = link.y2 = 10.0;
  return link;
}

}  // namespace

TEST(DisplaySetPanToPoint, CentresTheRangeAndKeepsItInsideTheLimits) {
  struct Case {
    double point, low, high;
  };
  const Case cases[] = {{9.5, 8.0, 10.0}, {0.5, 0.0, 2.0}, {5.0, 4.0, 6.0}, {10.0, 8.0, 10.0}, {-1.0, 0.0, 2.0}};
  for (const Case& c : cases) {
    double low = 2.0, high = 4.0;
    CrawDisplaySet::PanToPoint(c.point, 0.0, 10.0, &low, &high);
    EXPECT_DOUBLE_EQ(low, c.low) << c.point;
    EXPECT_DOUBLE_EQ(high, c.high) << c.point;
  }
  // A range wider than the limits becomes the limits.
  double low = -5.0, high = 20.0;
  CrawDisplaySet::PanToPoint(5.0, 0.0, 10.0, &low, &high);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, 10.0);
}

TEST_F(DisplaySetTest, DataReachEveryDisplay) {
  CrawDisplaySet set(Kind::Chromatogram);
  set.SetDataFile(file.get(), 0, 0);
  EXPECT_EQ(set.RawSpectrumDisplay().GetDataFile(), file.get());
  EXPECT_EQ(set.ChromatogramDisplay().GetDataFile(), file.get());
  EXPECT_EQ(set.MapDisplay().Rawfile(), file.get());
  EXPECT_EQ(set.IonMapDisplay().Rawfile(), file.get());
  EXPECT_EQ(set.MassListDisplay().Rawfile(), file.get());
  EXPECT_EQ(set.ScanHeaderDisplay().GetDataFile(), file.get());
  EXPECT_EQ(set.TuneMethodDisplay().GetDataFile(), file.get());
  EXPECT_EQ(set.StatusLogDisplay().GetDataFile(), file.get());
  EXPECT_EQ(set.ScanTypesDisplay().GetDataFile(), file.get());
  EXPECT_EQ(set.RunHeaderDisplay().GetDataFile(), file.get());
  EXPECT_EQ(set.InstrumentMethodDisplay().GetDataFile(), file.get());
  EXPECT_EQ(set.ErrorLogDisplay().GetDataFile(), file.get());
  for (int k = 0; k < CrawDisplaySet::kKinds; ++k) {
    set.SetReport(static_cast<Kind>(k));
    EXPECT_EQ(set.GetDataFile(), file.get()) << k;
  }

  // Another file for one trace reaches all of them too.
  set.SetDataFile(0, other.get());
  EXPECT_EQ(set.ChromatogramDisplay().GetDataFile(0), other.get());
  EXPECT_EQ(set.MassListDisplay().Rawfile(), other.get());
  EXPECT_EQ(set.ErrorLogDisplay().GetDataFile(), other.get());

  set.ReleaseTheRawfile(-1);
  EXPECT_EQ(set.MapDisplay().Rawfile(), nullptr);
  EXPECT_EQ(set.RunHeaderDisplay().GetDataFile(), nullptr);
}

// A UV data object on a run with UV and MS controllers: the scan-based
// displays get the mass spectrometer, the chromatogram the UV detector.
TEST_F(DisplaySetTest, ScanBasedDisplaysGetAScanCapableDetector) {
  CrawDisplaySet set(Kind::Chromatogram);
  set.SetDataFile(file.get(), 0, 0);  // the chromatogram shows one trace
  CDataObj uv(file.get(), UV_DEVICE);
  set.SetTheDataObjToPlot(uv, 1, 0);
  EXPECT_EQ(set.GetScanDetector(), MS_DEVICE);
  EXPECT_EQ(set.GetLastScanDetector(), NO_DEVICE);
  EXPECT_EQ(set.MapDisplay().DetectorType(), MS_DEVICE);
  EXPECT_EQ(set.IonMapDisplay().DetectorType(), MS_DEVICE);
  EXPECT_EQ(set.MassListDisplay().DetectorType(), MS_DEVICE);
  EXPECT_EQ(set.ScanHeaderDisplay().DetectorType(), MS_DEVICE);
  EXPECT_EQ(set.ScanTypesDisplay().DetectorType(), MS_DEVICE);
  EXPECT_EQ(set.RawSpectrumDisplay().DetectorType(), MS_DEVICE);
  EXPECT_EQ(set.ChromatogramDisplay().DetectorType(0), UV_DEVICE);

  // A PDA object is scan-capable itself and becomes the last one used.
  CDataObj pda(file.get(), PDA_DEVICE);
  set.SetTheDataObjToPlot(pda, 0, 0);
  EXPECT_EQ(set.GetLastScanDetector(), PDA_DEVICE);
  EXPECT_EQ(set.MapDisplay().DetectorType(), PDA_DEVICE);
}

TEST_F(DisplaySetTest, AddingDataInsertsAChromatogramTraceOnlyWhileThereIsRoom) {
  CrawDisplaySet set(Kind::Chromatogram);
  set.SetDataFile(file.get(), 0, 0);
  ASSERT_EQ(set.ChromatogramDisplay().GetTotalShownTrace(), 1);
  CDataObj ms(other.get(), MS_DEVICE);
  set.SetTheDataObjToPlot(ms, 1, 1);
  EXPECT_EQ(set.ChromatogramDisplay().GetTotalShownTrace(), 2);
  for (int i = 0; i < 10; ++i) set.SetTheDataObjToPlot(ms, 1, 1);
  EXPECT_EQ(set.ChromatogramDisplay().GetTotalShownTrace(), 8);
  // With every trace shown, a file added to the current trace inserts none.
  set.SetDataFile(file.get(), 1, 1);
  EXPECT_LE(set.ChromatogramDisplay().GetTotalShownTrace(), 8);
}

TEST_F(DisplaySetTest, APointLinkPansTheDisplayToThePoint) {
  CrawDisplaySet set(Kind::Chromatogram);
  set.SetDataFile(file.get(), 0, 0);
  ASSERT_NE(set.SetTimeRange(1.2, 1.4), 0);
  double lo = 0.0, hi = 0.0, low = 0.0, high = 0.0;
  set.GetTimeLimits(&lo, &hi);
  set.GetTimeRange(&low, &high);
  CrawDisplaySet::PanToPoint(hi - 0.05, lo, hi, &low, &high);

  const Link link = PointLink(CURSOR_TIME, hi - 0.05);
  EXPECT_NE(set.UpdateLink(&link, 1), 0);  // no window: nothing to invalidate
  double start = 0.0, end = 0.0;
  set.GetTimeRange(&start, &end);
  EXPECT_NEAR(start, low, 1e-9);
  EXPECT_NEAR(end, high, 1e-9);
  EXPECT_NEAR(end, hi, 1e-9);

  // A point of another kind goes through NewDataRanges: a link of kind 0
  // changes nothing here.
  const Link mass = PointLink(CURSOR_MASS, 300.0);
  EXPECT_EQ(set.UpdateLink(&mass, 1), 0);
  set.GetTimeRange(&start, &end);
  EXPECT_NEAR(end, hi, 1e-9);
}

// Kind 2 with a time axis: the chromatogram takes x1 .. x2, every other
// kind x1 - delay .. x2 - delay.
TEST_F(DisplaySetTest, ARangeLinkShiftsTheTimeByTheDelayExceptOnAChromatogram) {
  Link link;
  link.linkKind = 2;
  link.xKind = CURSOR_TIME;
  link.x1 = 1.5;
  link.x2 = 1.8;
  link.delay = 0.2;
  link.detector = MS_DEVICE;
  for (Kind kind : {Kind::Chromatogram, Kind::Map}) {
    CrawDisplaySet set(kind);
    set.SetDataFile(file.get(), 0, 0);
    EXPECT_NE(set.NewDataRanges(link), 0) << kind;
    double start = 0.0, end = 0.0;
    set.GetTimeRange(&start, &end);
    const double shift = kind == Kind::Chromatogram ? 0.0 : 0.2;
    EXPECT_NEAR(start, 1.5 - shift, 1e-9) << kind;
    EXPECT_NEAR(end, 1.8 - shift, 1e-9) << kind;
  }
}

// Kind 3 on the display's main axis with a scan y range: the scans are
// rounded to the nearest ones.
TEST_F(DisplaySetTest, AScanRangeLinkRoundsToWholeScans) {
  CrawDisplaySet set(Kind::ScanTypes);
  set.SetDataFile(file.get(), 0, 0);
  Link link;
  link.linkKind = 3;
  link.xKind = CURSOR_MASS;
  link.yKind = CURSOR_SCAN;
  link.y1 = 6.4;
  link.y2 = 8.5;
  EXPECT_NE(set.NewDataRanges(link), 0);
  EXPECT_EQ(set.ScanTypesDisplay().GetFirstScan(), 6);
  EXPECT_EQ(set.ScanTypesDisplay().GetLastScan(), 9);
}

// Links of kind 0 and 1 apply only the filter (and on a raw spectrum the
// delay); the ranges stay.
TEST_F(DisplaySetTest, LinksOfKindZeroAndOneApplyOnlyTheFilter) {
  for (int kind : {0, 1}) {
    CrawDisplaySet set(Kind::Map);
    set.SetDataFile(file.get(), 0, 0);
    double m1 = 0.0, m2 = 0.0, t1 = 0.0, t2 = 0.0;
    set.GetMassRange(&m1, &m2);
    set.GetTimeRange(&t1, &t2);
    Link link;
    link.linkKind = kind;
    link.xKind = CURSOR_TIME;
    link.x1 = 1.3;
    link.x2 = 1.5;
    link.filterValid = 1;
    link.filter = rawfixture::ParseFilter(L"- ms");
    EXPECT_NE(set.NewDataRanges(link), 0);
    EXPECT_TRUE(set.MapDisplay().Filter() == link.filter);
    double a = 0.0, b = 0.0;
    set.GetMassRange(&a, &b);
    EXPECT_EQ(a, m1);
    EXPECT_EQ(b, m2);
    set.GetTimeRange(&a, &b);
    EXPECT_EQ(a, t1);
    EXPECT_EQ(b, t2);
  }
}

// With add-trace-when-linked, a raw spectrum refuses a spectrum of another
// detector kind with a message; without a file nothing is added or refused.
TEST_F(DisplaySetTest, ARawSpectrumRefusesALinkFromAnotherDetectorKind) {
  struct Case {
    VirtualDeviceType shown, linked;
    const wchar_t* message;
  };
  const Case cases[] = {
      {MS_DEVICE, PDA_DEVICE, L"You can't add a PDA spectrum to a mass spectrum."},
      {PDA_DEVICE, MS_DEVICE, L"You can't add a mass spectrum to a PDA Spectrum."},
  };
  for (const Case& c : cases) {
    CMessageBoxRecorder boxes;
    CrawDisplaySet set(Kind::RawSpectrum);
    CDataObj shown(file.get(), c.shown);
    set.SetTheDataObjToPlot(shown, 0, 0);
    set.SetAddTraceWhenLink(1);
    Link link;
    link.linkKind = 5;
    link.xKind = CURSOR_MASS;
    link.file = other.get();
    link.detector = c.linked;
    EXPECT_EQ(set.NewDataRanges(link), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_STREQ(boxes.Boxes()[0].text.GetString(), c.message);
    EXPECT_EQ(boxes.Boxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(set.GetLastScanDetector(), c.linked);
    EXPECT_EQ(set.RawSpectrumDisplay().GetDataFile(), file.get());  // nothing added

    link.file = nullptr;
    set.NewDataRanges(link);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
  }
}

TEST_F(DisplaySetTest, MarkersAndAnnotationsPassOnlyWithAnIntensityAxis) {
  CrawDisplaySet set(Kind::Chromatogram);
  set.SetDataFile(file.get(), 0, 0);
  CrawDisplay::Marker marker;
  marker.kind = 3;
  CrawDisplay::Annotation annotation;
  annotation.text = L"peak";
  Link link;
  link.xKind = CURSOR_TIME;
  link.x1 = 1.2;
  link.x2 = 1.4;
  link.y1 = 10.0;
  link.y2 = 20.0;

  link.yKind = CURSOR_TIME;
  EXPECT_EQ(set.NewMarker(marker, link), 0);
  EXPECT_EQ(set.NewAnnotation(annotation, link), 1);
  EXPECT_EQ(set.ChromatogramDisplay().Markers().GetFirst(), nullptr);

  link.yKind = CURSOR_INTENSITY;
  EXPECT_EQ(set.NewMarker(marker, link), 1);
  EXPECT_EQ(set.NewAnnotation(annotation, link), 1);
  EXPECT_NE(set.ChromatogramDisplay().Markers().GetFirst(), nullptr);
  // A mass axis on a chromatogram: the display places no mass marker.
  link.xKind = CURSOR_MASS;
  EXPECT_EQ(set.NewMarker(marker, link), 0);
}
