/*
 * Builds one-segment scans and round-trips a list of them through a raw file on disk, giving tests
 * a reader instead of the in-memory data.
 */
#include "support/ScanRun.h"

namespace rawfixture {

RawScanData RunScan(double time, int packetType, std::vector<Peak> peaks, double low, double high,
                    const CScanEvent& event) {
  return Scan(time, packetType, {Segment(std::move(peaks), low, high)}, event);
}

std::unique_ptr<CRawfile> OpenRun(const TempDir& dir, const wchar_t* name, const std::vector<RawScanData>& scans) {
  const std::wstring path = dir.File(name);
  {
    // The inner block destroys the writer before the same path is opened for reading.
    CRawfileWriter writer(path.c_str());
    const int ms = writer.AddController(MS_DEVICE, RawControllerSettings());
    for (const RawScanData& scan : scans)
      if (!writer.AddScan(ms, scan)) return nullptr;
    if (!writer.Close()) return nullptr;
  }
  auto file = std::make_unique<CRawfile>(path.c_str(), 0);
  if (file->IsError()) return nullptr;
  return file;
}

}  // namespace rawfixture
