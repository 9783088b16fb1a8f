// Heading and title texts of a spectrum trace: file name, scans, times,
// averaging, background, processing, normalisation level and filters.
#include <gtest/gtest.h>

#include <map>

#include "data/CSpecData.h"
#include "engine/CfontAttributes.h"
#include "engine/Cgraph.h"
#include "engine/CtextBlock.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/analysis/CPeak.h"
#include "platform/analysis/CProcMethod.h"
#include "platform/analysis/CRsltFile.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/win32/RegistryStore.h"
#include "support/SpecDataRunTest.h"
#include "support/StandardRunTest.h"

namespace {

using rawfixture::SpecScan;

// Captions, separators and the unit are black, values are blue, and the filter set on the trace is
// dark red. PALETTERGB puts a flag in the high byte, and comparing colours includes it, so a plain
// RGB of the same shade would not match.
constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);
constexpr COLORREF kBlue = PALETTERGB(0, 0, 150);
constexpr COLORREF kDarkRed = PALETTERGB(200, 0, 0);

// One drawn message: its text and colour.
struct Message {
  std::string text;
  COLORREF color;
  bool operator==(const Message&) const = default;
};
// GoogleTest prints a failed comparison through this operator. The stream goes back to decimal
// afterwards, since the hex setting would otherwise stick to numbers written later.
std::ostream& operator<<(std::ostream& out, const Message& m) {
  return out << '"' << m.text << "\" colour " << std::hex << m.color << std::dec;
}
using Line = std::vector<Message>;

// What a spectrum report would be handed; keeps the scans for the heading.
struct ScansSpy {
  std::vector<const CRawScan*> scans;
  void SetScans(int count, int, int, const CRawScan* const* s, int, int, const CString*, stTesPeakInfo*,
                unsigned long*, int, int*, LabelPeak**, CIsotopeList**) {
    // Copies the pointers, not the scans, so the scans must still exist when a heading is built
    // from them.
    scans.assign(s, s + count);
  }
};

// A test binds a run, reads it with ReadScans or AverageScans, which leave the spectra in `spy`,
// and then builds the coloured heading with Heading or the plain title with First and Second.
class SpecDataHeading : public rawfixture::SpecDataRunTest {
protected:
  void SetUp() override {
    // The store is one instance for the whole process, so a value set by one test would reach the
    // next; it is emptied before and after every test.
    Registry().DisablePersistence();
    Registry().Clear();
    block.SetRect(RECT{0, 0, 99999, 41});
  }
  void TearDown() override { Registry().Clear(); }
  static win32::RegistryStore& Registry() { return win32::RegistryStore::Instance(); }

