/*
 * Reads a stored byte vector through a movable position. The bytes are shared rather than copied,
 * and the parent storage is held from construction to destruction. Read and Seek both work on
 * m_position, which may lie beyond the end of the data.
 */
#include "platform/rawfile/ReadOnlyStream.h"

#include <cstring>
#include <limits>

#include "platform/rawfile/ReadOnlyStorage.h"

ReadOnlyStream* ReadOnlyStream::Create(const StoredStream& stream, ReadOnlyStorage* parent) {
  return new ReadOnlyStream(stream, parent);
}

ReadOnlyStream::ReadOnlyStream(const StoredStream& stream, ReadOnlyStorage* parent)
    : m_name(stream.name), m_bytes(stream.bytes), m_parent(parent) {
  if (m_parent) m_parent->AddRef();
}

ReadOnlyStream::~ReadOnlyStream() {
  if (!m_parent) return;
  // Reported first, because the Release that follows may free the parent.
  m_parent->ElementClosed(STGTY_STREAM, m_name);
  m_parent->Release();
}

ULONG ReadOnlyStream::AddRef() { return ++m_refs; }

ULONG ReadOnlyStream::Release() {
  const ULONG left = --m_refs;
  if (left == 0) delete this;
  return left;
}

HRESULT ReadOnlyStream::Read(void* buffer, ULONG count, ULONG* read) {
  if (read) *read = 0;
  if (count == 0) return S_OK;
  if (!buffer) return STG_E_INVALIDPOINTER;
  const ULONGLONG size = m_bytes->size();
  // A position at or past the end gives 0 rather than an unsigned wrap-around. With 10 bytes,
  // position 8 and count 4, two bytes are copied, the position becomes 10 and the result is
  // S_FALSE.
  const ULONGLONG available = m_position < size ? size - m_position : 0;
  const ULONG copied = available < count ? static_cast<ULONG>(available) : count;
  if (copied > 0) std::memcpy(buffer, m_bytes->data() + m_position, copied);
  m_position += copied;
  if (read) *read = copied;
  return copied == count ? S_OK : S_FALSE;
}

HRESULT ReadOnlyStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) {
  LONGLONG base = 0;
  switch (origin) {
    case STREAM_SEEK_SET: base = 0; break;
    case STREAM_SEEK_CUR: base = static_cast<LONGLONG>(m_position); break;
    case STREAM_SEEK_END: base = static_cast<LONGLONG>(m_bytes->size()); break;
    default: return STG_E_INVALIDFUNCTION;
  }
  // Positions are held below 2^63, so the sum can only leave the range by
  // going below zero or past the largest value.
  if ((move.QuadPart < 0 && base + move.QuadPart < 0) ||
      (move.QuadPart > 0 && base > std::numeric_limits<LONGLONG>::max() - move.QuadPart))
    return STG_E_INVALIDFUNCTION;
  // Reached only with a valid target, so a refused seek leaves the position unchanged. Seeking to
  // 15 in a 10-byte stream succeeds, and the next non-empty Read yields 0 bytes.
  m_position = static_cast<ULONGLONG>(base + move.QuadPart);
  if (newPosition) newPosition->QuadPart = m_position;
  return S_OK;
}

HRESULT ReadOnlyStream::Stat(STATSTG* stat, DWORD flags) {
  if (!stat) return STG_E_INVALIDPOINTER;
  *stat = STATSTG{};
  if (!(flags & STATFLAG_NONAME)) stat->name = m_name;
  stat->type = STGTY_STREAM;
  stat->cbSize.QuadPart = m_bytes->size();
  stat->grfMode = STGM_READ | STGM_SHARE_EXCLUSIVE;
  return S_OK;
}
