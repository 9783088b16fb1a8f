/*
 * Checks an error log display, which lists the time and message of each error in a run under a
 * heading row. The list is built on the first draw after a file is attached and then kept, so
 * later draws reuse it. A run without errors shows a message in place of the heading, and a stored
 * display holds nothing beyond its base records.
 */
#include "lists/CerrorLogDisplay.h"

#include "TextDisplayTesting.h"

using namespace texttest;

namespace {

class ErrorLog : public TextRunTest {};

}  // namespace

TEST_F(ErrorLog, ExportsTheTimeAndMessageOfEachError) {
  CerrorLogDisplay display;
  display.SetDataFile(File());
  Draw(display);
  // The time column: 12 characters, 2 decimals, right-aligned.
  EXPECT_EQ(Export(display),
            L"Time (min)\tError message\r\n"
            L"\r\n"
            L"        0.75\tSpray unstable\r\n"
            L"        1.50\tVacuum low\r\n"
            L"       12.25\tLock mass lost\r\n");
  // The widths add up to 65, the single column used when there are no errors.
  EXPECT_EQ(display.BaseTextReport()->GetWidth(0), 13);
  EXPECT_EQ(display.BaseTextReport()->GetWidth(1), 52);
}

TEST_F(ErrorLog, NoErrorsGiveOneHeadingRowInSixtyFiveColumns) {
  textrun::Options options;
  options.withErrors = false;
  const auto file = OtherRun(L"noerrors.raw", options);
  ASSERT_NE(file, nullptr);
  CerrorLogDisplay display;
  display.SetDataFile(file.get());
  const Drawing drawing = Draw(display);
  // The message takes the heading row and the empty row after it remains, but there is no tab and
  // no second column.
  EXPECT_EQ(Export(display), L"No errors during acquisition.\r\n\r\n");
  EXPECT_EQ(display.BaseTextReport()->GetWidth(0), 65);
  EXPECT_EQ(display.BaseTextReport()->GetWidth(1), 0);
  ASSERT_FALSE(drawing.texts.empty());
  EXPECT_EQ(drawing.texts[0].text, L"No errors during acquisition.") << "the heading block stays empty";
}

TEST_F(ErrorLog, IsReadAgainOnlyAfterAnAttachOrALoad) {
  CerrorLogDisplay display;
  display.SetDataFile(File());
  Draw(display);
  // Emptying the report makes a rebuild visible: the draw that follows leaves it empty. Attaching
  // the same file again is enough to have the list read once more.
  display.BaseTextReport()->Clear();
  Draw(display);
  EXPECT_EQ(Export(display), L"\r\n") << "drawing again rebuilds nothing";
  display.SetDataFile(File());
  Draw(display);
  EXPECT_NE(Export(display), L"\r\n");
}

TEST_F(ErrorLog, StoresOnlyItsBaseRecords) {
  CerrorLogDisplay display;
  const Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &display; });
  EXPECT_EQ(stored, BaseRecords("CerrorLogDisplay", 1, "CerrorLogReport"));
  CerrorLogDisplay* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(stored, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  delete loaded;
  // A record of schema 0 holds the border's fields without the base records.
  const Bytes old = Concat({ClassRecord("CerrorLogDisplay", 0), DefaultBorderFields()});
  // The old layout has to be consumed as well and give a usable object. The previous one was
  // deleted above, so this load hands out a new object that the test owns.
  EXPECT_EQ(LoadFromBytes(old, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  delete loaded;
}
