// Files on disk and in memory, and an archive over a file on disk.
#include "platform/afx/CFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/afx/CArchive.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CSimpleException.h"
#include "support/ArchiveTesting.h"

namespace {

// Gives each test an empty folder and removes it afterwards. The process id in its name keeps test
// processes that run side by side from deleting each other's files.
class CFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("kstrl-cfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  CString PathOf(const char* name) const { return CString((m_dir / name).string().c_str()); }

  std::filesystem::path m_dir;
};

}  // namespace

TEST_F(CFileTest, ArchiveRoundTripThroughAFile) {
  const CString path = PathOf("layout.bin");
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << LONG(42) << CString(L"stored");
    // Close writes out what the archive still buffers, so it has to come before the file is closed
    // at the end of the block.
    ar.Close();
  }
  CFile file(path, CFile::modeRead);
  // The LONG takes 4 bytes; the string takes a 4 byte prefix and 6 characters of 2 bytes each, 20
  // bytes in all.
  EXPECT_EQ(file.GetLength(), 4u + 4 + 12);
  EXPECT_EQ(file.GetFileName(), L"layout.bin");
  CArchive ar(&file, CArchive::load);
  ASSERT_NE(ar.GetFile(), nullptr);
  EXPECT_EQ(ar.GetFile()->GetFilePath(), path);
  LONG value = 0;
  CString text;
  ar >> value >> text;
  EXPECT_EQ(value, 42);
  EXPECT_EQ(text, L"stored");
  EXPECT_EQ(ar.GetBytesLeft(), 0u);
}

TEST_F(CFileTest, FailuresRaiseOrReport) {
  const CString missing = PathOf("missing.bin");
  CFile file;
  CFileException error;
  // Open reports a failure through its result and the error object, while the constructor used
  // further down raises it as an exception.
  EXPECT_FALSE(file.Open(missing, CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(error.m_strFileName, missing);
  EXPECT_EQ(error.GetErrorMessage(), missing + L" does not exist.");
  EXPECT_EQ(CauseOf<CFileException>([&] { CFile f(missing, CFile::modeRead); }), CFileException::fileNotFound);
  // An empty name leaves the path of the folder itself, which exists but cannot be opened as a
  // file.
  EXPECT_EQ(CauseOf<CFileException>([&] { CFile f(PathOf(""), CFile::modeRead); }), CFileException::accessDenied);
  EXPECT_EQ(CauseOf<CFileException>([&] { CFile().Read(nullptr, 1); }), CFileException::invalidFile);
}

TEST_F(CFileTest, SeekAndLength) {
  CFile file(PathOf("seek.bin"), CFile::modeCreate | CFile::modeReadWrite);
  file.Write("abcdef", 6);
  // Two back from the end of six bytes is 4, and two bytes are left there, so the read that asks
  // for five returns 2.
  EXPECT_EQ(file.Seek(-2, CFile::end), 4u);
  char two[3] = {};
  EXPECT_EQ(file.Read(two, 5), 2u);
  EXPECT_STREQ(two, "ef");
  file.SeekToBegin();
  EXPECT_EQ(file.GetPosition(), 0u);
  file.SetLength(3);
  EXPECT_EQ(file.GetLength(), 3u);
  EXPECT_EQ(CauseOf<CFileException>([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
}

TEST(CMemFile, GrowsAttachesAndDetaches) {
  CMemFile grown(4);
  grown.Write("0123456789", 10);
  EXPECT_EQ(grown.GetLength(), 10u);
  // The next write lands at 12, so the length becomes 12 + 1 = 13 and bytes 10 and 11 form the
  // gap.
  grown.Seek(12, CFile::begin);
  grown.Write("x", 1);  // the gap is zero-filled
  EXPECT_EQ(grown.GetLength(), 13u);
  EXPECT_EQ(grown.GetBufferPtr()[11], 0);
  // Detach hands the buffer to the caller, who then has to free it, and leaves the file empty.
  BYTE* own = grown.Detach();
  EXPECT_EQ(own[12], 'x');
  EXPECT_EQ(grown.GetLength(), 0u);
  std::free(own);

  BYTE fixed[4] = {'a', 'b', 'c', 'd'};
  // Without a growth size the array's four bytes count as content at once, and writes go straight
  // into the array.
  CMemFile over(fixed, sizeof fixed);
  char read[5] = {};
  EXPECT_EQ(over.Read(read, 8), 4u);
  EXPECT_STREQ(read, "abcd");
  over.Seek(0, CFile::begin);
  over.Write("AB", 2);
  EXPECT_EQ(fixed[1], 'B');
  // The position is 2 after "AB", so three more bytes would need five where there are four.
  EXPECT_TRUE(Raises<CMemoryException>([&] { over.Write("xyz", 3); }));  // a fixed buffer does not grow
  EXPECT_EQ(over.Detach(), fixed);

  BYTE small[2] = {};
  CMemFile growing(small, sizeof small, 16);  // starts empty, moves to its own buffer to grow
  EXPECT_EQ(growing.GetLength(), 0u);
  growing.Write("hello", 5);
  EXPECT_EQ(growing.GetLength(), 5u);
  BYTE* moved = growing.Detach();
  EXPECT_NE(moved, small);
  std::free(moved);
}
