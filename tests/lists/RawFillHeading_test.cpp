/*
 * Writes small one-scan run files, fills a text block from each with RawFillHeading, draws the
 * block on a metafile and compares the recorded text positions, colours and lines with fixed
 * expectations. Run produces the opened file, and Draw renders the fixture's block and returns its
 * texts in drawing order: name, date, sample, then comment pieces. The expected pixel numbers hold
 * only for the fixture's font and block rectangle, and the expected names and dates only under the
 * working folder, time zone and locale that the suite sets up.
 */
#include "lists/RawFillHeading.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/CfontAttributes.h"
#include "engine/CtextBlock.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/win32/FileTime.h"
#include "support/RawFixture.h"
#include "support/RecordedCalls.h"

using gdi::RecordOp;
using recorded::Text;
using Texts = std::vector<Text>;

namespace {

constexpr COLORREF kValueBlue = PALETTERGB(0, 0, 150);

// Texts stored in a run. The pointers are borrowed, so a string built at run time must outlive the
// call to Run. Sample and comment start empty, which makes the heading fall back to the instrument
// name and model.
struct RunTexts {
  const wchar_t* sample = L"";
  const wchar_t* comment = L"";
  const wchar_t* instName = L"Orbit 9";
  const wchar_t* model = L"Bench Trap";
};

FILETIME Date(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  SYSTEMTIME st{};
  st.wYear = year, st.wMonth = month, st.wDay = day;
  st.wHour = hour, st.wMinute = minute, st.wSecond = second;
  FILETIME ft{};
  EXPECT_TRUE(SystemTimeToFileTime(&st, &ft));
  return ft;
}

// Heading tests run in a folder of their own (so that display names are
// relative to it), with times shown in UTC and the "C" locale's formats.
// The block's font measures 10 x 14 pixels per character on a metafile.
class RawHeading : public ::testing::Test {
protected:
  // The old working folder has to be read before it is changed, since teardown returns to it.
  static void SetUpTestSuite() {
    s_dir = std::make_unique<rawfixture::TempDir>();
    s_folder = std::filesystem::canonical(s_dir->Path());
    s_saved = std::filesystem::current_path();
    std::filesystem::current_path(s_folder);
    const char* tz = std::getenv("TZ");
    s_hadTz = tz != nullptr;
    // Copied into a string because the setenv call below may invalidate the pointer from getenv.
    if (tz) s_savedTz = tz;
    setenv("TZ", "UTC", 1);
    tzset();
    std::setlocale(LC_TIME, "C");
  }
  // Leaves the test folder before its TempDir is released. A TZ that was unset is unset again
  // rather than set to an empty string.
  static void TearDownTestSuite() {
    std::filesystem::current_path(s_saved);
    if (s_hadTz)
      setenv("TZ", s_savedTz.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    s_dir.reset();
  }
  // Wide enough that even a comment line of 4090 characters, 40900 pixels, still fits; bottom edge
  // 41 is where the underline is expected.
  void SetUp() override { block.SetRect(RECT{0, 0, 99999, 41}); }

  // Writes a one-scan run under `name` in the test folder and opens it.
  std::unique_ptr<CRawfile> Run(const std::filesystem::path& name, const RunTexts& texts,
                                FILETIME date = Date(2023, 7, 15, 10, 20, 30)) {
    const std::filesystem::path path = s_folder / name;
    // Needed for names with a folder part, such as "runs/Sample03.dat".
    std::filesystem::create_directories(path.parent_path());
    const std::wstring wide = Utf8ToWide(path.string());
    CRawfileWriter writer(wide.c_str());
    writer.SetCreationDate(date);
    RawControllerSettings ms;
    ms.inst.SetInstName(texts.instName);
    ms.inst.SetModel(texts.model);
    const int c = writer.AddController(MS_DEVICE, ms);
    EXPECT_TRUE(writer.AddScan(c, rawfixture::Scan(1.0, PACKET_CENTROID, {rawfixture::Segment({{100.0, 1.0}})})));
    CSeqRow row;
    row.SetSampleName(texts.sample);
    row.SetComment(texts.comment);
    EXPECT_TRUE(writer.SetSeqRow(row));
    // The file must be finished here, because it is opened for reading while the writer is still
    // in scope.
    EXPECT_TRUE(writer.Close());
    auto file = std::make_unique<CRawfile>(wide.c_str());
    EXPECT_EQ(file->IsError(), 0);
    return file;
  }

  // Draws the block on a new recording; its records stay in `dc`.
  Texts Draw() {
    dc = std::make_unique<CMetaFileDC>();
    EXPECT_TRUE(dc->Create());
    gdiFont = std::make_unique<CFont>();
    dc->SelectObject(font.Create(*gdiFont, dc.get()));
    EXPECT_EQ(font.GetSize(), CSize(10, 14));
    block.Draw(dc.get(), nullptr);
    return recorded::Texts(*dc);
  }

  static std::unique_ptr<rawfixture::TempDir> s_dir;
  static std::filesystem::path s_folder;
  static std::filesystem::path s_saved;
  static bool s_hadTz;
  static std::string s_savedTz;

  std::unique_ptr<CMetaFileDC> dc;
  CfontAttributes font{-14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial", 0};
  std::unique_ptr<CFont> gdiFont;
  // Keeps a pointer to font, so font is declared earlier and outlives the block.
  CtextBlock block{10000.0, 3.0, &font};
};

std::unique_ptr<rawfixture::TempDir> RawHeading::s_dir;
std::filesystem::path RawHeading::s_folder;
std::filesystem::path RawHeading::s_saved;
bool RawHeading::s_hadTz = false;
std::string RawHeading::s_savedTz;

TEST_F(RawHeading, NameDateSampleAndCommentLinesInDarkBlueUnderlined) {
  RunTexts texts;
  texts.sample = L"Caffeine";
  // The doubled line break yields no empty message. The second piece starts at 0.2 + 8 + 1.1 = 9.3
  // characters, which is x = 93.
  texts.comment = L"line one\r\nline two\r\n\r\nline three";
  const auto file = Run("Sample01.raw", texts);
  RawFillHeading(block, file.get());
  // Columns 0.2, 40.1 and 60.1 of lines 0.1 and 1.1; each further comment
  // line 1.1 characters after the previous one.
  EXPECT_EQ(Draw(), (Texts{{2, 1, L"Sample01"},
                           {401, 1, L"07/15/23 10:20:30"},
                           {601, 1, L"Caffeine"},
                           {2, 15, L"line one"},
                           {93, 15, L"line two"},
                           {184, 15, L"line three"}}));
  for (const auto* r : recorded::Of(*dc, RecordOp::TextOut)) EXPECT_EQ(r->state.textColor, kValueBlue);
  EXPECT_EQ(recorded::Segments(*dc), (std::vector<recorded::Segment>{{0, 41, 99999, 41}})) << "underlined";
}

TEST_F(RawHeading, EmptySampleNameAndCommentShowTheInstrumentTexts) {
  const auto file = Run("blank.raw", RunTexts{});
  RawFillHeading(block, file.get());
  const Texts got = Draw();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[2], (Text{601, 1, L"Orbit 9"}));
  EXPECT_EQ(got[3], (Text{2, 15, L"Bench Trap"}));
}

// Three texts are name, date and sample. The model text does not appear either, so a comment made
// only of breaks still counts as present.
TEST_F(RawHeading, CommentOfLineBreaksOnlyAddsNothing) {
  RunTexts texts;
  texts.sample = L"s";
  texts.comment = L"\r\n\n\r";
  const auto file = Run("breaks.raw", texts);
  RawFillHeading(block, file.get());
  EXPECT_EQ(Draw().size(), 3u);
}

TEST_F(RawHeading, LongCommentIsCutBeforeItIsSplit) {
  // 4090 + 2 + 8 = 4100 characters. The cut keeps 4095, breaks included, so 4095 - 4092 = 3 of the
  // b's remain.
  const std::wstring comment = std::wstring(4090, L'a') + L"\r\n" + L"bbbbbbbb";
  RunTexts texts;
  texts.sample = L"s";
  texts.comment = comment.c_str();
  const auto file = Run("long.raw", texts);
  RawFillHeading(block, file.get());
  const Texts got = Draw();
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[3].text.size(), 4090u);
  EXPECT_EQ(got[4].text, L"bbb");
}

TEST_F(RawHeading, ShortExtensionIsDroppedFromTheName) {
  // The extension goes only when a dot stands fourth from the end and no other dot follows it. The
  // folder part stays, relative to the test folder.
  const struct {
    const char* name;
    const wchar_t* shown;
  } cases[] = {
      {"Sample02.raw", L"Sample02"},
      {"run.rawdb", L"run.rawdb"},  // not a three-character extension
      {"run.r.w", L"run.r.w"},      // a dot among the last three characters
      {"noext", L"noext"},
      {"runs/Sample03.dat", L"runs/Sample03"},
  };
  for (const auto& c : cases) {
    const auto file = Run(c.name, RunTexts{});
    RawFillHeading(block, file.get());
    const Texts got = Draw();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].text, c.shown) << c.name;
  }
}

