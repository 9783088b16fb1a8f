#include "platform/rawfile/ReaderUse.h"

#include <cstdio>
#include <cstdlib>

namespace rawdb {

ReaderUse::ReaderUse(std::atomic<std::thread::id>& user) : m_user(user) {
  const std::thread::id me = std::this_thread::get_id();
  std::thread::id idle{};
  // Acquiring here and releasing at the end orders one thread's reads after
  // another's, so a file handed between threads is read safely.
  if (m_user.compare_exchange_strong(idle, me, std::memory_order_acq_rel)) {
    m_outermost = true;
    return;
  }
  if (idle == me) return;
  std::fputs("kstrl: one CRawfile was read by two threads at once; give each thread its own CRawfile\n", stderr);
  std::abort();
}

ReaderUse::~ReaderUse() {
  if (m_outermost) m_user.store(std::thread::id{}, std::memory_order_release);
}

}  // namespace rawdb
