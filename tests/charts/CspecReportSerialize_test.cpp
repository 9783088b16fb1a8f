#include <gtest/gtest.h>

#include <cstring>

#include "SpecPage.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"

namespace {

// The settings block as the layout writes it, byte by byte.
class BlockBytes {
public:
  BlockBytes() : m_bytes(256, 0) {}
  BlockBytes& I32(size_t offset, int32_t v) { return Put(offset, &v, 4); }
  BlockBytes& F64(size_t offset, double v) { return Put(offset, &v, 8); }
  BlockBytes& U8(size_t offset, uint8_t v) { return Put(offset, &v, 1); }
  const Bytes& Get() const { return m_bytes; }

private:
  BlockBytes& Put(size_t offset, const void* v, size_t n) {
    std::memcpy(m_bytes.data() + offset, v, n);
    return *this;
  }
  Bytes m_bytes;
};

// The default block: every value of the layout table.
BlockBytes DefaultBlock() {
  BlockBytes b;
  b.I32(0, 0).F64(8, 30.0).F64(16, 0.0).I32(24, 1).I32(28, 0xFFFFFF).I32(32, 1).I32(36, 1).I32(40, 0);
  b.I32(44, 0).I32(48, 1).F64(56, 2.0).I32(64, 0).F64(72, 0.0).I32(80, 0).I32(84, 0).I32(88, 0xFFFFFF);
  b.I32(92, 0x004000).I32(96, 0).I32(100, 0x800000).I32(104, 1).I32(108, 0).I32(112, 0).F64(120, 1.0e6);
  b.I32(128, 1).I32(132, 0).I32(136, 1).I32(140, 1).F64(144, 0.6).F64(152, 1.0).I32(160, 0x6E3296);
  b.I32(164, 0x1E78D2).I32(236, 0x00C0C0).I32(240, 0xA400A4).I32(244, 0x7F7F00).I32(248, 0x00005C);
  return b;
}

// What precedes the block: the graph-page class record and the page as a
// spectrum report holds it; before schema 1 a graph page of schema 0 without
// class records (rectangle, settings, the x, y and z names, the amplifiers
// and annotations as rectangle and empty flag, the markers).
Bytes PageBytes(bool classRecord) {
  return StoreToBytes([&](CArchive& ar) {
    SpecPage page;
    if (classRecord) {
      page.StoreBase(ar);
      return;
    }
    const RECT rect{0, 0, 0, 0};
    ar.Write(&rect, sizeof rect);
    const BYTE settings[256] = {};
    ar.Write(settings, sizeof settings);
    ar << CString(L"m/z") << CString(L"Relative Abundance") << CString(L"Scan");
    const BYTE empty = 1;
    ar.Write(&rect, sizeof rect);
    ar << empty;
    ar.Write(&rect, sizeof rect);
    ar << empty;
    CmarkerList markers;
    markers.Serialize(ar);
  });
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

Bytes Ints(std::initializer_list<int32_t> values) {
  Bytes b;
  for (int32_t v : values) {
    const auto* p = reinterpret_cast<const BYTE*>(&v);
    b.insert(b.end(), p, p + 4);
  }
  return b;
}

Bytes Doubles(std::initializer_list<double> values) {
  Bytes b;
  for (double v : values) {
    const auto* p = reinterpret_cast<const BYTE*>(&v);
    b.insert(b.end(), p, p + 8);
  }
  return b;
}

size_t Load(SpecPage& page, const Bytes& bytes, UINT schema) {
  return LoadFromBytes(bytes, [&](CArchive& ar) {
    ar.SetObjectSchema(schema);
    page.Serialize(ar);
  });
}

class SpecReportStoredForm : public RegistrySandbox {};

TEST_F(SpecReportStoredForm, SchemaSevenIsByteExact) {
  SpecPage page;
  page.SetElemCompLabelling(1, 3, 1, 0, 1, 2);
  page.SetDialogMassDeviationStyle(4);
  page.SetCalcLabelsFromCentroid(1);
  page.SetCentroidAlgorithm(3);
  page.SetMergeWidth(7.5);
  page.SetResAtFractionalHeight(25.0);
  page.SetCentNoiseFilterEnabled(1);
  page.SetCentFilterPoints(9);
  page.SetCentFilterRepeat(2);
  page.m_Spec.reserved52 = 77;  // reserved bytes go out as zeros
  page.m_Spec.reserved253[1] = 5;

  const Bytes expected = Concat({PageBytes(true), DefaultBlock().Get(), Ints({3, 1, 0, 1, 2, 1, 3}),
                                 Doubles({7.5, 25.0}), Ints({1, 9, 2, 4, 1})});
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { page.Serialize(ar); }), expected);
  EXPECT_EQ(RUNTIME_CLASS(CspecReport)->m_wSchema, static_cast<UINT>(VERSIONABLE_SCHEMA | 7));
}

TEST_F(SpecReportStoredForm, SchemaSevenLoadsBack) {
  SpecPage page;
  page.SetStyle(CspecReport::Stick);
  page.SetColors(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
  page.SetPerTraceColors(5, RGB(9, 9, 9), RGB(8, 8, 8));
  page.SetShowCharge(true);
  page.SetElemCompLabelling(1, 4, 0, 1, 0, 0);
  page.SetResAtFractionalHeight(12.0);
  page.SetXAxisName(L"mass");
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { page.Serialize(ar); });

  SpecPage loaded;
  EXPECT_EQ(Load(loaded, bytes, 7), 0u);
  EXPECT_EQ(std::memcmp(&loaded.GetSpecSettings(), &page.GetSpecSettings(), sizeof(CspecReport::SpecSettings)), 0);
  EXPECT_EQ(loaded.IsElemCompLabellingEnabled(), 1);
  EXPECT_EQ(loaded.GetShowNBestFormulae(), 4);
  EXPECT_EQ(loaded.GetShowRDBEquivalents(), 1);
  EXPECT_EQ(loaded.GetShowMassDeviationStyle(), 0);
  EXPECT_EQ(loaded.GetResAtFractionalHeight(), 12.0);
  EXPECT_EQ(loaded.GetXAxisName(), CString(L"mass"));
}