TEST_F(RawHeading, DateBefore1900ShowsTimeValueZero) {
  const auto file = Run("old.raw", RunTexts{}, FILETIME{0, 0});  // 1601
  RawFillHeading(block, file.get());
  // Time value zero is midnight on 1 January 1970 only in UTC, so this text relies on the suite's
  // TZ setting.
  EXPECT_EQ(Draw()[1], (Text{401, 1, L"01/01/70 00:00:00"}));
}

TEST_F(RawHeading, SecondCallReplacesTheMessagesAndNoFileLeavesTheBlockEmpty) {
  RunTexts first;
  first.sample = L"first";
  // Two comment pieces against one in the second run: a message left over from the first call
  // would show up as an extra text.
  first.comment = L"a\r\nb";
  RunTexts second;
  second.sample = L"second";
  second.comment = L"c";
  const auto a = Run("first.raw", first);
  const auto b = Run("second.raw", second);
  RawFillHeading(block, a.get());
  RawFillHeading(block, b.get());
  EXPECT_EQ(Draw(), (Texts{{2, 1, L"second"}, {401, 1, L"07/15/23 10:20:30"}, {601, 1, L"second"}, {2, 15, L"c"}}));

  RawFillHeading(block, nullptr);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(RawHeading, MessagesThatDoNotFitAreLeftOutNotShortened) {
  RunTexts texts;
  texts.sample = L"a sample name far too long for the block";
  const auto file = Run("narrow.raw", texts);
  // The sample name starts at x = 601 and needs 40 characters, 400 pixels, but fewer than 100 are
  // left.
  block.SetRect(RECT{0, 0, 699, 41});  // 70 characters
  RawFillHeading(block, file.get());
  for (const Text& t : Draw()) EXPECT_NE(t.x, 601) << "the sample name is dropped whole";
}

}  // namespace
