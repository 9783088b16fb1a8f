/*
 * Feeds small texts to the dialog parser and checks the templates or faults that come back. An id
 * header is parsed first into a map from names to numbers, which the template parser then uses to
 * resolve the names in its own text. Both parsers report faults as strings in a vector instead of
 * throwing. The last tests go through the process-wide template registry, where added templates
 * stay, so an id can be added just once per process.
 */
#include "platform/afx/DialogTemplateParser.h"

#include <gtest/gtest.h>

#include "platform/afx/DialogResources.h"

namespace {

const char kIds[] =
    "// ids\n"
    "#pragma once\n"
    "inline constexpr UINT IDD_SAMPLE = 30500;\n"
    "constexpr UINT IDC_SAMPLE_BOXED = 4157;\n"
    "#define IDC_SAMPLE_LIST 4411\n";

}  // namespace

TEST(DialogTemplateParser, ReadsTemplatesWithNamesFlagsAndItems) {
  std::vector<std::string> errors;
  const auto ids = ParseDialogIdHeader(kIds, errors);
  ASSERT_TRUE(errors.empty());
  EXPECT_EQ(ids.at("IDC_SAMPLE_LIST"), 4411);

  // Ids may be names from the header or plain numbers such as 4236. IDOK and IDC_STATIC are not in
  // kIds, yet they must resolve, to 1 and -1.
  const auto result = ParseDialogTemplates(
      "@file sample.dlg\n"
      "dialog IDD_SAMPLE \"Add \\\"Text\\\"\" 300 200   # a comment\n"
      "  check IDC_SAMPLE_BOXED \"&Boxed\" 10 10 60 12 group\n"
      "  combo 4236 \"\" 10 30 80 60 droplist vscroll items \"Boxcar\" \"\" \"Gaussian\"\n"
      "  list IDC_SAMPLE_LIST \"\" 10 50 200 80 report singlesel checkboxes\n"
      "  custom:CRectPreview 4167 \"\" 220 10 20 20\n"
      "  rtext IDC_STATIC \"5%\" 0 0 20 10\n"
      "  defpush IDOK \"OK\" 10 170 50 14\n"
      "end\n"
      "page 30501 \"Style\" 200 100\n"
      "end\n",
      ids);
  // The message is evaluated just when the check fails, so front() is not called on an empty
  // vector.
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  ASSERT_EQ(result.templates.size(), 2u);
  const DialogTemplate& t = result.templates[0];
  EXPECT_EQ(t.id, 30500u);
  EXPECT_FALSE(t.isPage);
  EXPECT_EQ(t.caption, L"Add \"Text\"");
  EXPECT_EQ(t.rect, CRect(0, 0, 300, 200));
  ASSERT_EQ(t.controls.size(), 6u);
  EXPECT_EQ(t.controls[0].kind, DialogControlKind::CheckBox);
  EXPECT_EQ(t.controls[0].flags, DialogControlFlag::Group);
  EXPECT_EQ(t.controls[1].items, (std::vector<CString>{L"Boxcar", L"", L"Gaussian"}));
  EXPECT_EQ(t.controls[1].flags, DialogControlFlag::DropList | DialogControlFlag::VScroll);
  EXPECT_EQ(t.controls[3].className, L"CRectPreview");
  // The text gives left, top, width and height, while CRect holds edges: 220 + 20 = 240 and 10 +
  // 20 = 30.
  EXPECT_EQ(t.controls[3].rect, CRect(220, 10, 240, 30));
  EXPECT_EQ(t.controls[4].id, -1);
  EXPECT_TRUE(t.controls[4].flags & DialogControlFlag::AlignRight);
  EXPECT_EQ(t.controls[5].id, 1);
  EXPECT_EQ(t.FindControl(4411), &t.controls[2]);
  // The rtext control does have id -1, but that id marks static controls and must not be found by
  // lookup.
  EXPECT_EQ(t.FindControl(-1), nullptr);
  EXPECT_TRUE(result.templates[1].isPage);
}

