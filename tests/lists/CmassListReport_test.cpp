/*
 * Checks the state a mass-list report keeps apart from its table: defaults, stored form,
 * composition switches, copies and scan settings. Reports are serialized into byte vectors and
 * loaded back under a chosen schema, then compared through getters or byte for byte. Offsets are
 * counted back from the end of the stored bytes, so the two size constants must agree with what
 * Serialize writes.
 */
#include "lists/CmassListReport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/composition/stElemCompInfo.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/ArchiveTesting.h"
#include "support/MassListTesting.h"
#include "support/RegistrySandbox.h"

using namespace masslist;

namespace {

// Bytes after the settings block in schema 6: six composition ints, two
// centroid ints and a double, a double and five ints.
constexpr size_t kTail = 6 * 4 + 2 * 4 + 8 + 8 + 5 * 4;
// In a schema 6 report this block comes directly before the tail, and the base class records come
// ahead of both. With a tail of 68 bytes it starts 196 bytes before the end.
constexpr size_t kBlock = 128;

Bytes StoreReport(CmassListReport& report) {
  return StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
}

// Loads `bytes` as a stored report of `schema`; returns the bytes left.
size_t Load(CmassListReport& report, const Bytes& bytes, UINT schema) {
  return LoadFromBytes(bytes, [&](CArchive& ar) {
    // Serialize is called directly, with no class record in the bytes to supply a schema, so it
    // has to be set before the call.
    ar.SetObjectSchema(schema);
    report.Serialize(ar);
  });
}

// Builds a linked chain numbered from 1; an empty list gives null. The link variable points at the
// slot to fill next, so the first node needs no special case. The chain ends properly only because
// a new node's next starts out null. The nodes are heap-allocated, and the tests pass them on to a
// report that then owns them.
stElemCompInfo* Chain(std::initializer_list<const wchar_t*> formulas) {
  stElemCompInfo* head = nullptr;
  stElemCompInfo** link = &head;
  int number = 0;
  for (const wchar_t* f : formulas) {
    *link = new stElemCompInfo;
    (*link)->formula = f;
    (*link)->number = ++number;
    link = &(*link)->next;
  }
  return head;
}

// Copies the strings, so the result stays valid after the chain is deleted. A null head gives an
// empty vector.
std::vector<std::wstring> Formulas(const stElemCompInfo* head) {
  std::vector<std::wstring> formulas;
  for (; head; head = head->next) formulas.push_back(head->formula.str());
  return formulas;
}

class MassListReport : public RegistrySandbox {};

}  // namespace

TEST_F(MassListReport, DefaultsAndTheStoredBlock) {
  CKRegKey key(HKEY_CURRENT_USER, kQuarrionDefaultsPath, 1, 0);
  // Written before the report is constructed, because the report starts out with its decimals
  // taken from this value.
  key.WriteDWORD(L"Mass Precision", 3);
  CmassListReport report;
  EXPECT_EQ(report.GetRepDecimals(), 3);
  EXPECT_EQ(report.GetShowNBestFormulae(), 1);
  // Two settings share this value: the high half says whether the deviation is shown, the low half
  // holds its style.
  EXPECT_EQ(report.GetShowMassDeviationStyle(), 0x00010001);
  EXPECT_EQ(report.GetMergeWidth(), 6.0);
  EXPECT_EQ(report.GetResAtFractionalHeight(), 50.0);
  EXPECT_EQ(report.GetStartRT(), 1.0);

  const Bytes bytes = StoreReport(report);
  // Guards the unsigned subtraction below, which would wrap around on a shorter result.
  ASSERT_GT(bytes.size(), kBlock + kTail);
  const size_t block = bytes.size() - kTail - kBlock;
  EXPECT_EQ(At<int>(bytes, block + 0), 1) << "normalisation: largest in range";
  EXPECT_EQ(At<int>(bytes, block + 8), 20);
  EXPECT_EQ(At<double>(bytes, block + 24), 100000.0);
  EXPECT_EQ(At<double>(bytes, block + 48), 100.0);
  EXPECT_EQ(At<int>(bytes, block + 56), 3);
  EXPECT_EQ(bytes[block + 68], 1) << "use label data";
  // The unused rest is written as zeros, so equal settings give equal bytes and whole reports can
  // be compared.
  for (size_t i = 72; i < kBlock; ++i) EXPECT_EQ(bytes[block + i], 0) << i;
  // Offsets in the tail follow kTail: composition ints from 0, centroid ints from 24, merge width
  // at 32, fractional height at 40 and the last five ints from 48, with the filter points second
  // among them.
  const size_t tail = block + kBlock;
  EXPECT_EQ(At<int>(bytes, tail + 4), 1);
  EXPECT_EQ(At<int>(bytes, tail + 20), 0x00010001);
  EXPECT_EQ(At<double>(bytes, tail + 32), 6.0);
  EXPECT_EQ(At<double>(bytes, tail + 40), 50.0);
  EXPECT_EQ(At<int>(bytes, tail + 52), 5);

  CmassListReport loaded;
  // Starts from other values, so a field that loading failed to restore would show up in the byte
  // comparison.
  loaded.SetStyle(1, 7, CmassListReport::OrderByIntensity, 5, 1);
  EXPECT_EQ(Load(loaded, bytes, 6), 0u);
  EXPECT_EQ(StoreReport(loaded), bytes);
}