  // A run of scans 1 .. 20 at `step` minutes, positive unless listed.
  void BindRun(double step, std::vector<int> negative = {}, int packet = PACKET_CENTROID,
               const wchar_t* name = L"run.raw") {
    std::vector<SpecScan> scans;
    for (int k = 1; k <= 20; ++k) {
      const bool minus = std::find(negative.begin(), negative.end(), k) != negative.end();
      scans.push_back({step * k, 10.0, minus ? BYTE(POLARITY_NEGATIVE) : BYTE(POLARITY_POSITIVE), packet});
    }
    // The right side runs first, so a previous run is still open while the new one is written, and
    // is closed by the assignment. A test that binds twice therefore releases the trace beforehand
    // and gives the new run another name.
    file = Open(dir, name, scans);
    // A failed ASSERT leaves this helper but not the test that called it, and it needs a function
    // returning void.
    ASSERT_NE(file, nullptr);
    trace.EnableTrace(1);
    ASSERT_NE(trace.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE)), nullptr);
  }
  // Per-scan spectra of the range; their scans are the heading's.
  void ReadScans(int firstScan, int lastScan) {
    // The two zeros keep both ends where they are given instead of tying them to the ends of the
    // file.
    trace.SetScanRange(firstScan, lastScan, 0, 0);
    ASSERT_EQ(trace.UpdateData(spy, 0, 0, SMOOTHING_BOXCAR, 3, 0, 3, 6.0, 0, nullptr, nullptr, nullptr, 0, 0, 500.0,
                               TOLERANCE_MMU),
              1);
  }
  // One averaged spectrum of the range.
  void AverageScans(int firstScan, int lastScan) {
    trace.SetScanRange(firstScan, lastScan, 0, 0);
    // Starts as null and comes back as an object the caller owns; `average` takes it over below.
    CRawScan* result = nullptr;
    int averaged = 0, first = 0, last = 0;
    ASSERT_EQ(trace.UpdateAverageData(result, 0, SMOOTHING_BOXCAR, 3, &averaged, &first, &last, 0, 3, 6.0, 0,
                                      nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, 500.0, TOLERANCE_MMU, 0),
              1);
    // Frees the average of an earlier call, so `spy` must be pointed at the new one before
    // anything reads its scans.
    average.reset(result);
    spy.scans = {average.get()};
  }
  // Null until something has been read. The array belongs to the vector, so the pointer holds
  // until the next read replaces the contents.
  const CRawScan** Scans() { return spy.scans.empty() ? nullptr : spy.scans.data(); }

  // The heading (with a heading line, no processing) of `shown` spectra,
  // drawn; its lines in order.
  std::vector<Line> Heading(int shown) {
    // The leading 1 and 0 ask for the heading line and for the file name without its folders. The
    // later zeros switch smoothing, refining and enhancement off, so the numbers beside them leave
    // no text.
    trace.ConstructHeading(graph, block, 1, 0, shown, Scans(), 0, 0, SMOOTHING_BOXCAR, 7, 0, 3, 6.0, CString(), 0,
                           nullptr, nullptr, nullptr, nullptr);
    return Draw();
  }
  // Plays the block into a metafile and rebuilds its lines from the recorded text calls, so the
  // tests see what is really drawn and in which colour.
  std::vector<Line> Draw() {
    CMetaFileDC dc;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(dc.Create());
    CFont gdiFont;
    dc.SelectObject(font.Create(gdiFont, &dc));
    block.Draw(&dc, nullptr);
    // Keyed by vertical position: pieces with the same y form one line in drawing order, and the
    // map hands the lines back sorted by y.
    std::map<int, Line> lines;
    for (const gdi::Record& r : dc.Records())
      if (r.op == gdi::RecordOp::TextOut) lines[r.points[0].y].push_back({WideToUtf8(r.text), r.state.textColor});
    std::vector<Line> out;
    for (auto& [y, line] : lines) out.push_back(line);
    return out;
  }
  std::string First(int shown) { return trace.ConstructFirstString(graph, 0, shown, Scans(), 0).ToUtf8(); }
  std::string Second(int shown) { return trace.ConstructSecondString(graph, 0, shown, Scans(), 0).ToUtf8(); }

  ScansSpy spy;
  std::unique_ptr<CRawScan> average;
  Cgraph graph;
  // Declared before `block`, whose constructor takes its address, so the font is built first and
  // destroyed last.
  CfontAttributes font{-14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial", 0};
  CtextBlock block{80.0, 1.0, &font};
};

std::vector<std::string> Texts(const Line& line) {
  std::vector<std::string> texts;
  for (const Message& m : line) texts.push_back(m.text);
  return texts;
}

