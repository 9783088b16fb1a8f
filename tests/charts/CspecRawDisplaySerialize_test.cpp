// The raw spectrum display's stored forms: the display's record (spectrum
// display part, then eight traces) and the host's layout without traces;
// and the spectrum display's refusal to serve a class without a form.
#include "charts/CspecRawDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/StandardRunTest.h"
#include "support/TestProcessing.h"

// A spectrum display that brings no stored form of its own.
class FormlessSpecDisplay : public CspecDisplay {
  DECLARE_SERIAL(FormlessSpecDisplay)
};
IMPLEMENT_SERIAL(FormlessSpecDisplay, CspecDisplay, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr LONG kSentinel = 0x5EED1234;

// Where the bytes of `text` (as one byte per character) first occur at or
// after `from`; npos when they do not.
size_t Find(const Bytes& bytes, const std::string& text, size_t from = 0) {
  const auto at = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), text.begin(), text.end());
  return at == bytes.end() ? std::string::npos : static_cast<size_t>(at - bytes.begin());
}

class RawSpecSerialize : public rawfixture::StandardRunTest {
protected:
  // Traces 0, 2 and 5 with their own ranges, filter and background; the
  // display's settings each their own value.
  void Mark(CspecRawDisplay& d) {
    d.EnableTrace(2, 1);
    d.EnableTrace(5, 1);
    d.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), -1, 1);
    d[0]->SetScanRange(6, 7, 0, 0);
    d[2]->SetScanRange(8, 11, 0, 0);
    d[5]->SetTimeRange(1.5, 1.7, 0, 0);
    const CFilter filter = rawfixture::ParseFilter(L"+ c Full ms");
    d[2]->SetFilter(&filter);
    d[2]->SubtractReg(2, 1.2, 1.3);
    d.SetMassRange(150.0, 450.0);
    d.SetAveragingUsage(1);
    d.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
    d.SetNumSmoothingPoints(9);
    d.SetRefineUsage(1, 4, 7.5);
    d.MassTolerance(12.5);
    d.MassPrecision(3);
    d.IncludeReference(1);
  }
};

TEST_F(RawSpecSerialize, TracesRangesAndSettingsComeBackAndNothingIsLeftUnread) {
  CspecRawDisplay d;
  Mark(d);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) {
    d.Serialize(ar);
    ar << kSentinel;
  });

  CspecRawDisplay loaded;
  LONG sentinel = 0;
  EXPECT_EQ(LoadFromBytes(bytes,
                          [&](CArchive& ar) {
                            ar.SetObjectSchema(1);
                            loaded.Serialize(ar);
                            ar >> sentinel;
                          }),
            0u);
  EXPECT_EQ(sentinel, kSentinel);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(loaded.IsTraceEnabled(i), i == 0 || i == 2 || i == 5 ? 1 : 0) << i;
  int first = 0, last = 0;
  loaded[2]->GetScanRange(first, last);
  EXPECT_EQ(first, 8);
  EXPECT_EQ(last, 11);
  loaded.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), -1, 1);
  EXPECT_EQ(loaded[2]->GetFilter(), rawfixture::ParseFilter(L"+ c Full ms"));
  CrawDisplay::SubtractSettings s;
  loaded[2]->GetSubtractSettings(&s);
  EXPECT_EQ(s.useRegion2, 1);
  EXPECT_DOUBLE_EQ(s.region2Start, 1.2);
  double low = 0.0, high = 0.0;
  loaded.GetMassRange(&low, &high);
  EXPECT_DOUBLE_EQ(low, 150.0);
  EXPECT_DOUBLE_EQ(high, 450.0);
  EXPECT_EQ(loaded.GetSmoothingType(), SMOOTHING_GAUSSIAN);
  EXPECT_EQ(loaded.GetSmoothingPoints(), 9);
  EXPECT_EQ(loaded.GetRefNoise(), 4);
  EXPECT_DOUBLE_EQ(loaded.GetRefWin(), 7.5);
  EXPECT_DOUBLE_EQ(loaded.MassTolerance(), 12.5);
  EXPECT_EQ(loaded.MassPrecision(), 3);
  EXPECT_EQ(loaded.IncludeReference(), 1);
}

