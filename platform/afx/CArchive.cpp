/*
 * Moves bytes between a CFile and a single buffer that serves one direction for the archive's
 * whole life. Loading consumes the buffer from m_nBufPos and refills it from the file; storing
 * appends at m_nBufPos and empties it through Flush. Close and Abort both drop the file pointer,
 * and the other methods take a null pointer to mean detached.
 */
#include "platform/afx/CArchive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>

#include "platform/afx/CArchiveException.h"
#include "platform/afx/CFile.h"

// Values are copied as they lie in memory, with no byte swapping, so the machine's order becomes
// the file's order.
static_assert(std::endian::native == std::endian::little, "archives are little-endian, as is this machine");

// A requested size below 128 is raised to 128, so the buffer can hold the widest primitive, which
// FillBuffer needs whole.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile),
      m_bLoading((nMode & load) != 0),
      m_bNoFlushOnDelete((nMode & bNoFlushOnDelete) != 0),
      m_strFileName(pFile ? pFile->GetFilePath() : CString()),
      m_nUncaughtAtStart(std::uncaught_exceptions()),
      m_buffer(static_cast<size_t>(std::max(nBufSize, 128))) {
  m_loadArray.emplace_back();  // index 0: the null tag
}

CArchive::~CArchive() {
  if (!m_pFile) return;
  // Compared with the count at construction, not with zero: an archive made and destroyed while
  // one exception is already in flight (1 and 1) still closes normally, while 2 against 1 aborts.
  if (m_bLoading || m_bNoFlushOnDelete || std::uncaught_exceptions() > m_nUncaughtAtStart) {
    Abort();
    return;
  }
  try {
    Close();
  } catch (CException* e) {
    e->Delete();
    Abort();
  }
}

void CArchive::Throw(int cause) const { AfxThrowArchiveException(cause, m_strFileName); }

void CArchive::CheckLoading() const {
  if (!m_bLoading) Throw(CArchiveException::writeOnly);
}

void CArchive::CheckStoring() const {
  if (m_bLoading) Throw(CArchiveException::readOnly);
}

ULONGLONG CArchive::GetBytesLeft() const {
  if (!m_bLoading || !m_pFile) return 0;
  const ULONGLONG length = m_pFile->GetLength();
  const ULONGLONG position = m_pFile->GetPosition();
  // The file position is already past the buffered bytes, so both parts count: with 10000 bytes in
  // the file, 4096 buffered and 96 consumed, 4000 + 5904 = 9904 are left.
  return (m_nBufEnd - m_nBufPos) + (length > position ? length - position : 0);
}

void CArchive::CheckAvailable(ULONGLONG nBytes) {
  CheckLoading();
  if (nBytes > m_nBufEnd - m_nBufPos && nBytes > GetBytesLeft()) Throw(CArchiveException::endOfFile);
}

// Makes at least nNeeded (<= buffer size) unread bytes available.
void CArchive::FillBuffer(size_t nNeeded) {
  if (m_nBufEnd - m_nBufPos >= nNeeded) return;
  if (!m_pFile) Throw(CArchiveException::genericException);
  // Slides the unread tail to the front so a value split across two file reads becomes contiguous.
  std::memmove(m_buffer.data(), m_buffer.data() + m_nBufPos, m_nBufEnd - m_nBufPos);
  m_nBufEnd -= m_nBufPos;
  m_nBufPos = 0;
  while (m_nBufEnd < nNeeded) {
    const UINT n = m_pFile->Read(m_buffer.data() + m_nBufEnd, static_cast<UINT>(m_buffer.size() - m_nBufEnd));
    if (n == 0) Throw(CArchiveException::endOfFile);
    m_nBufEnd += n;
  }
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  CheckLoading();
  if (nMax == 0) return 0;
  auto* out = static_cast<BYTE*>(lpBuf);
  size_t left = nMax;
  // Refuse before copying anything, so a short block leaves lpBuf as it was.
  CheckAvailable(left);
  while (left > 0) {
    if (m_nBufPos == m_nBufEnd) FillBuffer(1);
    const size_t n = std::min(left, m_nBufEnd - m_nBufPos);
    std::memcpy(out, m_buffer.data() + m_nBufPos, n);
    m_nBufPos += n;
    out += n;
    left -= n;
  }
  return nMax;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  CheckStoring();
  if (!m_pFile) Throw(CArchiveException::genericException);
  const auto* in = static_cast<const BYTE*>(lpBuf);
  if (nMax >= m_buffer.size()) {
    // A block as large as the buffer goes straight to the file, so earlier buffered bytes must be
    // written first to keep the order.
    Flush();
    m_pFile->Write(in, nMax);
    return;
  }
  if (m_nBufPos + nMax > m_buffer.size()) Flush();
  std::memcpy(m_buffer.data() + m_nBufPos, in, nMax);
  m_nBufPos += nMax;
}

void CArchive::Flush() {
  if (m_bLoading || !m_pFile || m_nBufPos == 0) return;
  const UINT n = static_cast<UINT>(m_nBufPos);
  // Reset before the write, so if it throws, a later Flush does not send the same bytes again.
  m_nBufPos = 0;
  m_pFile->Write(m_buffer.data(), n);
}

void CArchive::Close() {
  Flush();
  m_pFile = nullptr;
}

void CArchive::Abort() {
  m_nBufPos = m_nBufEnd = 0;
  m_pFile = nullptr;
}

CArchive& CArchive::operator>>(wchar_t& v) {
  // Read through a WORD because wchar_t may be wider than the two bytes stored.
  WORD w = 0;
  ReadLE(w);
  v = static_cast<wchar_t>(w);
  return *this;
}

CArchive& CArchive::operator>>(bool& v) {
  BYTE b = 0;
  ReadLE(b);
  v = b != 0;
  return *this;
}

CArchive& CArchive::operator>>(long long& v) {
  LONGLONG x = 0;
  ReadLE(x);
  v = x;
  return *this;
}

CArchive& CArchive::operator>>(unsigned long long& v) {
  ULONGLONG x = 0;
  ReadLE(x);
  v = x;
  return *this;
}

void CArchive::WriteCount(ULONGLONG dwCount) {
  if (dwCount < 0xFFFF) {
    *this << static_cast<WORD>(dwCount);
    return;
  }
  *this << static_cast<WORD>(0xFFFF);
  // The value 0xFFFF itself marks the longer form, so 65534 takes two bytes but 65535 takes six:
  // the marker and a DWORD.
  if (dwCount < 0xFFFFFFFFull) {
    *this << static_cast<DWORD>(dwCount);
    return;
  }
  *this << static_cast<DWORD>(0xFFFFFFFFu) << dwCount;
}

ULONGLONG CArchive::ReadCount() {
  WORD w = 0;
  *this >> w;
  ULONGLONG count = w;
  if (w == 0xFFFF) {
    DWORD d = 0;
    *this >> d;
    count = d;
    if (d == 0xFFFFFFFFu) *this >> count;
  }
  CheckAvailable(count);
  return count;
}

UINT CArchive::GetObjectSchema() {
  const UINT schema = m_nObjectSchema;
  m_nObjectSchema = static_cast<UINT>(-1);
  return schema;
}