TEST_F(SpecDataHeading, OneScanShowsItsNumberTimeAndPolarity) {
  std::vector<SpecScan> scans;
  // Times run 0.1 .. 1.1 and then 1.2345, so they keep rising and scan 12 has digits that must be
  // rounded away.
  for (int k = 1; k <= 12; ++k) scans.push_back({k == 12 ? 1.2345 : 0.1 * k});
  file = Open(dir, L"run.raw", scans);
  trace.EnableTrace(1);
  trace.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  ReadScans(12, 12);
  const std::vector<Line> lines = Heading(1);
  ASSERT_EQ(lines.size(), 2u);
  // The first eight pieces identify the scan; the level caption and its value follow and are
  // compared separately.
  const Line first(lines[0].begin(), lines[0].begin() + 8);
  EXPECT_EQ(first, (Line{{"run", kBlue}, {" ", kBlack}, {"#", kBlack}, {"12", kBlue}, {"RT:", kBlack},
                         {"1.23", kBlue}, {"P:", kBlack}, {"+", kBlue}}));
  EXPECT_EQ(Line(lines[0].begin() + 8, lines[0].end()), (Line{{"NL:", kBlack}, {"0", kBlue}}));
  EXPECT_EQ(lines[1], (Line{{"T:", kBlack}, {"+ c full ms", kBlue}})) << "the scan's own filter";

  EXPECT_EQ(First(1), "run#12  RT: 1.23 P: + ");
  EXPECT_EQ(Second(1), "T: + c full ms ");
  // The axis label is the two title strings joined with nothing between them, as the first already
  // ends in a space.
  EXPECT_EQ(trace.ConstructRightAxisLabel(graph, 0, 1, Scans(), 0).ToUtf8(), First(1) + Second(1));

  // The heading adds the delay; the title does not.
  trace.SetDelay(0.5);
  // Piece 5 is the retention time: 1.2345 + 0.5 = 1.7345, shown as 1.73.
  EXPECT_EQ(Heading(1)[0][5].text, "1.73");
  EXPECT_EQ(First(1), "run#12  RT: 1.23 P: + ");
  // The configured retention-time precision.
  Registry().SetValue(win32::RegRoot::CurrentUser, kQuarrionDefaultsPath, L"Retention Time Precision", DWORD{1});
  // The precision is read when the text is built, so no new read of the scans is needed: 1.7345
  // gives 1.7 here, and the title, still without the delay, gives 1.2.
  EXPECT_EQ(Heading(1)[0][5].text, "1.7");
  EXPECT_EQ(First(1), "run#12  RT: 1.2 P: + ");
}

TEST_F(SpecDataHeading, NegativeScansAndNoScans) {
  BindRun(0.25, {3});
  ReadScans(3, 3);
  // Piece 7 is the value after the "P:" caption.
  EXPECT_EQ(Texts(Heading(1)[0])[7], "-");
  EXPECT_EQ(First(1), "run#3  RT: 0.75 P: - ");
  // With a count of zero the scans passed along are not described: number and time both read
  // "none", and polarity and level are left out.
  EXPECT_EQ(Texts(Heading(0)[0]), (std::vector<std::string>{"run", " ", "#", "none", "RT:", "none"}));
  EXPECT_EQ(First(0), "run#none  RT: none ");
  // Several scans shown one by one: the range and its two times.
  ReadScans(3, 5);
  // Scan 3 is negative and scans 4 and 5 are positive; a range shows no polarity at all. Its times
  // are 3 x 0.25 and 5 x 0.25.
  EXPECT_EQ(Texts(Heading(3)[0]),
            (std::vector<std::string>{"run", " ", "#", "3-5", "RT:", "0.75-1.25", "NL:", "0"}));
  EXPECT_EQ(First(3), "run#3-5  RT: 0.75-1.25 ");
}

