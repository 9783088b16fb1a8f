/*
 * Checks how a heading's title is cut from a file path and how retention times are formatted,
 * first with no precision stored and then with 3 decimals set in the registry.
 */
#include "lists/TextHeadings.h"

#include <gtest/gtest.h>

#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/RegistrySandbox.h"

using namespace textheadings;

TEST(TextHeadings, TheFileTitleDropsFoldersAndTheLastExtension) {
  const struct {
    const wchar_t* path;
    const wchar_t* title;
  } cases[] = {
      {L"/data/runs/RUN.RAW", L"RUN"}, {L"C:\\data\\RUN.", L"RUN."}, {L"RUN", L"RUN"},
      {L"A.B.RAW", L"A.B"},            {L".hidden", L""},          {L"", L""},
  };
  // Only an extension with characters after its dot is dropped, so RUN. keeps its dot while
  // .hidden becomes empty.
  for (const auto& c : cases) EXPECT_EQ(FileTitle(CString(c.path)), c.title) << c.path;
  EXPECT_EQ(FileTitle(static_cast<const CRawfile*>(nullptr)), L"");
}

class RetentionTimes : public RegistrySandbox {};

TEST_F(RetentionTimes, UseTheDataSystemsPrecisionOrTwoDecimals) {
  EXPECT_EQ(FormatRetentionTime(1.23456), L"1.23") << "no setting";
  EXPECT_EQ(RetentionTimeFormat(15), L"%15.2f");
  CKRegKey key;
  ASSERT_TRUE(key.Create(HKEY_CURRENT_USER, kQuarrionDefaultsPath));
  ASSERT_TRUE(key.WriteDWORD(L"Retention Time Precision", 3));
  EXPECT_EQ(FormatRetentionTime(1.23456), L"1.235");
  EXPECT_EQ(RetentionTimeFormat(), L"%.3f");
}
