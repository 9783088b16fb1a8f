// The raw-file reader's thread contract in the ordinary build: a CRawfile
// handed from one thread to another between reads reads on, and one read by
// two threads at once stops the program instead of returning wrong scans.
// (tests/tsan runs a CRawfile per thread under ThreadSanitizer.)
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

namespace {

class RawfileThreads : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(rawfixture::WriteStandardRun(path)); }
  rawfixture::TempDir dir;
  std::wstring path = dir.File(L"run.rawdb");
};

int PeaksOf(const CRawfile& file, int scan) {
  std::unique_ptr<CRawScan> read(file.GetScan(scan));
  return read ? read->GetTotalPeaks() : -1;
}

}  // namespace

TEST_F(RawfileThreads, AFileHandedToAnotherThreadBetweenReadsReadsOn) {
  CRawfile file(path.c_str(), 0);
  const int here = PeaksOf(file, 5);
  ASSERT_GT(here, 0);
  int there = 0;
  std::thread([&] { there = PeaksOf(file, 5); }).join();
  EXPECT_EQ(there, here);
  EXPECT_EQ(PeaksOf(file, 5), here);
}

using RawfileThreadsDeathTest = RawfileThreads;

TEST_F(RawfileThreadsDeathTest, AFileReadByTwoThreadsAtOnceStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto readTogether = [this] {
    CRawfile file(path.c_str(), 0);
    auto read = [&file] {
      for (int i = 0; i < 1000000; ++i) PeaksOf(file, 5 + i % 5);
    };
    std::thread a(read), b(read);
    a.join();
    b.join();
  };
  EXPECT_DEATH(readTogether(), "read by two threads at once");
}
