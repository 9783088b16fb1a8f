/*
 * Checks the form in which a store is written to and read from a CArchive. The eight slots come
 * first, each as a point count, a mass range and its points, followed by the data of the current
 * slot's processing object. The bytes compared or fed in are partly composed by hand with Put and
 * partly taken from a real store. Loading depends on the class record read beforehand: with it,
 * the object's data is preceded by a record of its class; without it, the data follows the slots
 * directly. Damaged input ends in a CArchiveException.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <limits>

#include "data/CspecProcessed.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/TestProcessing.h"

// A second host class, to be found in place of the one that was stored.
class OtherProcessing : public CExternalProcessingBase {
  DECLARE_SERIAL(OtherProcessing)

public:
  void Serialize(CArchive&) override {}
  int ProcessData(CRawScan*) override { return 1; }
};
IMPLEMENT_SERIAL(OtherProcessing, CExternalProcessingBase, 1)

namespace {

// Appends the value's bytes as they lie in memory. Counts and literals name int32_t at the call,
// so that the width is four bytes whatever type would be deduced.
template <class T>
void Put(Bytes& bytes, T value) {
  const auto* p = reinterpret_cast<const BYTE*>(&value);
  bytes.insert(bytes.end(), p, p + sizeof value);
}

// An empty slot takes 20 bytes: a count of 0 and two zero doubles for the range, so seven of them
// make 140.
void PutEmptySlots(Bytes& bytes, int count) {
  for (int i = 0; i < count; ++i) {
    Put<int32_t>(bytes, 0);
    Put(bytes, 0.0);
    Put(bytes, 0.0);
  }
}

_vx_data_peak Point(double intensity, double position, float basePeak, int32_t scanNumber,
                    BYTE flags) {
  _vx_data_peak p{};
  p.intensity = intensity;
  p.position = position;
  p.basePeak = basePeak;
  p.scanNumber = scanNumber;
  p.flags = flags;
  return p;
}

// The stored form of eight slots of which slot 0 holds `points` (as given,
// unsorted) over low .. high and the others nothing.
Bytes StoredSlot0(std::initializer_list<_vx_data_peak> points, double low = 50.0, double high = 2000.0) {
  Bytes bytes;
  Put<int32_t>(bytes, static_cast<int32_t>(points.size()));
  Put(bytes, low);
  Put(bytes, high);
  // Written field by field, without the padding of the struct: 8 + 8 + 4 + 4 bytes and three flag
  // bytes make 27 for each point. The flag bytes are 0 whatever p.flags says.
  for (const _vx_data_peak& p : points) {
    Put(bytes, p.intensity);
    Put(bytes, p.position);
    Put(bytes, p.basePeak);
    Put(bytes, p.scanNumber);
    for (int i = 0; i < 3; ++i) bytes.push_back(0);
  }
  PutEmptySlots(bytes, 7);
  return bytes;
}

// A store whose slots hold nothing but slot 0's single point.
void KeepOnlySlot0(CspecProcessed& store, const _vx_data_peak& point) {
  auto* scan = new CRawScan();
  scan->SetReadings(&point, 1, 0);
  scan->SetSegmentMassRange(50.0, 2000.0, 0);
  store.SetDataArray(scan, 0);
  // A new store has a placeholder scan of 100 points in each slot, so the other slots must be
  // emptied explicitly.
  for (int slot = 1; slot < CspecProcessed::kSlots; ++slot) store.SetDataArray(nullptr, slot);
}

TEST(CspecProcessedSerialize, StoredFormIsByteExact) {
  CspecProcessed store;
  KeepOnlySlot0(store,
                Point(2.5, 123.0, 1.5f, 40000, kPeakSaturated | kPeakMerged | kPeakException));
  Bytes expected;
  Put<int32_t>(expected, 1);
  Put(expected, 50.0);
  Put(expected, 2000.0);
  Put(expected, 2.5);
  Put(expected, 123.0);
  Put(expected, 1.5f);
  Put<int32_t>(expected, 40000);
  // One byte for each stored flag, 0xFF when set. The point has three flags but only two bytes are
  // set, because a flag outside the three stored ones leaves no trace.
  for (BYTE b : {0xFF, 0x00, 0xFF}) expected.push_back(b);
  PutEmptySlots(expected, 7);
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { store.Serialize(ar); }), expected);
}

TEST(CspecProcessedSerialize, RoundTripThroughTheClassRecord) {
  CspecProcessed stored;
  TestProcessing p;
  p.setting = 42;
  for (int slot = 0; slot < CspecProcessed::kSlots; ++slot) {
    // Values vary with the slot so that mixed-up slots would be noticed. Positions must ascend,
    // since loading refuses them otherwise: at slot 7 they are 307 and 400, inside the range of
    // 300 to 507.
    const _vx_data_peak points[] = {
        Point(10.0 * slot, 300.0 + slot, 0.25f, 70000 + slot, kPeakFragmented | kPeakReference),
        Point(1.0, 400.0, -1.0f, -5, 0x07)};
    auto* scan = new CRawScan(2, nullptr);  // a second segment is not stored
    scan->SetReadings(points, 2, 0);
    scan->SetSegmentMassRange(300.0, 500.0 + slot, 0);
    stored.SetDataArray(scan, slot);
  }
  // The object's data belongs to the current slot, not to a slot number: it is stored from slot 4
  // here and read into the object in slot 2 of the other store.
  stored.SetProcessingFunctionClassPointer(&p, 4);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) {
    // Written by the caller, not by Serialize, and therefore read by the same call before loading,
    // or the bytes would be out of step.
    ar.SerializeClass(RUNTIME_CLASS(CspecProcessed));
    stored.Serialize(ar);
  });

  CspecProcessed loaded;
  TestProcessing q;
  loaded.SetProcessingFunctionClassPointer(&q, 2);
  EXPECT_EQ(LoadFromBytes(bytes,
                          [&](CArchive& ar) {
                            ar.SerializeClass(RUNTIME_CLASS(CspecProcessed));
                            loaded.Serialize(ar);
                          }),
            0u);
  EXPECT_EQ(q.setting, 42);
  EXPECT_EQ(q.calls, (std::vector<std::string>{"Serialize"}));
  for (int slot = 0; slot < CspecProcessed::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_EQ(loaded.GetNumSegments(slot), 1);
    ASSERT_EQ(loaded.GetNumDataPoints(0, slot), 2);
    const _vx_data_peak* a = loaded.GetProcessedData(0, slot);
    const _vx_data_peak* b = stored.GetProcessedData(0, slot);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(a[i].intensity, b[i].intensity);
      EXPECT_EQ(a[i].position, b[i].position);
      EXPECT_EQ(a[i].basePeak, b[i].basePeak);
      EXPECT_EQ(a[i].scanNumber, b[i].scanNumber);  // above 32767 and negative alike
      EXPECT_EQ(a[i].flags, b[i].flags & 0x07);     // other flag bits are not stored
    }
    double low = 0.0;
    double high = 0.0;
    loaded.GetProcessedScan(slot)->GetSegmentMassRange(low, high, 0);
    EXPECT_EQ(high, 500.0 + slot);
  }
  // Texts, flags, objects and the current slot are not part of the form.
  EXPECT_TRUE(loaded.GetResultString(0).IsEmpty());
  EXPECT_EQ(loaded.ProcessingEnabled(0), 0);
  EXPECT_EQ(loaded.GetProcessingFunctionClassPointer(), &q);
}

TEST(CspecProcessedSerialize, EmptySlotsAndLoadingAsAnObject) {
  CspecProcessed stored;
  KeepOnlySlot0(stored, Point(1.0, 2.0, 0.0f, 3, 0));
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar.WriteObject(&stored); });
  CspecProcessed* loaded = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetNumDataPoints(0, 0), 1);
  // A slot stored without scan comes back as one empty segment.
  EXPECT_EQ(loaded->GetNumSegments(5), 1);
  EXPECT_EQ(loaded->GetNumDataPoints(0, 5), 0);
  delete loaded;
}

TEST(CspecProcessedSerialize, OldSchemaHasNoClassRecordBeforeTheObject) {
  CspecProcessed store;
  Bytes bytes;
  PutEmptySlots(bytes, 8);
  Put<int32_t>(bytes, 17);  // the object's setting follows the slots directly
  // -1 leaves the archive's schema untouched and 0 sets it; both have to be read as the old form.
  for (int schema : {-1, 0}) {
    SCOPED_TRACE(schema);
    TestProcessing p;
    store.SetProcessingFunctionClassPointer(&p, 0);
    EXPECT_EQ(LoadFromBytes(bytes,
                            [&](CArchive& ar) {
                              if (schema >= 0) ar.SetObjectSchema(static_cast<UINT>(schema));
                              store.Serialize(ar);
                            }),
              0u);
    EXPECT_EQ(p.setting, 17);
    // The store outlives p, so the slot must let go of it before the pass ends.
    store.SetProcessingFunctionClassPointer(nullptr, 0);
  }
}

TEST(CspecProcessedSerialize, DamagedFormsAreRefused) {
  CspecProcessed source;
  TestProcessing p;
  source.SetProcessingFunctionClassPointer(&p, 0);
  source.SetDataArray(new CRawScan(1, nullptr), 0);  // no points
  const Bytes good = StoreToBytes([&](CArchive& ar) {
    ar.SerializeClass(RUNTIME_CLASS(CspecProcessed));
    source.Serialize(ar);
  });
  // Slots 1 to 7 keep their placeholders, each 20 + 100 * 27 = 2720 bytes, so half of the data
  // ends within the slots, before the object.
  const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  // Values the raw-file reader refuses in a scan.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Checking for ascending order alone would let some of these through: minus infinity at the
  // front is in order, and an ordering comparison with NaN is false.
  const Bytes nanPosition = StoredSlot0({Point(1.0, 100.0, 0, 1, 0), Point(2.0, nan, 0, 1, 0)});
  const Bytes infinitePosition = StoredSlot0({Point(1.0, 100.0, 0, 1, 0), Point(2.0, inf, 0, 1, 0)});
  const Bytes minusInfinitePosition = StoredSlot0({Point(1.0, -inf, 0, 1, 0)});
  const Bytes unordered = StoredSlot0({Point(1.0, 200.0, 0, 1, 0), Point(2.0, 100.0, 0, 1, 0)});
  const Bytes nanIntensity = StoredSlot0({Point(nan, 100.0, 0, 1, 0)});
  const Bytes infiniteIntensity = StoredSlot0({Point(-inf, 100.0, 0, 1, 0)});
  const Bytes infiniteRange = StoredSlot0({Point(1.0, 100.0, 0, 1, 0)}, 50.0, inf);
  const Bytes nanRange = StoredSlot0({}, nan, 2000.0);
  Bytes hugeCount;
  Bytes negativeCount;
  // The greatest int32_t claims 2147483647 points, some 58 GB at 27 bytes each, while the 64 zero
  // bytes added below hold only two.
  Put<int32_t>(hugeCount, 0x7FFFFFFF);
  Put<int32_t>(negativeCount, -1);
  for (Bytes* b : {&hugeCount, &negativeCount}) {
    Put(*b, 0.0);
    Put(*b, 0.0);
    b->resize(b->size() + 64);
  }
  struct Case {
    const char* name;
    const Bytes* bytes;
    // Forms made by a store start with a class record here; those composed by hand have none and
    // are read as the old form.
    bool withClassRecord;
    bool otherObject;
    int cause;
  };
  const Case cases[] = {
      {"truncated", &truncated, true, false, CArchiveException::endOfFile},
      {"count beyond the data", &hugeCount, false, false, CArchiveException::endOfFile},
      {"negative count", &negativeCount, false, false, CArchiveException::endOfFile},
      {"another host class", &good, true, true, CArchiveException::badClass},
      {"a position that is not a number", &nanPosition, false, false, CArchiveException::genericException},
      {"an infinite position", &infinitePosition, false, false, CArchiveException::genericException},
      {"a position of minus infinity", &minusInfinitePosition, false, false, CArchiveException::genericException},
      {"positions out of order", &unordered, false, false, CArchiveException::genericException},
      {"an intensity that is not a number", &nanIntensity, false, false, CArchiveException::genericException},
      {"an infinite intensity", &infiniteIntensity, false, false, CArchiveException::genericException},
      {"an infinite mass range", &infiniteRange, false, false, CArchiveException::genericException},
      {"a mass range that is not a number", &nanRange, false, false, CArchiveException::genericException},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CspecProcessed store;
    TestProcessing same;
    OtherProcessing other;
    store.SetProcessingFunctionClassPointer(
        c.otherObject ? static_cast<CExternalProcessingBase*>(&other) : &same, 0);
    EXPECT_EQ(CauseOf<CArchiveException>([&] {
                LoadFromBytes(*c.bytes, [&](CArchive& ar) {
                  if (c.withClassRecord) ar.SerializeClass(RUNTIME_CLASS(CspecProcessed));
                  store.Serialize(ar);
                });
              }),
              c.cause);
    // A count of 100 is still the placeholder's. The complete form is left out: it fails only at
    // the object's class, when the slots have been read.
    if (c.bytes != &good) {
      // Slots are replaced only once all eight were read.
      EXPECT_EQ(store.GetNumDataPoints(0, 0), 100);
    }
  }
}

}  // namespace
