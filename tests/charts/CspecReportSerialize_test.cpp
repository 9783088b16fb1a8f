/*
 * Checks the binary form in which a spectrum report is stored, byte by byte and for each schema
 * from 0 to 7. The stored form is the base page, then a settings block of 256 bytes, then a tail
 * whose length depends on the schema. Helpers build these parts by hand and join them; the tests
 * compare them with what Serialize writes, or feed them to Load and read the page through its
 * getters. Building the bytes independently matters, because a mistake made alike in writing and
 * reading would pass a plain round trip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "SpecPage.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"
#include "support/StoredFields.h"

namespace {

// The settings block as the layout writes it, byte by byte.
class BlockBytes {
public:
  // The block starts as zeros, so an offset that no call fills, a reserved one included, is
  // expected to be stored as zero.
  BlockBytes() : m_bytes(256, 0) {}
  BlockBytes& I32(size_t offset, int32_t v) { return Put(offset, &v, 4); }
  BlockBytes& F64(size_t offset, double v) { return Put(offset, &v, 8); }
  BlockBytes& U8(size_t offset, uint8_t v) { return Put(offset, &v, 1); }
  const Bytes& Get() const { return m_bytes; }

private:
  // Copies the value in the machine's own byte order; memcpy also allows offsets that are not
  // aligned. The caller must keep offset + n within the 256 bytes.
  BlockBytes& Put(size_t offset, const void* v, size_t n) {
    std::memcpy(m_bytes.data() + offset, v, n);
    return *this;
  }
  Bytes m_bytes;
};

// The default block: every value of the layout table.
BlockBytes DefaultBlock() {
  BlockBytes b;
  // Doubles lie on multiples of 8, so the integers at 0, 48, 64 and 112 are each followed by four
  // reserved bytes, at 4, 52, 68 and 116. Those stay zero here, as do the per-trace colours from
  // 168 to 231 and the byte flags from 232 on.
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
  // With a class record the page's own StoreBase writes the base part, so tests using it pin down
  // only what the report adds behind it. The older form is written out by hand, and its order of
  // writes is the order in which Serialize has to read.
  return StoreToBytes([&](CArchive& ar) {
    SpecPage page;
    if (classRecord) {
      page.StoreBase(ar);
      return;
    }
    const RECT rect{0, 0, 0, 0};
    ar.Write(&rect, sizeof rect);
    // These 256 bytes are the graph page's settings and not the spectrum block, which has the same
    // size and follows later.
    const BYTE settings[256] = {};
    ar.Write(settings, sizeof settings);
    ar << CString(L"m/z") << CString(L"Relative Abundance") << CString(L"Scan");
    // The flag is a BYTE, so it takes one byte in the archive; an int would shift everything
    // behind it by three.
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

// Appends the raw four bytes of each value with no padding, as the tail is stored.
Bytes Ints(std::initializer_list<int32_t> values) {
  Bytes b;
  for (int32_t v : values) {
    const auto* p = reinterpret_cast<const BYTE*>(&v);
    b.insert(b.end(), p, p + 4);
  }
  return b;
}

// Eight raw bytes for each value, again without padding. Behind seven integers the first double
// therefore begins at 256 + 28 = 284, which is not a multiple of 8.
Bytes Doubles(std::initializer_list<double> values) {
  Bytes b;
  for (double v : values) {
    const auto* p = reinterpret_cast<const BYTE*>(&v);
    b.insert(b.end(), p, p + 8);
  }
  return b;
}

// Serialize is called directly and not through the archive's >> operator, which would take the
// schema from the class record. The schema must therefore be set by hand first, and that is also
// how one helper can load each older form.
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

  // The first group is three best formulae, theoretical mass 1, RDBE 0, mass deviation 1, its
  // style 2, labels from centroids 1 and algorithm 3. The last group is noise filter 1, 9 points,
  // 2 repeats, dialog style 4 and the composition flag 1, which comes last although it is the
  // first argument of SetElemCompLabelling.
  const Bytes expected = Concat({PageBytes(true), DefaultBlock().Get(), Ints({3, 1, 0, 1, 2, 1, 3}),
                                 Doubles({7.5, 25.0}), Ints({1, 9, 2, 4, 1})});
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { page.Serialize(ar); }), expected);
  // The versionable flag lets an object with another schema number reach Serialize, where the
  // older layouts are handled; without it the archive would refuse the mismatch itself.
  EXPECT_EQ(RUNTIME_CLASS(CspecReport)->m_wSchema, static_cast<UINT>(VERSIONABLE_SCHEMA | 7));
}

// Every field of the block and the tail its own value, at its offset from
// the start of the block (256 bytes, then the tail at 256).
const StoredFields kDistinct = {
    {0, 4, 11},          StoredField::Real(8, 31.5), StoredField::Real(16, 12.25), {24, 4, 13},
    {28, 4, 0x0A0B0C},   {32, 4, 14},          {36, 4, 15},          {40, 4, 16},
    {44, 4, 17},         {48, 4, 18},          StoredField::Real(56, 3.75), {64, 4, 19},
    StoredField::Real(72, 4.5), {80, 4, 20},   {84, 4, 0x010203},    {88, 4, 0x020304},
    {92, 4, 0x030405},   {96, 4, 0x040506},    {100, 4, 0x050607},   {104, 4, 21},
    {108, 4, 22},        {112, 4, 23},         StoredField::Real(120, 2.5e5), {128, 4, 24},
    {132, 4, 25},        {136, 4, 26},         {140, 4, 27},         StoredField::Real(144, 0.875),
    StoredField::Real(152, 1.625), {160, 4, 0x060708}, {164, 4, 0x070809},
    {168, 4, 0x100001},  {172, 4, 0x100002},   {176, 4, 0x100003},   {180, 4, 0x100004},
    {184, 4, 0x100005},  {188, 4, 0x100006},   {192, 4, 0x100007},   {196, 4, 0x100008},
    {200, 4, 0x200001},  {204, 4, 0x200002},   {208, 4, 0x200003},   {212, 4, 0x200004},
    {216, 4, 0x200005},  {220, 4, 0x200006},   {224, 4, 0x200007},   {228, 4, 0x200008},
    {232, 1, 28},        {233, 1, 29},         {234, 1, 30},         {235, 1, 31},
    {236, 4, 0x08090A},  {240, 4, 0x090A0B},   {244, 4, 0x0A0B0D},   {248, 4, 0x0B0C0E},
    {252, 1, 32},
    // the tail: best formulae, theoretical mass, RDBE, mass deviation and
    // its style, labels from centroids, algorithm, merge width, resolution,
    // noise filter, its points and repeats, dialog style, composition labels
    {256, 4, 33},        {260, 4, 34},         {264, 4, 35},         {268, 4, 36},
    {272, 4, 37},        {276, 4, 38},         {280, 4, 39},         StoredField::Real(284, 7.5),
    StoredField::Real(292, 25.25), {300, 4, 40}, {304, 4, 41},       {308, 4, 42},
    {312, 4, 43},        {316, 4, 44},
};
// 256 bytes of block and 64 of tail: the last field starts at 316 and takes 4 bytes. A field added
// to the table above has to raise this size.
constexpr size_t kDistinctSize = 320;

// Has to agree with kDistinct value for value, so a change in one needs the same change in the
// other. The block is filled through m_Spec, while the tail values lie outside it and go through
// their setters.
void SetDistinct(SpecPage& page) {
  CspecReport::SpecSettings& s = page.m_Spec;
  s.overlay = 11, s.elevation = 31.5, s.skew = 12.25, s.drawBackdrop = 13, s.backColor = 0x0A0B0C;
  s.labelMass = 14, s.decimals = 15, s.rotated = 16, s.boxed = 17, s.offsetOn = 18, s.offsetSize = 3.75;
  s.labelFlags = 19, s.threshold = 4.5, s.style = 20, s.profileColor = 0x010203, s.shade0 = 0x020304;
  s.shade100 = 0x030405, s.centroidRegular = 0x040506, s.centroidSaturated = 0x050607, s.normMode = 21;
  s.allTheSame = 22, s.fixedScaleOn = 23, s.fixedScale = 2.5e5, s.scanStack = 24, s.combineRequested = 25;
  s.combinePossible = 26, s.detectorOk = 27, s.percentAdjustment = 0.875, s.rangeExtension = 1.625;
  s.centroidReference = 0x060708, s.centroidException = 0x070809;
  // The colours continue the numbering of the table: i = 7 gives 0x100008, stored at 168 + 4 * 7 =
  // 196, and 0x200008 at 228.
  for (int i = 0; i < CspecReport::kTraceColors; ++i) {
    s.traceCentroid[i] = 0x100001 + i;
    s.traceProfile[i] = 0x200001 + i;
  }
  s.labelBaseline = 28, s.labelCharge = 29, s.labelNoise = 30, s.labelResolution = 31;
  s.shade20 = 0x08090A, s.shade40 = 0x090A0B, s.shade60 = 0x0A0B0D, s.shade80 = 0x0B0C0E, s.labelWidth = 32;
  s.reserved4 = s.reserved52 = s.reserved68 = s.reserved116 = 99;  // reserved bytes go out as zeros
  s.reserved253[0] = s.reserved253[1] = s.reserved253[2] = 98;
  page.SetShowNBestFormulae(33);
  page.SetShowTheoreticalMass(34);
  page.SetShowRDBEquivalents(35);
  page.SetShowMassDeviation(36);
  page.SetShowMassDeviationStyle(37);
  page.SetCalcLabelsFromCentroid(38);
  page.SetCentroidAlgorithm(39);
  page.SetMergeWidth(7.5);
  page.SetResAtFractionalHeight(25.25);
  page.SetCentNoiseFilterEnabled(40);
  page.SetCentFilterPoints(41);
  page.SetCentFilterRepeat(42);
  page.SetDialogMassDeviationStyle(43);
  // The flag is kept as the number given, not reduced to 0 or 1, so 44 can serve as its mark in
  // the table.
  page.EnableElemCompLabelling(44);
}

TEST_F(SpecReportStoredForm, EveryFieldGoesToItsOwnPlaceAndComesBackFromIt) {
  // The table is examined before the page is, since the comparisons below take it as the truth.
  ASSERT_EQ(FixtureFaults(kDistinct), "");
  SpecPage page;
  SetDistinct(page);
  const Bytes base = PageBytes(true);
  const Bytes stored = StoreToBytes([&](CArchive& ar) { page.Serialize(ar); });
  // The size is asserted first because the comparisons below start reading at base.size().
  ASSERT_EQ(stored.size(), base.size() + kDistinctSize);
  EXPECT_EQ(FieldDifferences(stored, base.size(), kDistinct), "");
  // Comparing the whole range also covers the bytes between the fields, which a comparison field
  // by field does not look at.
  EXPECT_EQ(Bytes(stored.begin() + base.size(), stored.end()), LayOut(kDistinctSize, kDistinct)) << "reserved: zeros";

  // Loaded from the table, not from the page's own memory.
  const Bytes table = Concat({base, LayOut(kDistinctSize, kDistinct)});
  SpecPage loaded;
  EXPECT_EQ(Load(loaded, table, 7), 0u);
  const auto* block = reinterpret_cast<const BYTE*>(&loaded.GetSpecSettings());
  // The block in memory has the same layout as the stored one, so its bytes can be held against
  // the same table. The 64 zeros only stand in for the tail, whose 14 fields are cut from the end
  // of the table because they live outside the block.
  EXPECT_EQ(FieldDifferences(Concat({Bytes(block, block + 256), Bytes(64, 0)}), 0,
                             StoredFields(kDistinct.begin(), kDistinct.end() - 14)),
            "");
  EXPECT_EQ(loaded.GetShowNBestFormulae(), 33);
  EXPECT_EQ(loaded.GetShowTheoreticalMass(), 34);
  EXPECT_EQ(loaded.GetShowRDBEquivalents(), 35);
  EXPECT_EQ(loaded.GetShowMassDeviation(), 36);
  EXPECT_EQ(loaded.GetShowMassDeviationStyle(), 37);
  EXPECT_EQ(loaded.GetCalcLabelsFromCentroid(), 38);
  EXPECT_EQ(loaded.GetCentroidAlgorithm(), 39);
  EXPECT_EQ(loaded.GetMergeWidth(), 7.5);
  EXPECT_EQ(loaded.GetResAtFractionalHeight(), 25.25);
  EXPECT_EQ(loaded.GetCentNoiseFilterEnabled(), 40);
  EXPECT_EQ(loaded.GetCentFilterPoints(), 41);
  EXPECT_EQ(loaded.GetCentFilterRepeat(), 42);
  EXPECT_EQ(loaded.GetDialogMassDeviationStyle(), 43);
  EXPECT_EQ(loaded.IsElemCompLabellingEnabled(), 44);
}

TEST_F(SpecReportStoredForm, AStoredLabelOffsetLoadsWithinWhatTheLabelPageOffers) {
  // Labels are tried at every pixel step of the offset: one of 1e300
  // characters never finished drawing.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each row is the stored value and the value expected after loading: results lie between 0 and
  // 15. NaN has a row of its own because each ordered comparison with it is false, so a clamp made
  // of < and > alone would let it through.
  const double cases[][2] = {{1e300, 15.0}, {16.0, 15.0}, {15.0, 15.0}, {3.75, 3.75}, {0.0, 0.0}, {-2.0, 0.0}, {nan, 0.0}};
  const size_t block = PageBytes(true).size();
  for (const auto& c : cases) {
    SpecPage page;
    Bytes bytes = StoreToBytes([&](CArchive& ar) { page.Serialize(ar); });
    // Offset 56 of the block holds offsetSize. Patching the stored bytes brings in values without
    // passing through a setter, so only the loading code can limit them.
    std::memcpy(bytes.data() + block + 56, &c[0], 8);
    SpecPage loaded;
    EXPECT_EQ(Load(loaded, bytes, 7), 0u);
    EXPECT_EQ(loaded.GetSpecSettings().offsetSize, c[1]) << c[0];
  }
}

TEST_F(SpecReportStoredForm, SchemaSevenLoadsBack) {
  SpecPage page;
  page.SetStyle(CspecReport::Stick);
  page.SetColors(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
  // Set after SetColors so that trace 5 differs from the other seven, which shows that the
  // per-trace colours are loaded one by one.
  page.SetPerTraceColors(5, RGB(9, 9, 9), RGB(8, 8, 8));
  page.SetShowCharge(true);
  page.SetElemCompLabelling(1, 4, 0, 1, 0, 0);
  page.SetResAtFractionalHeight(12.0);
  page.SetXAxisName(L"mass");
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { page.Serialize(ar); });

  SpecPage loaded;
  EXPECT_EQ(Load(loaded, bytes, 7), 0u);
  // Comparing raw memory works because the reserved members fill the gaps between the fields; they
  // are zero in both pages.
  EXPECT_EQ(std::memcmp(&loaded.GetSpecSettings(), &page.GetSpecSettings(), sizeof(CspecReport::SpecSettings)), 0);
  EXPECT_EQ(loaded.IsElemCompLabellingEnabled(), 1);
  EXPECT_EQ(loaded.GetShowNBestFormulae(), 4);
  EXPECT_EQ(loaded.GetShowRDBEquivalents(), 1);
  // A new page starts with style 1, so the 0 can only have come from the archive.
  EXPECT_EQ(loaded.GetShowMassDeviationStyle(), 0);
  EXPECT_EQ(loaded.GetResAtFractionalHeight(), 12.0);
  EXPECT_EQ(loaded.GetXAxisName(), CString(L"mass"));
}

// An older page: its block holds non-default values everywhere a later
// schema resets or keeps them, and its tail what the schema carried.
Bytes OldPage(UINT schema) {
  BlockBytes block = DefaultBlock();
  // The offsets are style, the reference and exception colours, and the first centroid and profile
  // trace colours; the next line sets the charge flag and the shades for 20, 100 and 0. Each value
  // differs from the default, so a reset and a kept value cannot be confused.
  block.I32(80, 2).I32(160, 0x111111).I32(164, 0x222222).I32(168, 0x333333).I32(200, 0x444444);
  block.U8(233, 1).I32(236, 0x555555).I32(92, 0x666666).I32(88, 0x777777);
  Bytes tail;
  if (schema >= 3) tail = Concat({tail, Ints({6, 1, 1, 1, 3})});
  // Schemas 4 and 5 store labels from centroids, algorithm and merge width, then two integers that
  // have no place in the page. These must be read past.
  if (schema == 4 || schema == 5) tail = Concat({tail, Ints({1, 0}), Doubles({9.0}), Ints({123, 456})});
  // Schema 6 adds resolution, noise filter, points, repeats and dialog style. Its tail has 60
  // bytes, 4 fewer than schema 7, which appends the composition flag.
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
  // What the block and tail supply grows by steps: schema 2 brings the two extra colours, schema 3
  // the composition values and the remaining colours, 4 and 5 three centroid values, and 6 the
  // rest of them.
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
    // Style is taken from the block under each schema, so it is the check that the block was read
    // at the right place even for schema 0.
    EXPECT_EQ(s.style, CspecReport::Stick);
    EXPECT_EQ(s.centroidReference, c.ownColours ? 0x111111u : 0x6E3296u);
    EXPECT_EQ(s.centroidException, c.ownColours ? 0x222222u : 0x1E78D2u);
    // The block of an older schema holds 0x333333 here as well, but below 3 those bytes are
    // ignored and the colour becomes 0.
    EXPECT_EQ(s.traceCentroid[0], c.ownComposition ? 0x333333u : 0u);
    EXPECT_EQ(s.traceProfile[0], c.ownComposition ? 0x444444u : 0u);
    EXPECT_EQ(s.labelCharge, c.ownComposition ? 1 : 0);
    EXPECT_EQ(s.shade20, c.ownComposition ? 0x555555u : 0x00C0C0u);
    EXPECT_EQ(s.shade100, c.ownComposition ? 0x666666u : 0x004000u);
    EXPECT_EQ(s.shade0, c.ownComposition ? 0x777777u : 0xFFFFFFu);
    EXPECT_EQ(page.GetShowNBestFormulae(), c.ownComposition ? 6 : 1);
    EXPECT_EQ(page.GetShowTheoreticalMass(), c.ownComposition ? 1 : 0);
    // Below schema 3 the style loads as 0, although a new page starts with 1: old pages get a
    // fixed value of their own, not the constructor's.
    EXPECT_EQ(page.GetShowMassDeviationStyle(), c.ownComposition ? 3 : 0);
    // Three outcomes: schema 6 stores 2, schemas 3 to 5 get 1 and not a copy of their stored style
    // 3, and earlier ones get 0.
    EXPECT_EQ(page.GetDialogMassDeviationStyle(), c.centroidValues == 7 ? 2 : (c.ownComposition ? 1 : 0));
    EXPECT_EQ(page.GetCalcLabelsFromCentroid(), c.centroidValues ? 1 : 0);
    EXPECT_EQ(page.GetCentroidAlgorithm(), c.centroidValues ? 0 : 2);
    EXPECT_EQ(page.GetMergeWidth(), c.centroidValues ? 9.0 : 5.0);
    // Schemas 4 and 5 read a merge width but no resolution, so the 70.0 set before loading
    // remains, just as it does when no centroid values are stored.
    EXPECT_EQ(page.GetResAtFractionalHeight(), c.centroidValues == 7 ? 33.0 : 70.0);
    EXPECT_EQ(page.GetCentFilterPoints(), c.centroidValues == 7 ? 11 : 8);
    EXPECT_EQ(page.GetCentNoiseFilterEnabled(), c.centroidValues == 7 ? 1 : 0);
    EXPECT_EQ(page.IsElemCompLabellingEnabled(), 1) << "only schema 7 carries the flag";
  }
}

TEST_F(SpecReportStoredForm, ALaterSchemaAndAShortArchiveAreRefused) {
  SpecPage page;
  // The reported cause matters: badSchema shows that the number 8 itself was refused, not that the
  // data ran out.
  EXPECT_EQ(CauseOf<CArchiveException>([&] { Load(page, OldPage(6), 8); }), CArchiveException::badSchema);
  Bytes cut = OldPage(6);
  // Three bytes fewer leave one byte of the last integer, the dialog style, so reading fails in
  // the middle of a value.
  cut.resize(cut.size() - 3);
  EXPECT_EQ(CauseOf<CArchiveException>([&] { Load(page, cut, 6); }), CArchiveException::endOfFile);
}

TEST_F(SpecReportStoredForm, CreatedByNameThroughTheArchive) {
  CspecReport page;
  page.SetMassOffset(3.0);  // not stored
  page.SetStyle(CspecReport::Shade);
  // Unlike the tests above, this one goes through << and >>, so the class record is written and
  // the archive creates the object from it.
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &page; });
  CspecReport* loaded = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
  // The object made by >> belongs to the caller. Taking it over before the assertion frees it even
  // when the assertion ends the test early.
  std::unique_ptr<CspecReport> owner(loaded);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetSpecSettings().style, CspecReport::Shade);
  EXPECT_EQ(loaded->GetMassOffset(), 0.0);
}

}  // namespace
