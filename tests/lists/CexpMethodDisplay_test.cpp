/*
 * Checks an instrument method display, which shows the text of one method of a run at a time, with
 * the method's name in the heading. Drawing after an attach reads the list of methods, and pans or
 * SetCurrentMethod then choose one by its index from 0. The text is split at line feeds into
 * report rows. The choice survives a new attach and a copy as long as the method exists; stored
 * records carry only a reserved value.
 */
#include "lists/CexpMethodDisplay.h"

#include "TextDisplayTesting.h"

using namespace texttest;

namespace {

class ExpMethod : public TextRunTest {};

}  // namespace

TEST_F(ExpMethod, ShowsOneMethodAtATimeUnderItsName) {
  CexpMethodDisplay display;
  display.SetDataFile(File());
  const Drawing drawing = Draw(display);
  EXPECT_EQ(display.GetMethodCount(), 3);
  // CR LF line ends; an empty line is a row of one space, no row follows the
  // last line end.
  EXPECT_EQ(Export(display), L"\r\nFlow 0.3\r\n \r\nGradient B\r\n");
  EXPECT_EQ(FirstTexts(drawing, 2), (std::vector<std::wstring>{L"RUN", L"Pump"}));
  // The first two texts are the heading, and both are drawn in the same dark blue.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(recorded::Of(*drawing.dc, gdi::RecordOp::TextOut)[i]->state.textColor, PALETTERGB(0, 0, 150));

  EXPECT_EQ(display.PanAbove(), 1);
  const Drawing second = Draw(display);
  EXPECT_EQ(Export(display), L"\r\nScan full\r\nPolarity +\r\n");
  EXPECT_EQ(second.texts[1].text, L"Mass Spectrometer") << "the description replaces the storage name";
}

TEST_F(ExpMethod, AMethodWithoutItsTextStreamShowsASpace) {
  CexpMethodDisplay display;
  display.SetDataFile(File());
  Draw(display);
  // Index 2 is the third method, whose storage has no text. The display still shows its name and
  // one row holding a space.
  ASSERT_TRUE(display.SetCurrentMethod(2));
  const Drawing drawing = Draw(display);
  EXPECT_EQ(Export(display), L"\r\n \r\n");
  EXPECT_EQ(drawing.texts[1].text, L"Autosampler");
  // The old content shows that a failed call overwrites the string, here with a space, instead of
  // leaving it.
  CString text = L"old";
  EXPECT_FALSE(display.GetExpMethod(2, text));
  EXPECT_EQ(text, L" ");
  // The text comes back with its own line ends, before any split into rows; the space for an empty
  // line appears only in the report.
  EXPECT_TRUE(display.GetExpMethod(0, text));
  EXPECT_EQ(text, L"Flow 0.3\r\n\r\nGradient B\r\n");
  // Once read, a method with a description is listed by it, and its storage
  // is no longer found under that name.
  EXPECT_FALSE(display.GetExpMethod(1, text));
  // Three methods have the indexes 0 to 2, so 3 is just past the end.
  EXPECT_FALSE(display.GetExpMethod(3, text));
}

TEST_F(ExpMethod, PansStopAtTheFirstAndLastMethod) {
  CexpMethodDisplay display;
  display.SetDataFile(File());
  Draw(display);
  EXPECT_EQ(display.IsPanScan(), 1);
  EXPECT_EQ(display.PanBelow(), 0);
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(display.PanAbove(), 0);
  EXPECT_EQ(display.GetCurrentMethod(), 2);
}

TEST_F(ExpMethod, AttachingAgainReadsAgainAndKeepsTheMethod) {
  CexpMethodDisplay display;
  display.SetDataFile(File());
  Draw(display);
  display.PanAbove();
  // The index outlives the attach although the list is read again. With the file without methods
  // below, index 1 no longer fits and falls back to 0.
  display.SetDataFile(File());
  Draw(display);
  EXPECT_EQ(display.GetCurrentMethod(), 1);
  EXPECT_EQ(Export(display), L"\r\nScan full\r\nPolarity +\r\n");

  textrun::Options options;
  options.withMethods = false;
  const auto bare = OtherRun(L"nomethods.raw", options);
  display.SetDataFile(bare.get());
  const Drawing drawing = Draw(display);
  EXPECT_EQ(display.GetCurrentMethod(), 0) << "a method that no longer exists";
  EXPECT_EQ(Export(display), L"\r\nNo instrument method present.\r\n");
  EXPECT_EQ(drawing.texts.size(), 1u) << "no heading without methods";
}

// A run of revision 24 is treated as having no methods: the message appears and panning is off,
// just as for a file that lacks them.
TEST_F(ExpMethod, OldRevisionsShowNoMethod) {
  textrun::Options options;
  options.revision = 24;
  const auto old = OtherRun(L"rev24.raw", options);
  ASSERT_NE(old, nullptr);
  CexpMethodDisplay display;
  display.SetDataFile(old.get());
  Draw(display);
  EXPECT_EQ(Export(display), L"\r\nNo instrument method present.\r\n");
  EXPECT_EQ(display.IsPanScan(), 0);
  EXPECT_EQ(display.PanAbove(), 0);
}

// The leading line end in each expected text is the empty heading row. A carriage return before
// the line feed is dropped, an empty line becomes a space, and a last piece without a line feed
// still makes a row. Empty text adds no row at all.
TEST_F(ExpMethod, AddStringSplitsAtLineFeeds) {
  const struct {
    const wchar_t* text;
    const wchar_t* rows;
  } cases[] = {
      {L"A\r\n\r\nB\r\n", L"\r\nA\r\n \r\nB\r\n"},
      {L"A\nB", L"\r\nA\r\nB\r\n"},
      {L"\n", L"\r\n \r\n"},
      {L"", L"\r\n"},
  };
  for (const auto& c : cases) {
    CexpMethodReport report;
    const short width[] = {65};
    // The report is used without a display, so its single column has to be set up before rows are
    // added.
    report.BaseTextReport()->SetColumns(1, width);
    CString text = c.text;
    report.AddString(text);
    EXPECT_EQ(Export(report), c.rows) << c.text;
  }
}

TEST_F(ExpMethod, StoresTheReservedValueInA128ByteBlock) {
  CexpMethodDisplay display;
  const Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &display; });
  EXPECT_EQ(stored, Concat({BaseRecords("CexpMethodDisplay", 1, "CexpMethodReport"), Bytes(128, 0)}));

  Bytes withReserved = stored;
  // The block is the last 128 bytes, so this is its first byte, part of the reserved value. The 7
  // comes back when the display is stored again, whereas the 9 at the far end is written as 0.
  withReserved[withReserved.size() - 128] = 7;
  withReserved[withReserved.size() - 1] = 9;  // the rest of the block is ignored
  CexpMethodDisplay* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(withReserved, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  const Bytes again = StoreToBytes([&](CArchive& ar) { ar << loaded; });
  Bytes expected = stored;
  expected[expected.size() - 128] = 7;
  EXPECT_EQ(again, expected);
  delete loaded;
}

TEST_F(ExpMethod, ACopyKeepsTheMethodChoice) {
  CexpMethodDisplay display;
  display.SetDataFile(File());
  Draw(display);
  display.PanAbove();
  // The copy is drawn separately and has to read the list itself, yet it keeps index 1.
  CexpMethodDisplay copy(display);
  EXPECT_EQ(copy.GetDataFile(), File());
  Draw(copy);
  EXPECT_EQ(copy.GetCurrentMethod(), 1);
  EXPECT_EQ(Export(copy), L"\r\nScan full\r\nPolarity +\r\n");
}
