/*
 * Draws the sample information table of a run and compares its exported text, column widths and
 * heading with fixed expectations. A display reads the attached run when it is drawn, so the tests
 * attach the fixture's file, draw, and only then export. Where a case needs a sample type or
 * comment of its own, a small subclass reaches the protected sequence row and no file is involved.
 * The later tests cover the range commands, storing and copying.
 */
#include "lists/CRunHeaderDisplay.h"

#include "TextDisplayTesting.h"

using namespace texttest;

namespace {

class RunHeader : public TextRunTest {};

// A report whose sequence row the test sets.
class RowReport : public CRunHeaderReport {
public:
  // Returns a reference, so a comment set through it stays in the report until the next one
  // replaces it.
  CSeqRow& Row() { return m_SeqRow; }
};

// The comment rows of a table: the rows after the sample name up to the
// first user text (labelled ":" in a report without user labels).
std::wstring CommentRows(RowReport& report) {
  // Builds the table anew from the row as it stands now, which lets one report serve several
  // comments in turn.
  report.Create();
  const std::wstring text = Export(report);
  // The export opens with an empty line. Searching from index 2 skips that break and finds the one
  // ending the sample name row.
  const size_t from = text.find(L"\r\n", 2) + 2;
  // The search starts two characters back so that the break before `from` can match too. Without
  // comment rows it matches there, and the length is (from - 2) + 2 - from = 0, an empty string
  // rather than a missed match.
  return text.substr(from, text.find(L"\r\n:\t", from - 2) + 2 - from);
}

}  // namespace

TEST_F(RunHeader, TheSampleInformationTable) {
  CRunHeaderDisplay display;
  display.SetDataFile(File());
  const Drawing drawing = Draw(display);
  EXPECT_EQ(Export(display),
            L"\r\n"
            L"Sample Name:\tCaffeine\r\n"
            L"Comments:\tline one\r\n"
            L"\tline two\r\n"
            L"Study:\tS-1\r\n"
            L"Client:\tACME\r\n"
            L"Lab:\t\r\n"
            L"Analyst:\tKim\r\n"
            L"Batch:\tB7\r\n"
            L"Instrument Method:\tLCMS_fast\r\n"
            L"Processing Method:\tQuant\r\n"
            L"Vial:\t  A1\r\n"
            L"Injection Volume (\u00b5l):\t   2.50\r\n"
            L"Sample Weight:\t   1.25\r\n"
            L"Sample Volume (\u00b5l):\t 100.00\r\n"
            L"ISTD Amount:\t   0.50\r\n"
            L"Dil Factor:\t  10.00\r\n");
  // The longest label, "Injection Volume (µl):", has 22 characters.
  EXPECT_EQ(display.BaseTextReport()->GetWidth(0), 22);
  EXPECT_EQ(display.BaseTextReport()->GetWidth(1), 30);
  EXPECT_EQ(FirstTexts(drawing, 9), (std::vector<std::wstring>{L"RUN", L"Type:", L"Std Bracket", L"Level:", L"L2",
                                                                L"ID:", L"ID-42", L"Row:", L"7"}));
}

TEST_F(RunHeader, TheSampleTypeNamesAndTheirLevels) {
  const struct {
    int type;
    const wchar_t* name;
    // Whether "Level:" follows the type name; otherwise "ID:" moves up into its place.
    bool level;
  } cases[] = {
      {0, L"Unknown", false},     {1, L"Blank", false},         {2, L"QC", true},
      {5, L"Std Bracket", true},  {7, L"Std Bracket End", true}, {8, L"Program", false},
      {9, L"Invalid", false},     {-1, L"Invalid", false},
  };
  for (const auto& c : cases) {
    class TypedDisplay : public CRunHeaderDisplay {
    public:
      explicit TypedDisplay(int type) {
        seqrowinfo info = m_SeqRow.RowInfo();
        info.sampleType = type;
        m_SeqRow.SetRowInfo(info);
        // Every type gets a level, so a heading without "Level:" is due to the type and not to an
        // empty level.
        m_SeqRow.SetLevel(L"L9");
      }
    } display(c.type);
    display.Heading();
    const Drawing drawing = Draw(display);  // no file: nothing read, the heading drawn
    ASSERT_GE(drawing.texts.size(), 3u);
    EXPECT_EQ(drawing.texts[2].text, c.name) << c.type;
    EXPECT_EQ(drawing.texts[3].text, c.level ? L"Level:" : L"ID:") << c.type;
  }
}

