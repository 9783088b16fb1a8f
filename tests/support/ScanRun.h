// Small mass-spectrometer runs written from a table of scans, for the tests
// of scan lists and averaging.
#pragma once

#include <memory>
#include <vector>

#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

namespace rawfixture {

// A scan at `time` of one segment [low, high] with the peaks, polarity +,
// MS order 1 unless an event is given.
RawScanData RunScan(double time, int packetType, std::vector<Peak> peaks, double low = 50.0,
                    double high = 1000.0, const CScanEvent& event = Event(POLARITY_POSITIVE, 1));

// Writes one MS controller with the scans (numbered from 1) into `dir` under
// `name` and opens it; null when writing or opening failed.
std::unique_ptr<CRawfile> OpenRun(const TempDir& dir, const wchar_t* name, const std::vector<RawScanData>& scans);

}  // namespace rawfixture