TEST(DialogTemplateParser, FaultsNameTheFileAndLine) {
  std::vector<std::string> errors;
  const auto ids = ParseDialogIdHeader(kIds, errors);
  struct Case {
    const char* body;  // lines after "dialog 30600 ..." of sample.dlg
    const char* fault;
  };
  const Case cases[] = {
      {"  check IDC_NOWHERE \"x\" 0 0 1 1\nend\n", "sample.dlg:2: unknown id IDC_NOWHERE"},
      {"  check 5 \"x\" 0 0 1 1 sort\nend\n", "sample.dlg:2: flag sort does not apply"},
      {"  combo 5 \"\" 0 0 1 1\nend\n", "sample.dlg:2: a combo box needs exactly one"},
      {"  edit 5 \"\" 0 0 1 1\n  edit 5 \"\" 0 0 1 1\nend\n", "sample.dlg:3: control id 5 used twice"},
      {"  edit 5 \"\" 0 0 1\nend\n", "sample.dlg:2: expected: edit"},
      {"  edit 5 \"unterminated 0 0 1 1\nend\n", "sample.dlg:2: unterminated string"},
      {"  slider 5 \"\" 0 0 1 1\nend\n", "sample.dlg:2: unknown control kind slider"},
      {"  check 5 \"x\" 0 0 1 1 items \"a\"\nend\n", "sample.dlg:2: only combo boxes have items"},
      {"  edit 5 \"\" 0 0 1 1\n", "has no \"end\""},
      {"end\ndialog 30600 \"again\" 1 1\nend\n", "sample.dlg:4: template id 30600 used twice"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("@file sample.dlg\ndialog 30600 \"t\" 100 100\n") + c.body;
    const auto result = ParseDialogTemplates(text, ids);
    ASSERT_FALSE(result.errors.empty()) << c.body;
    // Looks at the first error alone and for a part of its text, so later errors and the rest of
    // the wording may vary.
    EXPECT_NE(result.errors.front().find(c.fault), std::string::npos) << result.errors.front();
  }
}

TEST(DialogTemplateParser, IdHeaderFaults) {
  std::vector<std::string> errors;
  // The bad value must not stop the parser: the repeated B after it is reported too, which makes
  // two errors.
  ParseDialogIdHeader("inline constexpr UINT A = 70000;\n#define B 1\n#define B 2\n", errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("bad value for A"), std::string::npos);
  EXPECT_NE(errors[1].find("B defined twice"), std::string::npos);
}

TEST(DialogResources, CompiledInTemplatesAreSound) {
  // Turns each error into a failure of its own, so one run lists them all.
  for (const auto& e : AfxDialogTemplateErrors()) ADD_FAILURE() << e;
}

TEST(DialogResources, AddedTemplatesAreFoundAndFaultyTextAddsNothing) {
  std::vector<std::string> errors;
  // Template 30700 is well formed, but the unknown id X in 30701 must keep both out.
  EXPECT_FALSE(AfxAddDialogTemplates("", "dialog 30700 \"a\" 1 1\nend\ndialog 30701 \"b\" 1 1\n  edit X \"\" 0 0 1 1\nend\n",
                                     &errors));
  EXPECT_EQ(AfxFindDialogTemplate(30700), nullptr);
  // Added templates stay for the process: each run of the test adds its own.
  static int next = 30702;
  const std::string id = std::to_string(next++);
  ASSERT_TRUE(AfxAddDialogTemplates("#define IDD_X " + id + "\n", "dialog IDD_X \"x\" 10 10\nend\n", &errors));
  ASSERT_NE(AfxFindDialogTemplate(std::stoi(id)), nullptr);
  EXPECT_EQ(AfxFindDialogTemplate(std::stoi(id))->caption, L"x");
  // The id is now taken by the registry, so a repeat is refused even though this text uses it
  // once.
  EXPECT_FALSE(AfxAddDialogTemplates("", "dialog " + id + " \"again\" 10 10\nend\n", &errors));
}
