/*
 * Walks the streams of a run and passes on the first refusal text that applies, with an empty
 * string meaning there is nothing to report.
 */
#include "host/RunDamage.h"

#include <vector>

#include "host/RunFilter.h"

namespace {

std::vector<CVirtualData*> Streams(CRawfile& run) {
  std::vector<VirtualDeviceType> types(static_cast<size_t>(run.NumberOfVirtualControllers()));
  run.EnumerateVirtualControllers(static_cast<int>(types.size()), types.data());
  std::vector<CVirtualData*> streams;
  std::vector<int> seen(static_cast<size_t>(STATUS_DEVICE) + 1, 0);
  for (VirtualDeviceType type : types) {
    // Counts streams per type, since numbers are looked up by index within a type: MS, PDA, MS
    // gives indexes 0, 0, 1.
    const int index = seen[static_cast<size_t>(type)]++;
    if (CVirtualData* stream = run.GetVirtualDataObject(type, run.ControllerIndexToNumber(type, index)))
      streams.push_back(stream);
  }
  return streams;
}

}  // namespace

std::string UndrawableReason(CRawfile& run) {
  const std::vector<CVirtualData*> streams = Streams(run);
  if (streams.empty()) return {};
  // One usable index is enough to draw; the scan stream may be the first stream again.
  CVirtualData* shown[] = {streams.front(), ScanStream(run)};
  for (CVirtualData* stream : shown)
    if (stream != nullptr && !stream->IsIndexRefused()) return {};
  return shown[0]->ReadError();
}

std::string RefusedPart(CRawfile& run) {
  if (!run.GetErrorText().IsEmpty()) return run.GetErrorText().ToUtf8();
  for (const CVirtualData* stream : Streams(run))
    if (!stream->ReadError().empty()) return stream->ReadError();
  return {};
}
