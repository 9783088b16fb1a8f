#include "platform/afx/ComboBoxList.h"

#include <gtest/gtest.h>

namespace {

std::vector<CString> Texts(const ComboBoxList& list) {
  std::vector<CString> texts;
  for (int i = 0; i < list.GetCount(); ++i) texts.push_back(list.At(i)->text);
  return texts;
}

}  // namespace

TEST(ComboBoxList, SortedInsertionIgnoresCase) {
  ComboBoxList list;
  list.SetSorted(true);
  for (const wchar_t* s : {L"pda", L"Analog", L"MS", L"ms 2", L"UV"}) list.Add(s);
  EXPECT_EQ(Texts(list), (std::vector<CString>{L"Analog", L"MS", L"ms 2", L"pda", L"UV"}));
  // Insert never sorts; the selection follows the rows it moves with.
  ASSERT_TRUE(list.SetCurSel(1));
  EXPECT_EQ(list.Insert(0, L"zz"), 0);
  EXPECT_EQ(list.GetCurSel(), 2);
  EXPECT_EQ(list.Delete(2), 5);
  EXPECT_EQ(list.GetCurSel(), -1);
  EXPECT_EQ(list.Delete(9), -1);
}

TEST(ComboBoxList, CaseFlagTurnsStringsToLowerCase) {
  ComboBoxList list;
  list.SetCase(true, false);
  list.Add(L"C:\\Data\\Run.RAWDB");
  ASSERT_NE(list.At(0), nullptr);
  EXPECT_EQ(list.At(0)->text, L"c:\\data\\run.rawdb");
}

TEST(ComboBoxList, SearchesArePrefixOrExactIgnoringCaseAndWrapAround) {
  ComboBoxList list;
  for (const wchar_t* s : {L"Never", L"On Print", L"Always", L"on"}) list.Add(s);
  struct Case {
    int start;
    const wchar_t* text;
    int prefix;
    int exact;
  };
  const Case cases[] = {
      {-1, L"on", 1, 3},     // the first that begins with the text, the first equal one
      {1, L"ON", 3, 3},      // starts after the given index
      {3, L"on", 1, 3},      // wraps around to the top
      {-1, L"Alw", 2, -1},   // a prefix is not an exact match
      {-1, L"x", -1, -1},    // no match
      {-1, L"", 0, -1},      // the empty prefix begins every string
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list.FindPrefix(c.start, c.text), c.prefix) << c.start << " " << CString(c.text).ToUtf8();
    EXPECT_EQ(list.FindExact(c.start, c.text), c.exact) << c.start << " " << CString(c.text).ToUtf8();
  }
  EXPECT_EQ(ComboBoxList().FindPrefix(-1, L"a"), -1);
}
