// Path splitting into drive, folder, name and extension, bounded by the
// buffers given.
#include "platform/win32/SplitPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SplitPath, PartsOfAPath) {
  struct Case {
    const wchar_t* path;
    const wchar_t *drive, *dir, *fname, *ext;
  } cases[] = {
      {L"/data/runs/alpha.rawdb", L"", L"/data/runs/", L"alpha", L".rawdb"},
      {L"C:\\runs\\beta.v2.raw", L"C:", L"\\runs\\", L"beta.v2", L".raw"},
      {L"gamma", L"", L"", L"gamma", L""},
      {L"/data.d/run", L"", L"/data.d/", L"run", L""},
      {L"", L"", L"", L"", L""},
  };
  for (const Case& c : cases) {
    wchar_t drive[8], dir[64], fname[64], ext[16];
    ASSERT_EQ(_wsplitpath_s(c.path, drive, 8, dir, 64, fname, 64, ext, 16), 0) << c.path;
    EXPECT_STREQ(drive, c.drive);
    EXPECT_STREQ(dir, c.dir);
    EXPECT_STREQ(fname, c.fname);
    EXPECT_STREQ(ext, c.ext);
  }
}

// Buffer sizes include the terminator: "alpha" needs 6 and has 5, so the extension is emptied too
// although it would fit. "beta" fits exactly. A null buffer with size 0 skips that part; null with
// another size is EINVAL.
TEST(SplitPath, PartsThatDoNotFitEmptyEveryBuffer) {
  wchar_t fname[5] = L"x", ext[8] = L"y";
  EXPECT_EQ(_wsplitpath_s(L"/a/alpha.rawdb", nullptr, 0, nullptr, 0, fname, 5, ext, 8), ERANGE);
  EXPECT_STREQ(fname, L"");
  EXPECT_STREQ(ext, L"");
  EXPECT_EQ(_wsplitpath_s(L"/a/beta.raw", nullptr, 0, nullptr, 0, fname, 5, nullptr, 0), 0);
  EXPECT_STREQ(fname, L"beta");
  EXPECT_EQ(_wsplitpath_s(nullptr, nullptr, 0, nullptr, 0, fname, 5, nullptr, 0), EINVAL);
  EXPECT_EQ(_wsplitpath_s(L"a", nullptr, 3, nullptr, 0, fname, 5, nullptr, 0), EINVAL);
}

}  // namespace