TEST_F(RunHeader, CommentsAreCutThenSplitAtLineBreaks) {
  RowReport report;
  report.Row().SetComment(L"a\r\nb\r\nc");
  EXPECT_EQ(CommentRows(report), L"Comments:\ta\r\n\tb\r\n\tc\r\n");
  report.Row().SetComment(L"a\r\n\r\nb");
  // The empty line between the two breaks gives no row of its own.
  EXPECT_EQ(CommentRows(report), L"Comments:\ta\r\n\tb\r\n");
  report.Row().SetComment(L"\r\n\n");
  EXPECT_EQ(CommentRows(report), L"") << "line breaks only: no row";
  // 4,090 characters and the two of the line break make 4,092, which leaves room for three more,
  // "abc", before the cut at 4,095.
  report.Row().SetComment((std::wstring(4090, L'x') + L"\r\nabcdefgh").c_str());
  const std::wstring rows = CommentRows(report);
  EXPECT_NE(rows.find(L"\tabc\r\n"), std::wstring::npos) << "cut at 4,095 characters";
  EXPECT_EQ(rows.find(L"abcd"), std::wstring::npos);
}

TEST_F(RunHeader, ReportClearShowsTheMessageInOneColumn) {
  CRunHeaderReport report;
  report.ReportClear();
  EXPECT_EQ(Export(report), L"\r\nNo sample information present.\r\n");
  EXPECT_EQ(report.BaseTextReport()->GetWidth(0), 50);
}

TEST_F(RunHeader, CommandsOnlyTellWhetherAFileIsAttached) {
  CRunHeaderDisplay display;
  EXPECT_EQ(display.SetScanRange(1, 2), 0);
  EXPECT_EQ(display.Options(), 0);
  EXPECT_EQ(display.SetTimeRange(1.0, 2.0), 0);
  display.SetDataFile(File());
  Draw(display);
  const std::wstring before = Export(display);
  EXPECT_EQ(display.SetScanRange(1, 2), 1);
  EXPECT_EQ(display.Options(), 1);
  EXPECT_EQ(display.SetTimeRange(1.0, 2.0), 1);
  EXPECT_EQ(display.PanAbove(), 1);
  Draw(display);
  EXPECT_EQ(Export(display), before) << "nothing rebuilt";
  double low = 0.0, high = 0.0;
  display.GetTimeRange(&low, &high);
  // The range asked for above, 1.0 to 2.0, was not taken over: the end is still 1.001.
  EXPECT_EQ(low, 1.0);
  EXPECT_EQ(high, 1.001);
  display.GetTimeLimits(&low, &high);
  EXPECT_EQ(high, 3.0) << "the run header read with the records";
}

TEST_F(RunHeader, StoresNothingOfItsOwnAndACopyReadsAgain) {
  CRunHeaderDisplay display;
  // Nothing follows the records of the base classes, so a field added to the stored form would
  // fail here.
  const Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &display; });
  EXPECT_EQ(stored, BaseRecords("CRunHeaderDisplay", 1, "CRunHeaderReport"));
  display.SetDataFile(File());
  CRunHeaderDisplay copy(display);
  EXPECT_EQ(copy.GetDataFile(), File());
  // The original was never drawn, so the copy has no table to take over and must read the file
  // itself.
  Draw(copy);
  EXPECT_NE(Export(copy).find(L"Caffeine"), std::wstring::npos);
}
