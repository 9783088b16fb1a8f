// A file replaced whole or not at all: the old bytes stay until the new ones
// are complete, and nothing is left beside the target by a failed write, an
// abandoned one or a killed writer.
#include "platform/win32/FileReplacement.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/win32/WinError.h"

namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("kstrl-replace-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_target = (m_dir / "picture.png").string();
    Put(m_target, "the old picture");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) names.insert(entry.path().filename().string());
    return names;
  }
  std::string Beside(const std::string& name) const { return (m_dir / name).string(); }

  fs::path m_dir;
  std::string m_target;
};

const std::set<std::string> kOnlyTheTarget = {"picture.png"};

}  // namespace

TEST_F(FileReplacementTest, ACommitReplacesTheBytesAndKeepsThePermissions) {
  ::chmod(m_target.c_str(), 0640);
  FileReplacement file(m_target);
  ASSERT_TRUE(file.IsOpen()) << file.Error();
  EXPECT_TRUE(file.Write("new ", 4));
  EXPECT_TRUE(file.Write("bytes", 5));
  EXPECT_EQ(Contents(m_target), "the old picture");  // nothing changes before the commit
  EXPECT_EQ(Files(), kOnlyTheTarget);
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(file.Error(), 0);
  EXPECT_EQ(Contents(m_target), "new bytes");
  EXPECT_EQ(Files(), kOnlyTheTarget);
  struct stat st {};
  ASSERT_EQ(::stat(m_target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A new file where there was none.
  const std::string fresh = Beside("fresh.svg");
  FileReplacement other(fresh);
  ASSERT_TRUE(other.Write("<svg/>", 6));
  ASSERT_TRUE(other.Commit());
  EXPECT_EQ(Contents(fresh), "<svg/>");
}

TEST_F(FileReplacementTest, AFailedOrAbandonedWriteLeavesTheOldBytesAndNothingBeside) {
  {
    FileReplacement abandoned(m_target);
    ASSERT_TRUE(abandoned.Write("half", 4));
  }
  EXPECT_EQ(Contents(m_target), "the old picture");
  EXPECT_EQ(Files(), kOnlyTheTarget);

  // A writer that failed on its own descriptor cannot commit.
  {
    FileReplacement failed(m_target);
    ASSERT_TRUE(failed.Write("half", 4));
    failed.Fail(ENOSPC);
    EXPECT_FALSE(failed.Commit());
    EXPECT_EQ(failed.Error(), ENOSPC);
    failed.ReportError();
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
  }
  EXPECT_EQ(Contents(m_target), "the old picture");
  EXPECT_EQ(Files(), kOnlyTheTarget);

  // A file-size limit, its signal ignored: the write fails with EFBIG.
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool written = false, committed = false;
  int error = 0;
  {
    FileReplacement limited(m_target);
    const std::string big(5000, 'x');
    written = limited.Write(big.data(), big.size());
    committed = limited.Commit();
    error = limited.Error();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_FALSE(committed);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Contents(m_target), "the old picture");
  EXPECT_EQ(Files(), kOnlyTheTarget);
}

TEST_F(FileReplacementTest, AFolderThatCannotTakeTheFileSaysWhy) {
  FileReplacement missing(Beside("no-such-folder/x.png"));
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.Error(), ENOENT);
  EXPECT_FALSE(missing.Write("x", 1));
  EXPECT_FALSE(missing.Commit());
  missing.ReportError();
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  // A directory where the file should go cannot be replaced by it.
  fs::create_directories(m_dir / "taken.png");
  FileReplacement taken(Beside("taken.png"));
  ASSERT_TRUE(taken.Write("x", 1));
  EXPECT_FALSE(taken.Commit());
  taken.ReportError();
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(fs::is_directory(m_dir / "taken.png"));
}

// A writer killed while writing leaves nothing; a named leftover whose
// process is gone and which nobody locks is removed by the next replacement
// of the same target, and no other file is touched.
TEST_F(FileReplacementTest, KilledWritersLeaveNothingThatLaterWritesDoNotRemove) {
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    FileReplacement file(m_target);
    file.Write("half of a picture", 17);
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Contents(m_target), "the old picture");
  EXPECT_EQ(Files(), kOnlyTheTarget);

  // Leftovers named as a writer killed between naming and renaming leaves
  // them: one of a process that is gone (the writer above), one of a living
  // process (this one), one of a process that is gone but still locked, and
  // one of another target.
  const std::string dead = std::to_string(writer);
  const std::string own = std::to_string(::getpid());
  Put(Beside("picture.png.save-" + dead + "-3"), "stale");
  Put(Beside("picture.png.save-" + own + "-900"), "being written");
  Put(Beside("picture.png.save-" + dead + "-4"), "locked");
  Put(Beside("other.png.save-" + dead + "-5"), "not ours");
  Put(Beside("picture.png.save-notes"), "not a leftover");
  const int locked = ::open(Beside("picture.png.save-" + dead + "-4").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(locked, 0);
  ASSERT_EQ(::flock(locked, LOCK_EX), 0);

  FileReplacement next(m_target);
  ASSERT_TRUE(next.Write("new", 3));
  ASSERT_TRUE(next.Commit());
  ::close(locked);
  EXPECT_EQ(Contents(m_target), "new");
  const std::set<std::string> expected = {"picture.png", "picture.png.save-" + own + "-900",
                                          "picture.png.save-" + dead + "-4", "other.png.save-" + dead + "-5",
                                          "picture.png.save-notes"};
  EXPECT_EQ(Files(), expected);
}
