/*
 * Picks one scan stream and answers questions about it, so that filter parsing, best scan and
 * filter list agree on the stream. Each call looks the stream up anew and makes it current in the
 * run, a side effect callers should expect.
 */
#include "host/RunFilter.h"

#include "platform/rawfile/FilterText.h"

CVirtualData* ScanStream(CRawfile& run) {
  const int count = run.NumberOfVirtualControllers();
  if (count <= 0) return nullptr;
  std::vector<VirtualDeviceType> types(static_cast<size_t>(count));
  run.EnumerateVirtualControllers(count, types.data());
  VirtualDeviceType chosen = types.front();
  for (VirtualDeviceType type : types) {
    if (type == MS_DEVICE || type == PDA_DEVICE) {
      chosen = type;
      break;
    }
  }
  return run.SetVirtualDataObject(chosen, run.ControllerIndexToNumber(chosen, 0));
}

bool ReadScanFilter(CRawfile& run, const std::string& text, CFilter& filter) {
  const CVirtualData* stream = ScanStream(run);
  // Drops whatever the caller's filter held, even if the text then fails to parse.
  filter = CFilter();
  if (stream != nullptr) filter.FilterMassPrecision(stream->RunHeader().filterMassPrecision);
  return ParseFilterText(Utf8ToWide(text).c_str(), kMaxPrecursors, filter);
}

int BestScan(CRawfile& run, const CFilter& filter) {
  const CVirtualData* stream = ScanStream(run);
  if (stream == nullptr) return -1;
  // The index holds the run header's scans, from its first on.
  const int first = stream->RunHeader().firstScan;
  const int count = stream->NumScanIndexes();
  int best = -1;
  double highest = 0.0;
  // With first scan 1 and a count of 3 this visits 1, 2 and 3.
  for (int scan = first; scan - first < count; ++scan) {
    const _vx_scan_index* index = stream->GetScanIndex(scan);
    if (index == nullptr || !stream->ScanPasses(scan, &filter)) continue;
    // The first passing scan is taken even at intensity 0; after that only a greater one replaces
    // it, so 5, 9, 9 picks the second.
    if (best < 0 || index->basePeakIntensity > highest) {
      best = scan;
      highest = index->basePeakIntensity;
    }
  }
  return best;
}

std::vector<std::string> FilterTexts(CRawfile& run) {
  std::vector<std::string> texts;
  const CVirtualData* stream = ScanStream(run);
  if (stream == nullptr) return texts;
  const runheader& header = stream->RunHeader();
  // A filter that passes all scans is left out, so the list can be empty although the stream has
  // scans.
  for (const CFilter& filter : stream->GetFilterList(header.firstScan, header.lastScan))
    if (!filter.AllScansPass()) texts.push_back(filter.GetFilterString().ToUtf8());
  return texts;
}
