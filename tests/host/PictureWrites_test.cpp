// Pictures are written whole or not at all: a write that fails under a
// file-size limit, whether the limit's signal ends the process or the host
// ignores it and reports the failure, leaves an older picture byte for byte
// and nothing beside it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "host/HostTesting.h"
#include "host/RunCommands.h"

namespace {

class PictureWrites : public HostTest {
protected:
  // How a child process that rendered under a file-size limit ended.
  struct Ending {
    bool signalled = false;
    int code = -1;  // the exit status, or the signal
    std::string error;
  };

  // Renders into `picture` in a child process whose files may not grow
  // past `limit` bytes; with `signalDefault` the limit's signal keeps its
  // default action and the command runs without the host's main.
  static Ending RenderLimited(const std::string& picture, rlim_t limit, bool signalDefault) {
    const std::string errors = Path("child-errors.txt");
    const pid_t child = ::fork();
    if (child == 0) {
      const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      ::dup2(fd, STDERR_FILENO);
      struct rlimit small {};
      ::getrlimit(RLIMIT_FSIZE, &small);
      small.rlim_cur = limit;
      ::setrlimit(RLIMIT_FSIZE, &small);
      const struct rlimit noCore {0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      CommandLine line({"render", SampleRun(), picture});
      if (signalDefault) {
        std::signal(SIGXFSZ, SIG_DFL);
        ::_exit(RenderCommand(line.argc(), line.argv()));
      }
      ::_exit(HostMain(line.argc(), line.argv()));
    }
    Ending ending;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return ending;
    ending.signalled = WIFSIGNALED(status);
    ending.code = ending.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    ending.error = Bytes(errors);
    std::filesystem::remove(errors);
    return ending;
  }
};

}  // namespace

TEST_F(PictureWrites, AWriteBeyondAFileSizeLimitLeavesTheOldPictureAlone) {
  const std::string folder = Path("pictures");
  std::filesystem::create_directories(folder);
  for (const char* ext : {"png", "pdf", "svg"}) {
    SCOPED_TRACE(ext);
    const std::string picture = folder + "/grid." + ext;
    ASSERT_EQ(Run({"render", SampleRun(), picture}), 0);
    const std::string old = Bytes(picture);
    ASSERT_GT(old.size(), 8000u);

    // The limit's signal at its default action ends the process mid-write.
    const Ending killed = RenderLimited(picture, 4000, true);
    EXPECT_TRUE(killed.signalled);
    EXPECT_EQ(killed.code, SIGXFSZ);
    EXPECT_EQ(Bytes(picture), old);
    EXPECT_EQ(Files(folder), std::vector<std::string>{std::string("grid.") + ext});

    // The host ignores it: the write fails and says why.
    const Ending refused = RenderLimited(picture, 4000, false);
    EXPECT_FALSE(refused.signalled);
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.error, "kstrl-host: cannot write " + picture + ": the file would exceed the file-size limit\n");
    EXPECT_EQ(Bytes(picture), old);
    EXPECT_EQ(Files(folder), std::vector<std::string>{std::string("grid.") + ext});
    std::filesystem::remove(picture);
  }
}