TEST_F(SpecDataHeading, AveragesShowTheirScansTimesAndCount) {
  BindRun(0.25);
  AverageScans(10, 14);
  const Line line = Heading(1)[0];
  // Scans 10 to 14 are five scans, at 10 x 0.25 = 2.50 to 14 x 0.25 = 3.50 minutes.
  EXPECT_EQ(Texts(line), (std::vector<std::string>{"run", " ", "#", "10-14", "RT:", "2.50-3.50", "AV:", "5", "NL:",
                                                   "0"}));
  EXPECT_EQ(First(1), "run#10-14  RT: 2.50-3.50  AV: 5 ");
  // An average of one scan still counts as an average: it shows "AV: 1" and no polarity, unlike
  // the same scan read on its own.
  AverageScans(10, 10);
  EXPECT_EQ(Texts(Heading(1)[0]),
            (std::vector<std::string>{"run", " ", "#", "10", "RT:", "2.50", "AV:", "1", "NL:", "0"}));
  EXPECT_EQ(First(1), "run#10  RT: 2.50  AV: 1 ");
}

TEST_F(SpecDataHeading, BackgroundRangesFollowTheirCount) {
  BindRun(0.2);
  trace.SubtractReg(1, 2.0, 2.0);  // scan 10
  trace.SubtractReg(2, 3.0, 4.0);  // scans 15 .. 20
  trace.EnableBkgRange1(1);
  // The background scans are found and counted while averaging, so this runs after the ranges are
  // set and before the heading is built.
  AverageScans(2, 3);
  const Line line = Heading(1)[0];
  // Guards the iterators below, which reach up to piece 11.
  ASSERT_GE(line.size(), 11u);
  // One scan at 2.00 and six from 3.00 to 4.00 make the 7. Both ranges are drawn as one piece, and
  // a range of a single scan shows one time instead of two.
  EXPECT_EQ(Line(line.begin() + 8, line.begin() + 11),
            (Line{{"SB:", kBlack}, {"7", kBlue}, {"2.00 , 3.00-4.00", kBlue}}));
  EXPECT_EQ(First(1), "run#2-3  RT: 0.40-0.60  AV: 2 SB: 7  2.00  , 3.00-4.00 ");
  trace.ClearSubtract(1);
  // Averaging again brings the count up to date: without scan 10 the six scans 15 .. 20 remain.
  AverageScans(2, 3);
  EXPECT_EQ(trace.ConstructBKGSBString().ToUtf8(), "SB: 6  3.00-4.00 ");
}

TEST_F(SpecDataHeading, SmoothingIsShownForProfileSpectraOnly) {
  // Asks for smoothing over 7 points with the heading line switched off, so anything drawn is
  // processing text.
  const auto smoothed = [](CSpecData& t, Cgraph& g, CtextBlock& b, const CRawScan** scans) {
    t.ConstructHeading(g, b, 0, 0, 1, scans, 0, 1, SMOOTHING_GAUSSIAN, 7, 0, 3, 6.0, CString(), 0, nullptr, nullptr,
                       nullptr, nullptr);
  };
  BindRun(0.25, {}, PACKET_PROFILE);
  ReadScans(2, 2);
  smoothed(trace, graph, block, Scans());
  // The text is the number of points followed by a letter for the kind, G for Gaussian; the boxcar
  // case below gives B.
  EXPECT_EQ(Draw(), (std::vector<Line>{{{"SM:", kBlack}, {"7G", kBlue}}}));
  trace.ConstructHeading(graph, block, 0, 0, 1, Scans(), 0, 1, SMOOTHING_BOXCAR, 5, 0, 3, 6.0, CString(), 0, nullptr,
                         nullptr, nullptr, nullptr);
  EXPECT_EQ(Texts(Draw()[0]), (std::vector<std::string>{"SM:", "5B"}));

  // The trace must let go of the profile run before BindRun replaces `file` and so closes it.
  trace.ReleaseTheRawfile();
  BindRun(0.25, {}, PACKET_CENTROID, L"centroid.raw");
  ReadScans(2, 2);
  smoothed(trace, graph, block, Scans());
  // The same request as above draws nothing, because centroid spectra are not smoothed.
  EXPECT_TRUE(Draw().empty());
}