TEST_F(MassListReport, RoundTripOfEverySetting) {
  CmassListReport report;
  report.SetStyle(1, 7, CmassListReport::OrderByIntensity, 4, 1);
  report.SetExtraStyle(0, 1, 1, 0, 1);
  report.SetNormalization(CmassListReport::NormScan, 10.0, 90.0);
  report.SetElemCompLabelling(1, 3, 1, 1, 0, 2);
  report.SetShowSimHeader(1);
  report.SetDialogMassDeviationStyle(0);
  report.SetCentStyle(1, 1, 4.5);
  report.SetResAtFractionalHeight(25.0);
  report.SetCentNoiseFilterEnabled(1);
  report.SetCentFilterPoints(9);
  report.SetCentFilterRepeat(3);
  const Bytes bytes = StoreReport(report);

  CmassListReport loaded;
  EXPECT_EQ(Load(loaded, bytes, 6), 0u);
  EXPECT_EQ(loaded.GetRepDecimals(), 4);
  EXPECT_TRUE(loaded.GetShowFlags());
  EXPECT_TRUE(loaded.GetShowResolution());
  EXPECT_FALSE(loaded.GetShowCharge());
  EXPECT_TRUE(loaded.GetShowBaseline());
  EXPECT_EQ(loaded.IsElemCompLabellingEnabled(), 1);
  EXPECT_EQ(loaded.GetShowNBestFormulae(), 3);
  // The fifth argument of SetElemCompLabelling was 0 and the sixth 2, hence a zero high half and 2
  // in the low half.
  EXPECT_EQ(loaded.GetShowMassDeviationStyle(), 0x00000002);
  EXPECT_EQ(loaded.GetCalcLabelsFromCentroid(), 1);
  EXPECT_EQ(loaded.GetCentroidAlgorithm(), 1);
  EXPECT_EQ(loaded.GetMergeWidth(), 4.5);
  EXPECT_EQ(loaded.GetResAtFractionalHeight(), 25.0);
  EXPECT_EQ(loaded.GetCentFilterPoints(), 9);
  EXPECT_EQ(loaded.GetCentFilterRepeat(), 3);
  // Also covers settings not read through a getter above, such as the simulated header and the
  // noise filter switch.
  EXPECT_EQ(StoreReport(loaded), bytes);
}

