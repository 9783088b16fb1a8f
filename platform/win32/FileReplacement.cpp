/*
 * Writes new contents to a separate file in the target's folder, so that the final rename stays
 * within one file system. The constructor clears leftovers, opens and locks the new file; Write
 * and Fail record the first error; Commit flushes, names, closes and renames, in that order. m_fd
 * and m_named tell what is still held, and the destructor releases just that.
 */
#include "platform/win32/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "platform/win32/WinError.h"

namespace {

constexpr const char* kInfix = ".save-";
constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/a" gives "/", since cutting at the slash would leave an empty string; "/x/a" gives "/x".
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LastComponent(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process of a leftover named `prefix` PID "-" N; 0 for another name.
pid_t LeftoverProcess(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string rest = name.substr(prefix.size());
  const size_t dash = rest.find('-');
  // "12-3" passes and yields 12, while "12", "-3" and "12-" do not. At most nine digits before the
  // dash keep the number within a 32-bit pid_t.
  if (dash == 0 || dash == std::string::npos || dash > 9 || dash + 1 == rest.size()) return 0;
  for (size_t i = 0; i < rest.size(); ++i)
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
  return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// Signal 0 only checks that the process exists; EPERM means that it does but belongs to another
// user.
bool ProcessLives(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes the named new files of `target` whose writer is gone: its process
// no longer exists and nobody holds the lock a writer keeps on its file.
void RemoveLeftovers(const std::string& folder, const std::string& target) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::string prefix = target + kInfix;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const pid_t pid = LeftoverProcess(name, prefix);
    if (pid <= 0 || pid == ::getpid() || ProcessLives(pid)) continue;
    const std::string path = folder + "/" + name;
    // O_NONBLOCK keeps a FIFO of this name from stalling the open, and O_NOFOLLOW refuses a
    // symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat opened {}, named {};
    // Between the open and the lock the name may have passed to another file. Matching device and
    // inode numbers show that it still means the file locked here.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// Makes a rename in the folder durable; a failure here leaves a good file.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileReplacement::FileReplacement(std::string target) : m_target(std::move(target)) {
  const std::string folder = FolderOf(m_target);
  RemoveLeftovers(folder, LastComponent(m_target));
  OpenUnnamed(folder);
  // m_error is still 0 only when unnamed files are unavailable; a real failure would just repeat
  // with a name.
  if (m_fd < 0 && m_error == 0) OpenNamed();
  if (m_fd < 0) return;
  ::flock(m_fd, LOCK_EX | LOCK_NB);
  struct stat old {};
  // The mode given to open is cut by the umask, so the old file's bits are set explicitly. Without
  // a regular file as target, 0666 less the umask stands.
  if (::stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(m_fd, old.st_mode & 07777);
}

FileReplacement::~FileReplacement() {
  // The cleanup calls may change errno, which the caller may still want to read.
  const int savedErrno = errno;
  if (m_fd >= 0) ::close(m_fd);
  if (!m_named.empty()) ::unlink(m_named.c_str());
  errno = savedErrno;
}

void FileReplacement::OpenUnnamed(const std::string& folder) {
#ifdef O_TMPFILE
  // Naming the file later goes through its /proc/self/fd entry.
  if (::access("/proc/self/fd", X_OK) != 0) return;
  m_fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (m_fd >= 0) return;
  // These say that the file system has no unnamed files; any other failure
  // (no folder, no permission) is the answer for a named file too.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOSYS) m_error = errno;
#else
  (void)folder;
#endif
}

void FileReplacement::OpenNamed() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = NextName();
    m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd >= 0) {
      m_named = std::move(name);
      return;
    }
    // Only a name already taken is worth another try with the next serial number.
    if (errno != EEXIST) break;
  }
  m_error = errno;
}

std::string FileReplacement::NextName() {
  // Shared by all replacements in the process, so two of them for one target get different names,
  // even on different threads.
  static std::atomic<unsigned> s_serial{0};
  return m_target + kInfix + std::to_string(::getpid()) + "-" + std::to_string(s_serial++);
}

bool FileReplacement::Link(std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = NextName();
    // Following the /proc link reaches the open file itself. linkat fails when the name exists and
    // cannot replace a file, which is why the target is taken over by a rename afterwards.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) break;
  }
  name.clear();
  return false;
}

bool FileReplacement::Write(const void* data, size_t size) {
  if (m_fd < 0 || m_error != 0) return false;
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(m_fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes is treated as a full disk; retrying it could loop forever.
    if (n <= 0) {
      Fail(n < 0 ? errno : ENOSPC);
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void FileReplacement::Fail(int osError) {
  // Later errors do not hide the first, and an unknown cause becomes EIO because 0 in m_error
  // means success.
  if (m_error == 0) m_error = osError != 0 ? osError : EIO;
}

bool FileReplacement::Commit() {
  if (m_fd < 0 || m_committed) {
    Fail(EBADF);
    return false;
  }
  bool placed = m_error == 0;
  // EINVAL and EROFS mean that this kind of file cannot be synced, which does not stop the commit.
  if (placed && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) {
    Fail(errno);
    placed = false;
  }
  // The unnamed file gets its name only after its bytes are flushed.
  if (placed && m_named.empty() && !Link(m_named)) {
    Fail(errno);
    placed = false;
  }
  // Closing reports the last write errors of some file systems.
  if (::close(m_fd) != 0 && errno != EINTR && placed) {
    Fail(errno);
    placed = false;
  }
  // Cleared even when close reported an error, so the destructor does not close a descriptor
  // number that may be in use again.
  m_fd = -1;
  if (placed && std::rename(m_named.c_str(), m_target.c_str()) != 0) {
    Fail(errno);
    placed = false;
  }
  if (!placed) {
    if (!m_named.empty()) ::unlink(m_named.c_str());
    m_named.clear();
    return false;
  }
  // The rename used up this name, so the destructor has nothing to unlink.
  m_named.clear();
  m_committed = true;
  SyncFolder(FolderOf(m_target));
  return true;
}

void FileReplacement::ReportError() const { SetLastError(ErrorFromErrno(m_error)); }
