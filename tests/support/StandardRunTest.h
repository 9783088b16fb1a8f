// A test fixture over the standard run (RawFixture.h): the run is written
// once per test suite, and every test gets its own open CRawfile of it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "support/RawFixture.h"

namespace rawfixture {

class StandardRunTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_dir = std::make_unique<TempDir>();
    s_path = s_dir->File(L"standard.rawdb");
    ASSERT_TRUE(WriteStandardRun(s_path));
  }
  static void TearDownTestSuite() { s_dir.reset(); }
  void SetUp() override {
    file = std::make_unique<CRawfile>(s_path.c_str(), 0);
    ASSERT_FALSE(file->IsError()) << file->GetErrorText().ToUtf8();
  }

  static inline std::unique_ptr<TempDir> s_dir;
  static inline std::wstring s_path;
  std::unique_ptr<CRawfile> file;
};

// A filter read from its text at 2 decimals; ok (may be null) receives the
// parse result.
inline CFilter ParseFilter(const wchar_t* text, int* ok = nullptr) {
  CTR_FilterStruct parser(9, 2, 2);
  const int parsed = parser.ParseFilterStructString(text, -1);
  if (ok) *ok = parsed;
  CFilter filter;
  parser.ToCFilter(&filter);
  return filter;
}

}  // namespace rawfixture