// An older page: its block holds non-default values everywhere a later
// schema resets or keeps them, and its tail what the schema carried.
Bytes OldPage(UINT schema) {
  BlockBytes block = DefaultBlock();
  block.I32(80, 2).I32(160, 0x111111).I32(164, 0x222222).I32(168, 0x333333).I32(200, 0x444444);
  block.U8(233, 1).I32(236, 0x555555).I32(92, 0x666666).I32(88, 0x777777);
  Bytes tail;
  if (schema >= 3) tail = Concat({tail, Ints({6, 1, 1, 1, 3})});
  if (schema == 4 || schema == 5) tail = Concat({tail, Ints({1, 0}), Doubles({9.0}), Ints({123, 456})});
  if (schema == 6) tail = Concat({tail, Ints({1, 0}), Doubles({9.0, 33.0}), Ints({1, 11, 4, 2})});
  return Concat({PageBytes(schema >= 1), block.Get(), tail});
}

TEST_F(SpecReportStoredForm, OlderSchemasLoadWithFixedValuesForWhatTheyLack) {
  struct Case {
    UINT schema;
    bool ownColours;       // reference / exception as stored (else the defaults)
    bool ownComposition;   // byte flags, per-trace and shade colours and composition as stored
    int centroidValues;    // 0 none, 3 three read (two more skipped), 7 all
  };
  const Case cases[] = {{0, false, false, 0}, {1, false, false, 0}, {2, true, false, 0}, {3, true, true, 0},
                        {4, true, true, 3},   {5, true, true, 3},   {6, true, true, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schema);
    SpecPage page;
    page.SetResAtFractionalHeight(70.0);  // what a schema lacks keeps the object's value
    page.SetCentFilterPoints(8);
    page.EnableElemCompLabelling(1);
    EXPECT_EQ(Load(page, OldPage(c.schema), c.schema), 0u);
    const CspecReport::SpecSettings& s = page.GetSpecSettings();
    EXPECT_EQ(s.style, CspecReport::Stick);
    EXPECT_EQ(s.centroidReference, c.ownColours ? 0x111111u : 0x6E3296u);
    EXPECT_EQ(s.centroidException, c.ownColours ? 0x222222u : 0x1E78D2u);
    EXPECT_EQ(s.traceCentroid[0], c.ownComposition ? 0x333333u : 0u);
    EXPECT_EQ(s.traceProfile[0], c.ownComposition ? 0x444444u : 0u);
    EXPECT_EQ(s.labelCharge, c.ownComposition ? 1 : 0);
    EXPECT_EQ(s.shade20, c.ownComposition ? 0x555555u : 0x00C0C0u);
    EXPECT_EQ(s.shade100, c.ownComposition ? 0x666666u : 0x004000u);
    EXPECT_EQ(s.shade0, c.ownComposition ? 0x777777u : 0xFFFFFFu);
    EXPECT_EQ(page.GetShowNBestFormulae(), c.ownComposition ? 6 : 1);
    EXPECT_EQ(page.GetShowTheoreticalMass(), c.ownComposition ? 1 : 0);
    EXPECT_EQ(page.GetShowMassDeviationStyle(), c.ownComposition ? 3 : 0);
    EXPECT_EQ(page.GetDialogMassDeviationStyle(), c.centroidValues == 7 ? 2 : (c.ownComposition ? 1 : 0));
    EXPECT_EQ(page.GetCalcLabelsFromCentroid(), c.centroidValues ? 1 : 0);
    EXPECT_EQ(page.GetCentroidAlgorithm(), c.centroidValues ? 0 : 2);
    EXPECT_EQ(page.GetMergeWidth(), c.centroidValues ? 9.0 : 5.0);
    EXPECT_EQ(page.GetResAtFractionalHeight(), c.centroidValues == 7 ? 33.0 : 70.0);
    EXPECT_EQ(page.GetCentFilterPoints(), c.centroidValues == 7 ? 11 : 8);
    EXPECT_EQ(page.GetCentNoiseFilterEnabled(), c.centroidValues == 7 ? 1 : 0);
    EXPECT_EQ(page.IsElemCompLabellingEnabled(), 1) << "only schema 7 carries the flag";
  }
}

TEST_F(SpecReportStoredForm, ALaterSchemaAndAShortArchiveAreRefused) {
  SpecPage page;
  EXPECT_EQ(CauseOf<CArchiveException>([&] { Load(page, OldPage(6), 8); }), CArchiveException::badSchema);
  Bytes cut = OldPage(6);
  cut.resize(cut.size() - 3);
  EXPECT_EQ(CauseOf<CArchiveException>([&] { Load(page, cut, 6); }), CArchiveException::endOfFile);
}

TEST_F(SpecReportStoredForm, CreatedByNameThroughTheArchive) {
  CspecReport page;
  page.SetMassOffset(3.0);  // not stored
  page.SetStyle(CspecReport::Shade);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &page; });
  CspecReport* loaded = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
  std::unique_ptr<CspecReport> owner(loaded);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetSpecSettings().style, CspecReport::Shade);
  EXPECT_EQ(loaded->GetMassOffset(), 0.0);
}

}  // namespace