TEST_F(MassListReport, OlderSchemasLoadWithFixedDefaults) {
  CmassListReport report;
  report.SetStyle(1, 7, CmassListReport::OrderByIntensity, 4, 1);
  report.SetExtraStyle(0, 1, 0, 0, 0);
  report.SetElemCompLabelling(1, 3, 1, 1, 1, 2);
  report.SetCentStyle(1, 1, 4.5);
  report.SetCentFilterPoints(9);
  const Bytes full = StoreReport(report);
  const size_t blockEnd = full.size() - kTail;
  // Imitates older streams by cutting a schema 6 one: nothing after the block for schemas 2 and 3,
  // the six composition ints (24 bytes) for 4, and also the two centroid ints and merge width (40
  // bytes) for 5. A result of 0 bytes left shows that loading consumed exactly that part.
  auto cut = [&](size_t extra) { return Bytes(full.begin(), full.begin() + blockEnd + extra); };

  CmassListReport three;
  EXPECT_EQ(Load(three, cut(0), 3), 0u);
  EXPECT_EQ(three.GetRepDecimals(), 4);
  EXPECT_EQ(three.IsElemCompLabellingEnabled(), 0);
  EXPECT_EQ(three.GetShowNBestFormulae(), 1);
  EXPECT_EQ(three.GetShowTheoreticalMass(), 0);
  EXPECT_EQ(three.GetShowMassDeviationStyle(), 0x00010001);
  EXPECT_EQ(three.GetCentroidAlgorithm(), 2);
  EXPECT_EQ(three.GetMergeWidth(), 6.0);
  EXPECT_EQ(three.GetCalcLabelsFromCentroid(), 0);
  EXPECT_EQ(three.GetResAtFractionalHeight(), 50.0);
  EXPECT_EQ(three.GetCentFilterPoints(), 5);
  EXPECT_EQ(three.GetCentFilterRepeat(), 1);

  CmassListReport two;
  EXPECT_EQ(Load(two, cut(0), 2), 0u);
  // The block is read in full but holds 4 decimals and flags on; under schema 2 these are replaced
  // by defaults.
  EXPECT_EQ(two.GetRepDecimals(), 1);
  EXPECT_FALSE(two.GetShowFlags());

  CmassListReport four;
  EXPECT_EQ(Load(four, cut(24), 4), 0u);
  EXPECT_EQ(four.GetShowNBestFormulae(), 3);
  // The stored algorithm was 1, but schema 4 ends before it, so the default 2 applies.
  EXPECT_EQ(four.GetCentroidAlgorithm(), 2);

  CmassListReport five;
  EXPECT_EQ(Load(five, cut(40), 5), 0u);
  EXPECT_EQ(five.GetCentroidAlgorithm(), 1);
  EXPECT_EQ(five.GetMergeWidth(), 4.5);
  // The filter points, stored as 9, lie beyond the 40 bytes of schema 5.
  EXPECT_EQ(five.GetCentFilterPoints(), 5);
}

TEST_F(MassListReport, SchemaZeroHasNoBaseRecords) {
  // The border's fields alone (rectangle 1, 2, 300, 400; colour, width 5,
  // paint 1, style 0), then the block.
  Bytes bytes = {0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x90, 0x01, 0, 0,
                 0,    0, 0x96, 0x02, 0x05, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0};
  Bytes block(kBlock, 0);
  const int count = 33;
  const double high = 750.0;
  // Count and upper range limit sit at the same block offsets, 8 and 24, as in schema 6.
  std::memcpy(block.data() + 8, &count, 4);
  std::memcpy(block.data() + 24, &high, 8);
  bytes.insert(bytes.end(), block.begin(), block.end());
  ProbeReport report;
  EXPECT_EQ(Load(report, bytes, 0), 0u);
  EXPECT_EQ(report.GetRect().right, 300);
  EXPECT_EQ(report.High(), 750.0);
  // The decimals field at offset 56 is zero here, yet the report gets the default 1.
  EXPECT_EQ(report.GetRepDecimals(), 1);
}

TEST_F(MassListReport, CompositionSwitches) {
  CmassListReport report;
  report.SetElemCompLabelling(0, 3, 0, 0, 0);
  report.ShowElemCompFormulae(1);
  EXPECT_EQ(report.GetShowNBestFormulae(), 3) << "never lowered";
  report.SetElemCompLabelling(0, 0, 0, 0, 0);
  report.ShowElemCompFormulae(0);
  EXPECT_EQ(report.GetShowNBestFormulae(), 0);
  // Switching on raises the count to at least 1: 0 becomes 1, while the 3 above stayed.
  report.ShowElemCompFormulae(1);
  EXPECT_EQ(report.GetShowNBestFormulae(), 1);

  report.SetElemCompLabellingStyle(1, 1, 0, 1, 2);
  EXPECT_EQ(report.IsElemCompLabellingEnabled(), 1);
  // Shown (1) goes into the high half and style 2 into the low half.
  EXPECT_EQ(report.GetShowMassDeviationStyle(), 0x00010002);
  report.SetShowSimHeader(1);
  report.EnableElemCompLabelling(0);
  EXPECT_EQ(report.IsElemCompLabellingEnabled(), 0);
}