TEST_F(SpecDataHeading, FileNamesLoseTheirFoldersAndExtensionUnlessTheFullPathIsShown) {
  // Only the last extension goes, so "a.b.rawdb" keeps its first dot, and a dot with nothing after
  // it is not taken for an extension.
  const struct {
    const wchar_t* name;
    const char* shown;
  } cases[] = {{L"run.raw", "run"}, {L"run.", "run."}, {L"a.b.rawdb", "a.b"}, {L"plain", "plain"}};
  for (const auto& c : cases) {
    // On the first pass nothing is bound yet, and the call must accept that.
    trace.ReleaseTheRawfile();
    BindRun(0.25, {}, PACKET_CENTROID, c.name);
    ReadScans(2, 2);
    EXPECT_EQ(Heading(1)[0][0].text, c.shown);
    // Comparing one character past the name, the "#", catches an extension that was left on.
    EXPECT_EQ(First(1).substr(0, std::strlen(c.shown) + 1), std::string(c.shown) + "#");
  }
  // The run named "plain" is still bound after the loop, so its path is the one expected.
  const std::string path = WideToUtf8(dir.File(L"plain"));
  EXPECT_EQ(trace.ConstructFirstString(graph, 1, 1, Scans(), 0).ToUtf8().substr(0, path.size()), path);
  trace.ConstructHeading(graph, block, 1, 1, 1, Scans(), 0, 0, SMOOTHING_BOXCAR, 7, 0, 3, 6.0, CString(), 0, nullptr,
                         nullptr, nullptr, nullptr);
  EXPECT_EQ(Draw()[0][0].text, path);

  // A simulated trace without a stream shows its formula in the title.
  CSpecData simulated;
  // With neither file nor scans, the formula takes the place of the file name and the rest reads
  // "none".
  simulated.EnableTrace(1);
  simulated.DataSimulated(1);
  simulated.SimFormula(L"C6H6");
  EXPECT_EQ(simulated.ConstructFirstString(graph, 0, 0, nullptr, 0).ToUtf8(), "C6H6#none  RT: none ");
}

TEST_F(SpecDataHeading, FiltersThatTheScanPassesAreShownInDarkRed) {
  BindRun(0.25, {5});
  const CFilter plus = rawfixture::ParseFilter(L"+");
  trace.SetFilter(&plus);
  ReadScans(2, 2);
  EXPECT_EQ(Heading(1)[1], (Line{{"F:", kBlack}, {"+", kDarkRed}}));
  EXPECT_EQ(Second(1), "F: + ");
  // A filter the scan does not pass: the scan's own filter.
  const CFilter minus = rawfixture::ParseFilter(L"-");
  // Scan 5 is read under a filter it passes, and the filter is swapped afterwards without reading
  // again. That leaves a spectrum at hand which fails the trace's filter.
  trace.SetFilter(&minus);
  ReadScans(5, 5);
  trace.SetFilter(&plus);
  EXPECT_EQ(Heading(1)[1], (Line{{"T:", kBlack}, {"- c full ms", kBlue}}));
  EXPECT_EQ(Second(1), "T: - c full ms ");
  // Several scans shown one by one: the trace's filter, when there is one.
  ReadScans(2, 4);
  EXPECT_EQ(Heading(3)[1], (Line{{"F:", kBlack}, {"+", kDarkRed}}));
  EXPECT_EQ(Second(3), "F: + ");
  trace.SetFilter(nullptr);
  ReadScans(2, 4);
  // Without a filter on the trace there is no second line at all; the filters of the separate
  // scans are not listed.
  EXPECT_EQ(Heading(3).size(), 1u);
  EXPECT_EQ(Second(3), "");
  // A given filter text stands in place of both.
  CString msn = L"ms2 500.00";
  trace.ConstructHeading(graph, block, 1, 0, 1, Scans(), 0, 0, SMOOTHING_BOXCAR, 7, 0, 3, 6.0, CString(), 0, nullptr,
                         nullptr, nullptr, &msn);
  EXPECT_EQ(Draw()[1], (Line{{"T:", kBlack}, {"ms2 500.00", kBlue}}));
}