TEST_F(RawSpecSerialize, TheRecordsComeInOrder) {
  CspecRawDisplay d;
  Mark(d);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { d.Serialize(ar); });
  // The spectrum display's class record opens the record: new-class tag,
  // schema 4, name length 12, name.
  const Bytes head = {0xFF, 0xFF, 0x04, 0x00, 0x0C, 0x00, 'C', 's', 'p', 'e', 'c', 'D', 'i', 's', 'p', 'l', 'a', 'y'};
  ASSERT_GE(bytes.size(), head.size());
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
  // Then the report part, and after the spectrum display part the first
  // trace's record; the seven others refer back to it.
  const size_t report = Find(bytes, "CspecReport");
  const size_t trace = Find(bytes, "CSpecData");
  ASSERT_NE(report, std::string::npos);
  ASSERT_NE(trace, std::string::npos);
  EXPECT_LT(report, trace);
  const Bytes traceHead = {0xFF, 0xFF, 0x04, 0x00, 0x09, 0x00};
  EXPECT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(trace - 6), bytes.begin() + static_cast<std::ptrdiff_t>(trace)),
            traceHead);
  EXPECT_EQ(Find(bytes, "CSpecData", trace + 1), std::string::npos);

  // What follows the spectrum display part is exactly the eight traces.
  const Bytes part = StoreToBytes([&](CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CspecDisplay));
    d.SerializeSpecDisplayPart(ar);
  });
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(part.size())), part);
  EXPECT_EQ(part.size(), trace - 6);
}

TEST_F(RawSpecSerialize, LoadingMovesTheHighlightToAnEnabledTrace) {
  CspecRawDisplay d;
  d.EnableTrace(3, 1);
  d.EnableTrace(0, 0);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { d.Serialize(ar); });
  CspecRawDisplay loaded;
  ASSERT_EQ(loaded.GetHighLight(), 0);
  EXPECT_EQ(LoadFromBytes(bytes,
                          [&](CArchive& ar) {
                            ar.SetObjectSchema(1);
                            loaded.Serialize(ar);
                          }),
            0u);
  EXPECT_EQ(loaded.GetHighLight(), 3);
}

TEST_F(RawSpecSerialize, ANewerSchemaIsRefused) {
  CspecRawDisplay d;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { d.Serialize(ar); });
  CspecRawDisplay loaded;
  EXPECT_EQ(CauseOf<CArchiveException>([&] {
              LoadFromBytes(bytes, [&](CArchive& ar) {
                ar.SetObjectSchema(2);
                loaded.Serialize(ar);
              });
            }),
            CArchiveException::badSchema);
}

TEST_F(RawSpecSerialize, TheHostsLayoutHoldsTheStoreOnlyWithAProcessingObject) {
  CspecRawDisplay d;
  Mark(d);
  const Bytes plain = StoreToBytes([&](CArchive& ar) { d.SerializeTessera(ar); });
  const Bytes part = StoreToBytes([&](CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CspecDisplay));
    d.SerializeSpecDisplayPart(ar);
  });
  EXPECT_EQ(plain, part);

  TestProcessing processing;
  processing.setting = 77;
  d.SetProcessingFunctionClassPointer(&processing, 0);
  const Bytes withStore = StoreToBytes([&](CArchive& ar) {
    d.SerializeTessera(ar);
    ar << kSentinel;
  });
  EXPECT_NE(Find(withStore, "CspecProcessed", part.size()), std::string::npos);
  CspecRawDisplay loaded;
  TestProcessing target;
  loaded.SetProcessingFunctionClassPointer(&target, 0);
  LONG sentinel = 0;
  EXPECT_EQ(LoadFromBytes(withStore,
                          [&](CArchive& ar) {
                            ar.SetObjectSchema(1);
                            loaded.SerializeTessera(ar);
                            ar >> sentinel;
                          }),
            0u);
  EXPECT_EQ(sentinel, kSentinel);
  EXPECT_EQ(loaded.GetSmoothingPoints(), 9);
}

// A derived display without a stored form of its own would write the
// spectrum display's record under its own class record: refused, loudly.
TEST_F(RawSpecSerialize, TheSpectrumDisplayRefusesAClassWithoutAFormOfItsOwn) {
  FormlessSpecDisplay formless;
  EXPECT_EQ(CauseOf<CArchiveException>([&] { StoreToBytes([&](CArchive& ar) { ar.WriteObject(&formless); }); }),
            CArchiveException::badClass);
  CspecDisplay plain;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar.WriteObject(&plain); });
  EXPECT_FALSE(bytes.empty());
}

}  // namespace