TEST_F(MassListReport, CentStyleOffSwitchesCompositionOffForBareProfiles) {
  const auto profile = MakeScan(PACKET_PROFILE, {{{100.0, 1.0}, {100.1, 3.0}, {100.2, 1.0}}});
  const auto centroid = MakeScan(PACKET_CENTROID, {{{100.0, 1.0}}});
  for (const CRawScan* scan : {profile.get(), centroid.get()}) {
    CmassListReport report;
    report.SetScans(1, 1, 1, 0.0, 0.0, 1, scan, nullptr, 0);
    // Must come before SetCentStyle, whose effect on composition depends on whether the scan is a
    // profile.
    report.Create();  // learns the scan's kind
    report.EnableElemCompLabelling(1);
    report.SetCentStyle(0, 2, 6.0);
    EXPECT_EQ(report.IsElemCompLabellingEnabled(), scan == profile.get() ? 0 : 1);
  }
}

TEST_F(MassListReport, CopiesOwnTheirCompositionChainAndList) {
  auto* source = new ProbeReport;
  source->Attach(new CIsotopeList);
  // The report takes over the chain, so the test does not delete it.
  source->SetElemCompositionInfo(Chain({L"C1 ", L"C2 ", L"C3 "}));
  const auto scan = MakeScan(PACKET_CENTROID, {{{100.0, 1.0}}});
  source->SetScans(4, 3, 9, 1.5, 2.5, 4, scan.get(), nullptr, 0);
  source->SimulatedScanHeadingInfo(L"title");
  ProbeReport copy(*source);
  EXPECT_EQ(copy.Scans(), 0);
  EXPECT_EQ(copy.GetStartRT(), 1.5);
  EXPECT_EQ(copy.Averaged(), 4);
  ASSERT_NE(copy.List(), nullptr);
  EXPECT_NE(copy.List(), source->List());
  EXPECT_NE(copy.GetElemCompInfo(), source->GetElemCompInfo());
  // Deleting the original first means a chain shared with it would be dangling when the copy is
  // read next.
  delete source;
  EXPECT_EQ(Formulas(copy.GetElemCompInfo()), (std::vector<std::wstring>{L"C1 ", L"C2 ", L"C3 "}));
  copy.Create();
  EXPECT_EQ(Export(copy), L"\r\nNo scan(s) match the scan filter.\r\n") << "the copy has no scan";
}

TEST_F(MassListReport, CompositionInfoGoesInFrontAndNullDeletes) {
  CmassListReport report;
  report.SetElemCompositionInfo(Chain({L"A ", L"B "}));
  report.SetElemCompositionInfo(Chain({L"C "}));
  // The whole new chain is put ahead of the old one, and each keeps its own order.
  EXPECT_EQ(Formulas(report.GetElemCompInfo()), (std::vector<std::wstring>{L"C ", L"A ", L"B "}));
  report.SetElemCompositionInfo(nullptr);
  EXPECT_EQ(report.GetElemCompInfo(), nullptr);
}

TEST_F(MassListReport, SetScansForms) {
  ProbeReport report;
  const CString filter(L"+ c Full ms");
  report.SetScans(3, 1, 3, 1.0, 2.0, 3, 1, 4, 1, 0.5, 0.6, 0, 0.0, 0.0, 1, SMOOTHING_BOXCAR, 9, 0, 3, 6.0,
                  nullptr, &filter, 0, 2);
  EXPECT_EQ(report.BkgSubtracted(), 1);
  EXPECT_EQ(report.Region1On(), 1);
  EXPECT_EQ(report.SmoothingOn(), 1);
  EXPECT_EQ(report.Filter(), L"+ c Full ms");
  // The short form switches off subtraction, regions and smoothing and clears the filter set by
  // the long form. The null scan does no harm here because Create is not called.
  report.SetScans(1, 5, 5, 3.0, 3.0, -1, nullptr, nullptr, 0);
  EXPECT_EQ(report.Averaged(), 3) << "-1 keeps the averaged count";
  EXPECT_EQ(report.BkgSubtracted(), 0);
  EXPECT_EQ(report.Region1On(), 0);
  EXPECT_EQ(report.SmoothingOn(), 0);
  EXPECT_EQ(report.SmoothingPoints(), 9) << "left as it was";
  EXPECT_EQ(report.Filter(), L"");
  EXPECT_EQ(report.GetStartRT(), 3.0);
}
