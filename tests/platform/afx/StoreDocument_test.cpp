// Saving a document over an existing file: the new bytes replace the old
// ones only when everything was written; a failed save leaves the old file
// byte for byte and says why.
#include "platform/afx/StoreDocument.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"

namespace {

class StoreDocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("kstrl-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_path = m_dir / "layout.kst";
    std::ofstream(m_path, std::ios::binary) << "the old layout";
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::string Contents() const {
    std::ifstream in(m_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  size_t FilesInDir() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(m_dir), {}));
  }
  CString Path() const { return CString(m_path.string().c_str()); }

  std::filesystem::path m_dir;
  std::filesystem::path m_path;
};

// Writes n bytes of 'x', in pieces larger than the archive's buffer.
void WriteBytes(CArchive& ar, size_t n) {
  const std::string chunk(10000, 'x');
  for (size_t done = 0; done < n; done += chunk.size())
    ar.Write(chunk.data(), static_cast<UINT>(std::min(chunk.size(), n - done)));
}

}  // namespace

TEST_F(StoreDocumentTest, ASaveReplacesTheFileAndLeavesNothingBeside) {
  CString error = L"unchanged";
  EXPECT_TRUE(StoreDocument(Path(), [](CArchive& ar) { ar << static_cast<LONG>(0x34333231); }, &error));
  EXPECT_EQ(Contents(), "1234");
  EXPECT_EQ(error, L"unchanged");
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(StoreDocumentTest, AFailedSaveLeavesTheOldBytesAndReportsWhy) {
  // An object that cannot be stored after much was written already.
  CString error;
  EXPECT_FALSE(StoreDocument(Path(), [](CArchive& ar) {
    WriteBytes(ar, 50000);
    AfxThrowArchiveException(CArchiveException::badClass, ar.GetArchiveName());
  }, &error));
  EXPECT_EQ(Contents(), "the old layout");
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(FilesInDir(), 1u);

  // A file that cannot grow past 20000 bytes: the write fails midway.
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 20000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const BOOL saved = StoreDocument(Path(), [](CArchive& ar) { WriteBytes(ar, 50000); }, &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Contents(), "the old layout");
  EXPECT_EQ(FilesInDir(), 1u);

  // A folder that does not exist.
  error.Empty();
  EXPECT_FALSE(StoreDocument(CString((m_dir / "no" / "such.kst").string().c_str()), [](CArchive&) {}, &error));
  EXPECT_FALSE(error.IsEmpty());
}
