// The raw-file reader's thread contract: one CRawfile per thread. Two
// threads that each open their own CRawfile of one file read the same scans
// at the same time; ThreadSanitizer reports any data race between them (and
// the program fails), and every scan must match what one thread alone read.
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

namespace {

// Every scan's peaks in one list: scan number, position, intensity.
std::vector<double> ReadAll(const std::wstring& path) {
  std::vector<double> out;
  CRawfile file(path.c_str(), 0);
  if (file.IsError()) return out;
  const runheader& header = file.GetRunHeader();
  for (int round = 0; round < 5; ++round) {
    for (int s = header.firstScan; s <= header.lastScan && s > 0; ++s) {
      std::unique_ptr<CRawScan> scan(file.GetScan(s));
      if (!scan) continue;
      for (int g = 0; g < scan->GetNumSegments(); ++g) {
        const _vx_data_peak* peaks = scan->GetPeaks(g);
        for (int i = 0; i < scan->GetNumPeaks(g); ++i)
          out.insert(out.end(), {static_cast<double>(s), peaks[i].position, peaks[i].intensity});
      }
    }
    file.GetFilterList(header.firstScan, header.lastScan);
  }
  return out;
}

}  // namespace

int main() {
  rawfixture::TempDir dir;
  const std::wstring path = dir.File(L"run.rawdb");
  if (!rawfixture::WriteStandardRun(path)) {
    std::fprintf(stderr, "cannot write the run\n");
    return 1;
  }
  const std::vector<double> alone = ReadAll(path);
  if (alone.empty()) {
    std::fprintf(stderr, "the run reads no peaks\n");
    return 1;
  }
  std::vector<double> first, second;
  std::thread a([&] { first = ReadAll(path); });
  std::thread b([&] { second = ReadAll(path); });
  a.join();
  b.join();
  if (first != alone || second != alone) {
    std::fprintf(stderr, "a thread read other scans than one thread alone\n");
    return 1;
  }
  std::printf("two threads with a CRawfile each read %zu values alike\n", alone.size());
  return 0;
}
