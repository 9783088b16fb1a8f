/*
 * Checks a page that draws titles above a chemical structure, together with the font settings its
 * instances share. Constructing a display reads the face name and the size bounds from the
 * sandboxed registry and writes defaults back where values are missing or out of order. The
 * results land in static members, so a later display sees what an earlier one read or set. The
 * drawing tests record into a metafile and look at the texts and at the record itself.
 */
#include "charts/CStructureDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StructureRecords.h"
#include "support/FontRegistrySandbox.h"
#include "support/RecordedCalls.h"

namespace {

// The face name is read once into a static member, so a test that sets it in the registry relies
// on starting before any display has read it.
class StructureDisplay : public FontRegistrySandbox<CStructureDisplay> {};

TEST_F(StructureDisplay, MissingFontValuesTakeTheirDefaultsAndAreWrittenBack) {
  CStructureDisplay display;
  // std::get throws when the variant holds another type, so these lines check the type written
  // back as well as the value.
  EXPECT_EQ(std::get<std::wstring>(*Value(L"Kstrl_ProporPitchFontName")), L"Arial");
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMinSize")), 0.084);
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMaxSize")), 0.133);
  EXPECT_EQ(CStructureDisplay::m_sFontName, CString(L"Arial"));
  EXPECT_STREQ(display.Font().m_szFaceName, L"Arial");
  EXPECT_EQ(display.Font().m_nHeight, -10);
  EXPECT_EQ(display.Font().m_nWeight, 400);
  EXPECT_EQ(display.Font().m_nPitchAndFamily, 0x24);
  EXPECT_EQ(display.Font().m_nSmallFontThreshold, 9);
}

TEST_F(StructureDisplay, FontBoundsOutOfOrderAreBothResetAndWrittenBack) {
  // A minimum of 0.3 above a maximum of 0.2 is not swapped or clamped: both values are dropped for
  // the default pair.
  Set(L"Kstrl_ProporPitchFontMinSize", 0.3);
  Set(L"Kstrl_ProporPitchFontMaxSize", 0.2);
  CStructureDisplay display;
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMinSize")), 0.084);
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMaxSize")), 0.133);
  EXPECT_EQ(CStructureDisplay::m_dMinFontSize, 0.084);
  EXPECT_EQ(CStructureDisplay::m_dMaxFontSize, 0.133);
}

TEST_F(StructureDisplay, FaceNameIsReadOnceAndCutTo31Characters) {
  const std::wstring longFace(40, L'F');
  Set(L"Kstrl_ProporPitchFontName", longFace);
  CStructureDisplay first;
  EXPECT_EQ(CStructureDisplay::m_sFontName, CString(longFace));
  // The static name keeps its 40 characters, while the font's face holds 31, the room a Windows
  // face name has besides its terminating null.
  EXPECT_EQ(std::wstring(first.Font().m_szFaceName), std::wstring(31, L'F'));
  Set(L"Kstrl_ProporPitchFontName", std::wstring(L"Tahoma"));
  CStructureDisplay second;
  EXPECT_EQ(std::wstring(second.Font().m_szFaceName), std::wstring(31, L'F'));
}

TEST_F(StructureDisplay, SetFontAttributesHoldsForLaterPagesWithoutWritingTheRegistry) {
  CStructureDisplay first;
  // Called on one object, this changes the static values, which is why the next display
  // constructed takes them over. The registry keeps what the first constructor wrote.
  first.SetFontAttributes(CString(L"Courier New"), 0.1, 0.2);
  EXPECT_STREQ(first.Font().m_szFaceName, L"Courier New");
  CStructureDisplay later;
  EXPECT_STREQ(later.Font().m_szFaceName, L"Courier New");
  EXPECT_EQ(CStructureDisplay::m_dMinFontSize, 0.1);
  EXPECT_EQ(CStructureDisplay::m_dMaxFontSize, 0.2);
  EXPECT_EQ(std::get<std::wstring>(*Value(L"Kstrl_ProporPitchFontName")), L"Arial");
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMinSize")), 0.084);
}

TEST_F(StructureDisplay, HeadingHoldsOneCentredLinePerTitle) {
  CStructureDisplay display;
  // The block gets the address of the display's font; the display is declared first and so
  // outlives it.
  CtextBlock block(5.0, 5.0, &display.Font());
  display.Heading(block);
  double width = -1, height = -1;
  block.GetSize(&width, &height);
  EXPECT_EQ(width, 0.0);
  EXPECT_EQ(height, 0.0);
  display.AddTitle(CString(L"Caffeine"));
  display.AddTitle(CString(L"C8H10N4O2"));
  display.Heading(block);
  block.GetSize(&width, &height);
  EXPECT_EQ(width, 60.0);
  // The height counts lines: two titles give 2.0, and none gave 0.0.
  EXPECT_EQ(height, 2.0);
  display.ClearTitles();
  EXPECT_EQ(display.Titles().GetSize(), 0);
}

// The page draws its titles and the structure inside the border.
TEST_F(StructureDisplay, DrawsTitlesAndStructure) {
  auto record = structure_test::Record({{0, 0, 10, 0}}, {{10, 0, "OH"}});
  CStructureDisplay display;
  display.SetRect(RECT{0, 0, 600, 400});
  display.AddTitle(CString(L"Methanol"));
  display.SetStructure(record.get());
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  display.Draw(&dc);
  const auto texts = recorded::Texts(dc);
  const auto has = [&](const wchar_t* t) {
    return std::any_of(texts.begin(), texts.end(), [&](const recorded::Text& x) { return x.text == t; });
  };
  EXPECT_TRUE(has(L"Methanol"));
  EXPECT_TRUE(has(L"OH"));
  // Drawing rewrites the coordinates of the caller's record, so the record must stay alive and
  // writable until the drawing is done.
  EXPECT_NE(int{record->x[1]}, 10);  // scaled into the tile's drawing area
}

// A record that cannot be drawn leaves the heading.
TEST_F(StructureDisplay, UndrawableRecordLeavesTheHeading) {
  auto record = structure_test::Record({{0, 0, 10, 0}}, {{10, 0, "OH"}});
  record->nPoints = 300;
  CStructureDisplay display;
  display.SetRect(RECT{0, 0, 600, 400});
  display.AddTitle(CString(L"Methanol"));
  display.SetStructure(record.get());
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  display.Draw(&dc);
  const auto texts = recorded::Texts(dc);
  // Exactly one text means that the label "OH" was held back along with the bond.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Methanol");
}

}  // namespace
