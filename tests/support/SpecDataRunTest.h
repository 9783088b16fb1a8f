// A test fixture for spectrum traces: small mass-spectrometer runs written
// from a table, and a trace bound to the run's stream.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/CSpecData.h"
#include "platform/rawfile/CRawfile.h"
#include "support/ScanRun.h"

namespace rawfixture {

// One scan of a run: its time, polarity, packet type and a single peak at
// mass 100 (plus, when `reference` is set, a reference peak at 300).
struct SpecScan {
  double time;
  double intensity = 10.0;
  BYTE polarity = POLARITY_POSITIVE;
  int packet = PACKET_CENTROID;
  bool reference = false;
};

class SpecDataRunTest : public ::testing::Test {
protected:
  // n centroid scans at 0.25 k minutes (times that add up exactly) with
  // intensity 10 k, positive at odd and negative at even k when `alternate`
  // is set.
  static std::vector<SpecScan> Scans(int n, bool alternate = false) {
    std::vector<SpecScan> scans;
    for (int k = 1; k <= n; ++k) {
      const BYTE polarity = alternate && k % 2 == 0 ? POLARITY_NEGATIVE : POLARITY_POSITIVE;
      scans.push_back({0.25 * k, 10.0 * k, polarity});
    }
    return scans;
  }

  static std::unique_ptr<CRawfile> Open(const TempDir& dir, const wchar_t* name, const std::vector<SpecScan>& scans) {
    std::vector<RawScanData> data;
    for (const SpecScan& s : scans) {
      std::vector<Peak> peaks = {{100.0, s.intensity}};
      if (s.reference) peaks.push_back({300.0, 5.0, kPeakReference});
      data.push_back(RunScan(s.time, s.packet, peaks, 50.0, 1000.0, Event(s.polarity, 1)));
    }
    return OpenRun(dir, name, data);
  }

  // Writes the run and binds the trace (enabled) to its stream.
  void Bind(const std::vector<SpecScan>& scans) {
    file = Open(dir, L"run.rawdb", scans);
    ASSERT_NE(file, nullptr);
    trace.EnableTrace(1);
    ASSERT_NE(trace.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE)), nullptr);
  }

  TempDir dir;
  std::unique_ptr<CRawfile> file;
  CSpecData trace;
};

}  // namespace rawfixture
