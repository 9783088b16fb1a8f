// ReaderUse: the check behind the raw-file reader's thread contract. A
// CRawfile and its streams serve one thread at a time (give each thread its
// own CRawfile; one may be handed to another thread between reads). Every
// read marks the file as in use by its thread for its length; a read that
// starts while another thread's read of the same file is under way is a
// misuse that would return wrong scans, so it is reported on the standard
// error stream and the program stops. Internal to the raw-file library.
#pragma once

#include <atomic>
#include <thread>

namespace rawdb {

class ReaderUse {
public:
  // user: the file's marker, shared by its streams.
  explicit ReaderUse(std::atomic<std::thread::id>& user);
  ~ReaderUse();
  ReaderUse(const ReaderUse&) = delete;
  ReaderUse& operator=(const ReaderUse&) = delete;

private:
  std::atomic<std::thread::id>& m_user;
  bool m_outermost = false;  // reads nested in a read of the same thread pass
};

}  // namespace rawdb
