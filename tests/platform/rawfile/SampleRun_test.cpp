// The sample run: isotope patterns of its compounds, and a small run written
// and read back as a raw file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/RecordReaders.h"
#include "platform/rawfile/SampleCompounds.h"
#include "platform/rawfile/SampleRunGenerator.h"
#include "support/RawFixture.h"

namespace {

// Patterns are asked for with charge 1, so the m/z values below are those of the molecule plus one
// proton. A formula that cannot be parsed is recorded as a failure, but the pattern is still
// computed from whatever terms there are.
std::vector<IsotopePeak> Pattern(const wchar_t* formula) {
  std::vector<FormulaTerm> terms;
  EXPECT_TRUE(ParseFormulaText(formula, terms)) << WideToUtf8(formula);
  return ProtonatedIsotopePattern(terms, 1);
}

TEST(IsotopePattern, ProtonatedIonsWithTheirIsotopes) {
  // Caffeine [M+H]+ C8H11N4O2+: 195.08765; M+1 mostly 13C and 15N.
  const std::vector<IsotopePeak> caffeine = Pattern(L"C8 H10 N4 O2");
  ASSERT_GE(caffeine.size(), 3u);
  EXPECT_NEAR(caffeine[0].mz, 195.08765, 2e-5);
  EXPECT_DOUBLE_EQ(caffeine[0].abundance, 1.0);
  // Abundances are relative to the first peak. Eight carbons give about 8 x 0.0108 = 0.086 and
  // four nitrogens about 4 x 0.0037 = 0.015; hydrogen and oxygen supply the small rest of 0.103.
  EXPECT_NEAR(caffeine[1].abundance, 0.103, 0.004);
  EXPECT_NEAR(caffeine[1].mz - caffeine[0].mz, 1.0030, 0.0015);
  // Diclofenac [M+H]+ with two chlorines: M+2 about two thirds of M.
  const std::vector<IsotopePeak> diclofenac = Pattern(L"C14 H11 Cl2 N1 O2");
  ASSERT_GE(diclofenac.size(), 5u);
  EXPECT_NEAR(diclofenac[0].mz, 296.02396, 2e-5);
  // One 37Cl is about 0.32 times as common as 35Cl, so two chlorines give 2 x 0.32 = 0.64 at M+2,
  // and 13C and 18O raise it to 0.66. Both atoms heavy give 0.32 x 0.32 = 0.10 at M+4, again with
  // a little from the other elements.
  EXPECT_NEAR(diclofenac[2].abundance, 0.66, 0.02);
  EXPECT_NEAR(diclofenac[4].abundance, 0.11, 0.01);
  // A heavy peptide: M+1 is almost three quarters of M (62 carbons,
  // 11 nitrogens).
  const std::vector<IsotopePeak> cyclosporin = Pattern(L"C62 H111 N11 O12");
  ASSERT_GE(cyclosporin.size(), 4u);
  EXPECT_NEAR(cyclosporin[0].mz, 1202.8486, 1e-3);
  EXPECT_NEAR(cyclosporin[1].abundance, 0.729, 0.01);
  // A labelled atom shifts the whole pattern.
  const std::vector<IsotopePeak> labelled = Pattern(L"[13]C1 C7 H10 N4 O2");
  // The formula still has eight carbons, one of them fixed as 13C, so the first peak moves by
  // 13.003355 - 12 = 1.003355.
  EXPECT_NEAR(labelled[0].mz - caffeine[0].mz, 1.003355, 1e-5);
  EXPECT_TRUE(ProtonatedIsotopePattern({}, 1).empty());
  // Charge 0 would mean dividing by zero for m/z; like a formula without terms, it gives an empty
  // pattern.
  EXPECT_TRUE(ProtonatedIsotopePattern(std::vector<FormulaTerm>{{FindIsotope(L"C", 12), 6}}, 0).empty());
}

// Binary mode keeps the bytes as they are on every platform, which the comparison of whole files
// needs.
std::string Contents(const std::wstring& path) {
  std::ifstream in(WideToUtf8(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Apex times of the peaks of a trace: runs above the upper threshold, ended
// below the lower one (so noise near a threshold does not split a peak).
std::vector<double> PeakApexes(const std::vector<std::pair<double, double>>& trace) {
  // The trace must have at least one point, because the search for the range starts from its first
  // value.
  double low = trace.front().second, high = low;
  for (const auto& [time, value] : trace) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // With values from 100 to 1100 a peak starts above 300 and ends below 180. The sequence 100,
  // 400, 250, 1100, 150 is therefore one peak with its apex at 1100, since the dip to 250 does not
  // end it. A flat trace has no peaks, as no value exceeds the upper threshold.
  const double up = low + 0.2 * (high - low), down = low + 0.08 * (high - low);
  std::vector<double> apexes;
  bool inside = false;
  double apexValue = 0.0;
  for (const auto& [time, value] : trace) {
    if (!inside && value > up) {
      inside = true;
      apexes.push_back(time);
      apexValue = value;
    } else if (inside && value < down) {
      inside = false;
    }
    if (inside && value > apexValue) {
      apexValue = value;
      // The apex moves along with each new maximum, so a peak still open at the end of the trace
      // is already recorded.
      apexes.back() = time;
    }
  }
  return apexes;
}

// The sample run is generated once for the suite, and each test opens its own reader on it. Tests
// select the stream they need themselves, since SetUp leaves that open.
class SampleRun : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_dir = new rawfixture::TempDir();
    s_path = s_dir->File(L"sample.rawdb");
    CString error;
    ASSERT_TRUE(WriteSampleRun(s_path, SmallSampleRunSettings(), &error)) << error.ToUtf8();
  }
  static void TearDownTestSuite() {
    delete s_dir;
    s_dir = nullptr;
  }
  void SetUp() override {
    file = std::make_unique<CRawfile>(s_path.c_str(), 0);
    ASSERT_FALSE(file->IsError()) << file->GetErrorText().ToUtf8();
  }
  static rawfixture::TempDir* s_dir;
  static std::wstring s_path;
  std::unique_ptr<CRawfile> file;
};

rawfixture::TempDir* SampleRun::s_dir = nullptr;
std::wstring SampleRun::s_path;

TEST_F(SampleRun, TicOfTheMS1ScansHasOnePeakPerCompound) {
  const SampleRunSettings settings = SmallSampleRunSettings();
  ASSERT_NE(file->SetVirtualDataObject(MS_DEVICE, 1), nullptr);
  CFilter ms1;
  ms1.SetMSOrder(1);
  std::vector<std::pair<double, double>> tic;
  // Starting from 0 finds the first MS1 scan, passing each hit back in finds the next, and a
  // result that is not positive ends the loop.
  for (int scan = file->GetNextScanIndex(0, ms1); scan > 0; scan = file->GetNextScanIndex(scan, ms1)) {
    _vx_scan_index index{};
    ASSERT_EQ(file->GetScanIndex(index, scan), 1);
    tic.emplace_back(index.startTime, index.tic);
  }
  EXPECT_EQ(static_cast<int>(tic.size()), static_cast<int>(settings.durationMinutes * 60 * settings.ms1PerSecond));
  const std::vector<double> apexes = PeakApexes(tic);
  // The compounds are not read from the file but made again. That works only with the same count,
  // duration and seed that the writer was given.
  const std::vector<SampleCompound> compounds =
      MakeSampleCompounds(settings.compoundCount, settings.durationMinutes, settings.seed);
  // The sizes must match before the loop below pairs the i-th apex with the i-th compound, which
  // also requires the compounds to be in order of retention time. The tolerance is 2 seconds.
  ASSERT_EQ(apexes.size(), static_cast<size_t>(settings.compoundCount));
  for (size_t i = 0; i < apexes.size(); ++i)
    EXPECT_NEAR(apexes[i], compounds[i].retentionTime, 2.0 / 60.0) << compounds[i].name.ToUtf8();

  // The MS1 scan at a compound's apex is a profile scan whose most intense
  // point lies at the compound's monoisotopic m/z, with label peaks.
  const int apex = file->GetPrevScanIndex(file->FindScanPosition(compounds[0].retentionTime) + 1, ms1);
  std::unique_ptr<CRawScan> scan(file->GetScan(apex));
  ASSERT_NE(scan, nullptr);
  EXPECT_TRUE(scan->IsProfile());
  ASSERT_NE(scan->GetScanIndex(), nullptr);
  EXPECT_NEAR(scan->GetScanIndex()->basePeakMass, compounds[0].MonoisotopicMz(), 0.002);
  ASSERT_NE(scan->GetExtraScanInfo(), nullptr);
  EXPECT_GT(scan->GetExtraScanInfo()->GetNumLabelPeaks(), 10);
}

TEST_F(SampleRun, MS2ScansOfTheCompoundsCarryTheirOwnFilters) {
  const SampleRunSettings settings = SmallSampleRunSettings();
  const std::vector<SampleCompound> compounds =
      MakeSampleCompounds(settings.compoundCount, settings.durationMinutes, settings.seed);
  CVirtualData* ms = file->SetVirtualDataObject(MS_DEVICE, 1);
  const runheader& header = file->GetRunHeader();
  // Counts, per compound, the MS2 scans whose precursor lies within 0.006 of its monoisotopic m/z.
  // Every compound must have been chosen at least once.
  std::vector<size_t> chosen(compounds.size(), 0);
  for (int s = header.firstScan; s <= header.lastScan; ++s) {
    const CScanEvent* event = ms->GetScanEvent(*ms->GetScanIndex(s));
    ASSERT_NE(event, nullptr);
    if (event->MSOrder() != 2) continue;
    ASSERT_NE(ms->GetScanIndex(s), nullptr);
    // The low 16 bits hold the packet type, so the rest is masked off before comparing.
    EXPECT_EQ(ms->GetScanIndex(s)->packetType & 0xFFFF, PACKET_CENTROID);
    for (size_t c = 0; c < compounds.size(); ++c)
      if (std::abs(event->PrecursorMass(0) - compounds[c].MonoisotopicMz()) < 0.006) ++chosen[c];
    std::vector<CString> labels, values;
    ASSERT_EQ(GetTrailerExtraDataAtScan(s, labels, values, ms), 1);
    EXPECT_EQ(labels[5], L"Master Scan Number:");
    // The master scan must come before the MS2 scan that names it.
    EXPECT_LT(std::stoi(values[5].str()), s);
  }
  for (size_t c = 0; c < compounds.size(); ++c) EXPECT_GT(chosen[c], 0u) << compounds[c].name.ToUtf8();
  // One MS1 filter and one MS2 filter per compound.
  EXPECT_EQ(file->GetFilterList(header.firstScan, header.lastScan).size(), compounds.size() + 1);
}

TEST_F(SampleRun, DetectorsAndRecords) {
  const SampleRunSettings settings = SmallSampleRunSettings();
  ASSERT_EQ(file->NumberOfVirtualControllers(), 4);
  ASSERT_NE(file->SetVirtualDataObject(PDA_DEVICE, 1), nullptr);
  EXPECT_EQ(file->NumScanIndexes(), static_cast<int>(settings.durationMinutes * 60 * settings.pdaPerSecond));
  std::unique_ptr<CRawScan> spectrum(file->GetScan(1));
  ASSERT_NE(spectrum, nullptr);
  // Both ends count: (800 - 190) / 10 + 1 = 62.
  EXPECT_EQ(spectrum->GetTotalPeaks(), 62);  // 190 .. 800 nm in 10 nm steps
  ASSERT_NE(file->SetVirtualDataObject(UV_DEVICE, 1), nullptr);
  EXPECT_EQ(file->NumScanIndexes(), static_cast<int>(settings.durationMinutes * 60 * settings.uvPerSecond));
  ASSERT_NE(file->SetVirtualDataObject(ANALOG_DEVICE, 1), nullptr);
  ASSERT_NE(file->GetVirtualDataObject(), nullptr);
  EXPECT_EQ(file->GetVirtualDataObject()->GetInstID().ChannelLabel(0), L"Pressure");
  EXPECT_EQ(file->IsStatusLogExist(), 1);

  CVirtualData* ms = file->SetVirtualDataObject(MS_DEVICE, 1);
  EXPECT_EQ(ms->StatusLogEntryCount(), 19);  // every 10 s over 3 minutes, both ends
  EXPECT_EQ(ms->TuneSegmentCount(), 3);
  // The last scan belongs to segment 2, the last of the three tune segments when counted from 0.
  EXPECT_EQ(ms->GetScanIndex(file->GetRunHeader().lastScan)->segmentNumber, 2);
  EXPECT_EQ(file->GetErrorCount(), 2);
  EXPECT_EQ(file->GetSeqRow().SampleName(), L"Drug mix, 4 compounds");
  EXPECT_NE(file->GetSeqRow().Comment().Find(L"\r\n"), -1);
  CMethodStg* methods = file->GetMethodFile().GetMethodStg();
  ASSERT_NE(methods, nullptr);
  // The sub-storages are opened before their names are asked for and looked up.
  ASSERT_EQ(methods->OpenSubStorages(), S_OK);
  EXPECT_EQ(methods->SubStorageNames().size(), 2u);
  for (const CString& name : methods->SubStorageNames()) {
    IStream* text = nullptr;
    ASSERT_EQ(methods->FindSubStorageName(name)->OpenStream(L"Text", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                                            &text),
              S_OK);
    STATSTG stat;
    text->Stat(&stat, STATFLAG_NONAME);
    EXPECT_GT(stat.cbSize.QuadPart, 100u);
    // OpenStream handed over a reference, which has to be given back for each method.
    text->Release();
  }
}

TEST(SampleRunSeed, TheSameSeedWritesTheSameFile) {
  rawfixture::TempDir dir;
  SampleRunSettings settings = SmallSampleRunSettings();
  settings.durationMinutes = 1.0;
  settings.compoundCount = 2;
  const std::wstring a = dir.File(L"a.rawdb"), b = dir.File(L"b.rawdb"), c = dir.File(L"c.rawdb");
  ASSERT_TRUE(WriteSampleRun(a, settings));
  ASSERT_TRUE(WriteSampleRun(b, settings));
  settings.seed += 1;
  ASSERT_TRUE(WriteSampleRun(c, settings));
  // The files are compared byte for byte, so anything written into them may depend on the settings
  // alone, not on the clock or the path.
  EXPECT_EQ(Contents(a), Contents(b));
  EXPECT_NE(Contents(a), Contents(c));
  // A negative duration is refused with a reason. The error argument is optional, as the calls
  // above leave it out.
  settings.durationMinutes = -1.0;
  CString error;
  EXPECT_FALSE(WriteSampleRun(dir.File(L"d.rawdb"), settings, &error));
  EXPECT_FALSE(error.IsEmpty());
}

}  // namespace
