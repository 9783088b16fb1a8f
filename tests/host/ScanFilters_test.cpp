// The scans the host shows: `--filter TEXT` narrows every cell of the
// default grid, and `filters RUN` lists the texts a user can give it.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "host/HostTesting.h"
#include "host/RunFilter.h"
#include "host/RunView.h"
#include "lists/CrawDisplaySet.h"
#include "platform/afx/CRasterDC.h"
#include "platform/rawfile/CScanEvent.h"

namespace {

class ScanFilters : public HostTest {
protected:
  // The scan numbers of the scans of MS order 1 of the run's mass
  // spectrometer.
  static std::set<int> FirstOrderScans(CRawfile& run) {
    std::set<int> scans;
    CVirtualData* ms = run.SetVirtualDataObject(MS_DEVICE, 1);
    for (int s = ms->RunHeader().firstScan; s <= ms->RunHeader().lastScan; ++s) {
      const CScanEvent* event = ms->GetScanEvent(*ms->GetScanIndex(s));
      if (event != nullptr && event->MSOrder() == 1) scans.insert(s);
    }
    return scans;
  }

  // The grid's cell of the kind.
  static CrawDisplaySet& Cell(Cgrid& grid, CrawDisplaySet::Report kind) {
    Cgrid::Position at;
    for (CgridClient* client = grid.FirstClient(at); client != nullptr; client = grid.NextClient(at)) {
      auto* set = dynamic_cast<CrawDisplaySet*>(client);
      if (set != nullptr && set->GetReport() == kind) return *set;
    }
    throw std::logic_error("no such cell");
  }

  // The scans the points of the chromatogram cell come from, after the
  // grid was drawn.
  static std::set<int> ChromatogramScans(Cgrid& grid) {
    CRasterDC dc(800, 500);
    grid.SetRect(RECT{0, 0, 799, 499});
    grid.Draw(&dc);
    CrawDisplaySet* set = &Cell(grid, CrawDisplaySet::Chromatogram);
    std::set<int> scans;
    int count = 0;
    const _vx_data_peak* points = set->GetCurrentDisplayTrace(0)->GetPeaks(&count);
    for (int i = 0; i < count; ++i) scans.insert(points[i].scanNumber);
    return scans;
  }
};

}  // namespace

TEST_F(ScanFilters, AFilterNarrowsEveryCellOfTheDefaultGrid) {
  std::string error;
  std::unique_ptr<CRawfile> run = OpenRun(SampleRun(), error);
  ASSERT_NE(run, nullptr) << error;
  const std::set<int> ms1 = FirstOrderScans(*run);
  const int scans = run->GetRunHeader().lastScan;
  ASSERT_GT(ms1.size(), 20u);
  ASSERT_LT(static_cast<int>(ms1.size()), scans);  // the run interleaves MS2 scans

  CFilter filter;
  ASSERT_TRUE(ReadScanFilter(*run, "ms", filter));
  std::unique_ptr<Cgrid> grid = DefaultRunGrid(*run, filter);
  EXPECT_EQ(ChromatogramScans(*grid), ms1);
  // The spectrum and the mass list show the MS1 scan with the most intense
  // base peak, which the map's filter admits too.
  const int best = BestScan(*run, filter);
  EXPECT_EQ(ms1.count(best), 1u);
  CVirtualData* ms = run->SetVirtualDataObject(MS_DEVICE, 1);
  for (int s : ms1) EXPECT_LE(ms->GetScanIndex(s)->basePeakIntensity, ms->GetScanIndex(best)->basePeakIntensity);
  CspecRawDisplay& spectrum = Cell(*grid, CrawDisplaySet::RawSpectrum).RawSpectrumDisplay();
  int first = 0, last = 0;
  spectrum.GetScanRange(first, last);
  EXPECT_EQ(first, best);
  EXPECT_EQ(last, best);
  EXPECT_EQ(spectrum.GetFilter(), filter);
  EXPECT_EQ(Cell(*grid, CrawDisplaySet::MassList).MassListDisplay().GetFilter(), filter);
  EXPECT_EQ(Cell(*grid, CrawDisplaySet::Map).MapDisplay().GetFilterText(), L"ms");
  grid.reset();

  // Without a filter every scan is in the chromatogram.
  grid = DefaultRunGrid(*run);
  EXPECT_EQ(static_cast<int>(ChromatogramScans(*grid).size()), scans);
  grid.reset();

  // Through the command line, and refused when it is no filter.
  ASSERT_EQ(Run({"render", SampleRun(), Path("ms1.png"), "--filter", "ms", "--size", "640x400"}), 0);
  ASSERT_EQ(Run({"render", SampleRun(), Path("all.png"), "--size", "640x400"}), 0);
  EXPECT_NE(Bytes(Path("ms1.png")), Bytes(Path("all.png")));
  ASSERT_EQ(Run({"layout", SampleRun(), Path("ms1.klayout"), "--filter", "ms"}), 0);
  ASSERT_EQ(Run({"render", SampleRun(), Path("again.png"), "--layout", Path("ms1.klayout"), "--size", "640x400"}), 0);
  EXPECT_EQ(Bytes(Path("again.png")), Bytes(Path("ms1.png")));
  std::string refused;
  EXPECT_EQ(Run({"render", SampleRun(), Path("bad.png"), "--filter", "ms2 ms"}, &refused), 1);
  EXPECT_NE(refused.find("not a scan filter: \"ms2 ms\""), std::string::npos) << refused;
}

TEST_F(ScanFilters, FiltersListsTheDistinctFiltersOfTheRun) {
  std::string error, output;
  ASSERT_EQ(Run({"filters", SampleRun()}, &error, &output), 0) << error;
  EXPECT_EQ(error, "");
  // One MS1 filter and one MS2 filter per compound of the small run, in
  // the order they first appear.
  EXPECT_EQ(output,
            "+ p full ms [100.00-1500.00]\n"
            "+ c full ms2 152.07 [50.00-163.00]\n"
            "+ c full ms2 195.09 [50.00-206.00]\n"
            "+ c full ms2 254.06 [50.00-265.00]\n"
            "+ c full ms2 216.10 [50.00-227.00]\n");
  // Each line given back as a filter admits scans.
  std::unique_ptr<CRawfile> run = OpenRun(SampleRun(), error);
  size_t start = 0;
  for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string text = output.substr(start, end - start);
    CFilter filter;
    ASSERT_TRUE(ReadScanFilter(*run, text, filter)) << text;
    EXPECT_GT(BestScan(*run, filter), 0) << text;
  }
}
