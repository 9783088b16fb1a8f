// The store's stored form: for each slot the points of segment 0 of its
// scan, then the current slot's processing object.
//   per slot: i32 n, f64 low, f64 high, n x (f64 intensity, f64 position,
//             f32 base peak, i32 scan number, 3 x BYTE flag 0x01/0x02/0x04
//             as 0x00 or 0xFF)
//   then, with an object in the current slot: its class record (not in
//   schema 0) and its own settings.
// Loading checks the points as the raw-file reader checks a scan's: a mass
// range, position or intensity that is not finite, or a position below the
// one before it, means the record is damaged.
#include "data/CspecProcessed.h"

#include <cmath>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/StoredValues.h"

namespace {

constexpr BYTE kStoredFlagBits[] = {kPeakSaturated, kPeakFragmented, kPeakMerged};
constexpr ULONGLONG kStoredPointBytes = 8 + 8 + 4 + 4 + sizeof kStoredFlagBits;

struct StoredSegment {
  double low = 0.0;
  double high = 0.0;
  std::vector<_vx_data_peak> points;
};

void StoreSegment(CArchive& ar, const CRawScan* scan) {
  const int count = scan ? scan->GetNumPeaks(0) : 0;
  double low = 0.0;
  double high = 0.0;
  if (scan) scan->GetSegmentMassRange(low, high, 0);
  ar << count << low << high;
  const _vx_data_peak* points = count > 0 ? scan->GetPeaks(0) : nullptr;
  for (int i = 0; i < count; ++i) {
    const _vx_data_peak& p = points[i];
    ar << p.intensity << p.position << p.basePeak << p.scanNumber;
    for (BYTE bit : kStoredFlagBits) ar << BYTE{(p.flags & bit) ? BYTE{0xFF} : BYTE{0x00}};
  }
}

StoredSegment LoadSegment(CArchive& ar) {
  int32_t count = 0;
  StoredSegment segment;
  ar >> count >> segment.low >> segment.high;
  if (!std::isfinite(segment.low) || !std::isfinite(segment.high)) AfxThrowDamagedRecord(ar);
  // A count the archive cannot hold (negative ones included) is damage.
  ar.CheckAvailable(static_cast<ULONGLONG>(static_cast<uint32_t>(count)) * kStoredPointBytes);
  segment.points.resize(static_cast<size_t>(count));
  double previous = -INFINITY;
  for (_vx_data_peak& p : segment.points) {
    p = _vx_data_peak{};
    ar >> p.intensity >> p.position >> p.basePeak >> p.scanNumber;
    if (!std::isfinite(p.intensity) || !std::isfinite(p.position) || p.position < previous)
      AfxThrowDamagedRecord(ar);
    previous = p.position;
    for (BYTE bit : kStoredFlagBits) {
      BYTE set = 0;
      ar >> set;
      if (set) p.flags |= bit;
    }
  }
  return segment;
}

}  // namespace

void CspecProcessed::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (const Slot& s : m_slots) StoreSegment(ar, s.scan.get());
    SerializeProcessingObject(ar, 1);
    return;
  }
  // No schema read (the form without this class's record) is schema 0.
  const int schema = static_cast<int>(ar.GetObjectSchema());
  std::vector<StoredSegment> loaded;
  loaded.reserve(kSlots);
  for (int i = 0; i < kSlots; ++i) loaded.push_back(LoadSegment(ar));
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = m_slots[static_cast<size_t>(i)];
    const StoredSegment& from = loaded[static_cast<size_t>(i)];
    if (!s.scan) s.scan = std::make_unique<CRawScan>();
    s.scan->SetNumSegments(1);
    s.scan->SetReadings(from.points.data(), static_cast<int>(from.points.size()), 0);
    s.scan->SetSegmentMassRange(from.low, from.high, 0);
  }
  SerializeProcessingObject(ar, schema);
}

void CspecProcessed::SerializeProcessingObject(CArchive& ar, int schema) {
  CExternalProcessingBase* object = CurrentObject();
  if (!object) return;
  if (ar.IsStoring()) {
    ar.WriteClass(object->GetRuntimeClass());
  } else if (schema >= 1) {
    // The settings that follow are those of the stored class: another
    // object must not read them.
    const CRuntimeClass* stored = ar.ReadClass(RUNTIME_CLASS(CExternalProcessingBase));
    if (stored != object->GetRuntimeClass()) {
      AfxThrowArchiveException(CArchiveException::badClass, ar.GetArchiveName());
    }
  }
  object->Serialize(ar);
}