TEST_F(SpecDataHeading, ProcessingTextsFollowTheirSettings) {
  BindRun(0.25);
  // Scan 10 lies at 2.50 minutes, inside the peak from 2.0 to 3.0 set up below, whose apex at 2.25
  // is scan 9.
  AverageScans(10, 10);
  CProcMethod method;
  method.m_bSpectrumEnhancement = true;
  CRsltFile results;
  _peak_info info;
  info.m_dStartTime = 2.0, info.m_dApexTime = 2.25, info.m_dEndTime = 3.0;  // scans 8, 9, 12
  results.AddPeak(1, CPeak(info));
  const struct {
    int mode;
    std::vector<std::string> texts;
  } cases[] = {
      {CProcMethod::eRefine, {"RF:", "6.00, 3"}},
      {CProcMethod::eCombine, {"AV:", "3", "SB:", "6 6-8 10-12"}},  // around scan 9
      {CProcMethod::eThreshold, {"TH:", "1.00"}},
  };
  for (const auto& c : cases) {
    method.m_nEnhanceMode = c.mode;
    // Passes a mass text, the trace's own refine settings (3 and 6.0) and the enhancement of the
    // method, so the three kinds of text appear together.
    trace.ConstructHeading(graph, block, 0, 0, 1, Scans(), 0, 0, SMOOTHING_BOXCAR, 7, 1, 3, 6.0, L"512.3", 1,
                           &results, &method, nullptr, nullptr);
    // These come first in every mode. In refine mode a second "RF:" follows from the method, told
    // apart by the space after its comma.
    std::vector<std::string> expected = {"Avg MW:", "512.3", "RF:", "6.00,3"};
    expected.insert(expected.end(), c.texts.begin(), c.texts.end());
    EXPECT_EQ(Texts(Draw()[0]), expected) << c.mode;
  }
  // Without an enclosing peak the combine centres on the start of the last
  // peak looked at (scan 8 here).
  trace.SetScanRange(15, 15, 0, 0);
  // Scan 15 lies at 3.75 minutes, past the end of the peak. The spectrum passed is still the
  // average of scan 10, so the place looked up is the trace's range and not the spectrum's.
  method.m_nEnhanceMode = CProcMethod::eCombine;
  trace.ConstructHeading(graph, block, 0, 0, 1, Scans(), 0, 0, SMOOTHING_BOXCAR, 7, 0, 3, 6.0, CString(), 1,
                         &results, &method, nullptr, nullptr);
  // Three scans around scan 8 are averaged, with 5 .. 7 and 9 .. 11 as background: the numbers of
  // the case above, moved down by one.
  EXPECT_EQ(Texts(Draw()[0]), (std::vector<std::string>{"AV:", "3", "SB:", "6 5-7 9-11"}));
}

TEST_F(SpecDataHeading, APdaLevelIsInMicroAbsorbanceUnits) {
  const std::wstring path = dir.File(L"standard.rawdb");
  // Writes a run that also holds a PDA stream, which the runs made by BindRun are not used for.
  ASSERT_TRUE(rawfixture::WriteStandardRun(path));
  file = std::make_unique<CRawfile>(path.c_str(), 0);
  trace.EnableTrace(1);
  ASSERT_NE(trace.SetTheDataObjToPlot(CDataObj(file.get(), PDA_DEVICE)), nullptr);
  ReadScans(1, 1);
  const Line line = Heading(1)[0];
  ASSERT_GE(line.size(), 2u);
  // The unit follows the level as a piece of its own in the caption colour; the mass spectra above
  // end with the bare level.
  EXPECT_EQ(Line(line.end() - 3, line.end()), (Line{{"NL:", kBlack}, {"0", kBlue}, {"microAU", kBlack}}));
}

}  // namespace
