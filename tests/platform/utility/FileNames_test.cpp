/*
 * Checks how a path is cut down to a bare file name and to a display name of limited length. Both
 * tests run tables of paths, and the display name cases combine a base folder, a length limit and
 * two flags.
 */
#include "platform/utility/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, FileNameWithoutFolders) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"/data/runs/RUN.RAW", L"RUN.RAW"}, {L"C:\\data\\A.B.RAW", L"A.B.RAW"}, {L"RUN", L"RUN"},
      {L"/data/runs/", L""},               {L"", L""},
  };
  for (const auto& [path, name] : cases) {
    // Starts with old text so that an empty result, as for a path ending in a separator, shows
    // that the output is overwritten and not merely left alone.
    CString out = L"old";
    GetFileName(path, out);
    EXPECT_EQ(out, name) << WideToUtf8(path);
  }
}

TEST(FileNames, DisplayNameRelativeToTheFolderAndShortened) {
  struct Case {
    const wchar_t* path;
    int maxLength;
    const wchar_t* directory;
    int fullPath;
    int keepName;
    const wchar_t* display;
  };
  // The limit includes the three dots. With the name kept, "/home/user/very/" (16), "..." (3) and
  // "/sample-run" (11) make exactly 30; without it, the dots and the last 27 characters do. A
  // limit of 2 has no room for dots and leaves just "ef".
  const Case cases[] = {
      {L"/data/runs/mix", 40, L"/data/", 0, 1, L"runs/mix"},
      {L"/data/runs/mix", 40, L"/data\\", 0, 1, L"runs/mix"},  // a Windows-style closing separator
      {L"/data/runs/mix", 40, L"/data", 0, 1, L"runs/mix"},
      {L"/database/mix", 40, L"/data", 0, 1, L"/database/mix"},  // not inside the folder
      {L"/data/runs/mix", 40, L"/data/", 1, 1, L"/data/runs/mix"},  // full path asked
      {L"/data/runs/mix", 40, nullptr, 0, 1, L"/data/runs/mix"},
      {L"/data", 40, L"/data/", 0, 1, L"/data"},
      {L"/home/user/very/long/folder/names/here/sample-run", 30, L"/tmp/", 0, 1,
       L"/home/user/very/.../sample-run"},
      {L"/home/user/very/long/folder/names/here/sample-run", 30, L"/tmp/", 0, 0,
       L"...older/names/here/sample-run"},
      {L"/a/an-extremely-long-file-name-of-a-run", 20, L"", 0, 1, L"...ile-name-of-a-run"},
      {L"/a/abcdef", 2, L"", 0, 1, L"ef"},
      {L"/a/abcdef", 0, L"", 0, 1, L"/a/abcdef"},
  };
  for (const Case& c : cases) {
    CString out;
    const int length = GetDisplayName(out, c.path, c.maxLength, c.directory,
                                      c.directory ? static_cast<int>(wcslen(c.directory)) : 0, c.fullPath,
                                      c.keepName);
    EXPECT_EQ(length, out.GetLength());
    // A maxLength of 0 means no limit, so the bound applies to positive limits only.
    if (c.maxLength > 0) EXPECT_LE(length, c.maxLength) << WideToUtf8(c.path);
    EXPECT_EQ(out, c.display) << WideToUtf8(c.path) << " -> " << out.ToUtf8();
  }
  // Only the given length of the folder counts.
  CString out;
  // Six characters of the folder are "/data/", which leaves "runs/mix"; the whole string would
  // have left only "mix".
  GetDisplayName(out, L"/data/runs/mix", 40, L"/data/runs/", 6, 0, 1);
  EXPECT_EQ(out, L"runs/mix");
}

}  // namespace
