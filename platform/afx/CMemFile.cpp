/*
 * Implements a file over one memory block with separate capacity, length and position, where
 * m_bOwnsBuffer decides whether the block may be freed or reallocated. Write and SetLength call
 * GrowFile before touching bytes beyond the capacity, and both zero any gap they open. Close,
 * Attach and Detach all reset the file to position 0.
 */
#include "platform/afx/CMemFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/afx/CFileException.h"
#include "platform/afx/CSimpleException.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { FreeOwnBuffer(); }

void CMemFile::FreeOwnBuffer() {
  if (m_bOwnsBuffer) std::free(m_lpBuffer);
  m_lpBuffer = nullptr;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  // With a null buffer and ownership set, the next growth can go straight to realloc.
  m_bOwnsBuffer = true;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  FreeOwnBuffer();
  m_lpBuffer = lpBuffer;
  m_nBufferSize = lpBuffer ? nBufferSize : 0;
  m_nFileSize = nGrowBytes == 0 ? m_nBufferSize : 0;
  m_nGrowBytes = nGrowBytes;
  m_bOwnsBuffer = false;
}

BYTE* CMemFile::Detach() {
  BYTE* buffer = m_lpBuffer;
  m_lpBuffer = nullptr;
  m_bOwnsBuffer = true;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  return buffer;
}

BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* pError) {
  if (pError) {
    pError->m_cause = CFileException::genericException;
    pError->m_lOsError = -1;
  }
  return FALSE;  // a memory file has no name to open
}

void CMemFile::GrowFile(size_t newLength) {
  if (newLength <= m_nBufferSize) return;
  // Besides fixing the size, this keeps a step of 0 away from the division below.
  if (m_nGrowBytes == 0) AfxThrowMemoryException();
  const size_t step = m_nGrowBytes;
  size_t capacity = std::max(newLength, m_nBufferSize + m_nBufferSize / 2);
  // Grows by at least half, then rounds up to a whole step. With a step of 1024, needing 1025
  // bytes at capacity 1024 gives max(1025, 1536) = 1536, rounded to 2048.
  capacity = (capacity + step - 1) / step * step;
  BYTE* grown = nullptr;
  if (m_bOwnsBuffer) {
    grown = static_cast<BYTE*>(std::realloc(m_lpBuffer, capacity));
    // A failed realloc leaves the old block in place, and no field has changed yet, so the
    // contents survive the exception.
    if (!grown) AfxThrowMemoryException();
  } else {
    // A caller's buffer is never reallocated: the file moves to its own.
    grown = static_cast<BYTE*>(std::malloc(capacity));
    if (!grown) AfxThrowMemoryException();
    if (m_nFileSize) std::memcpy(grown, m_lpBuffer, m_nFileSize);
    m_bOwnsBuffer = true;
  }
  m_lpBuffer = grown;
  m_nBufferSize = capacity;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  if (m_nPosition >= m_nFileSize || nCount == 0) return 0;
  const size_t n = std::min<size_t>(nCount, m_nFileSize - m_nPosition);
  std::memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  const size_t end = m_nPosition + nCount;
  GrowFile(end);
  // After a seek past the end the gap must read as zeros: with length 10 and position 15, bytes 10
  // to 14 are cleared.
  if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
  m_nPosition = end;
  m_nFileSize = std::max(m_nFileSize, end);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  const LONGLONG base = nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                        : nFrom == end   ? static_cast<LONGLONG>(m_nFileSize)
                                         : 0;
  if ((lOff < 0 && base + lOff < 0)) AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
  // May lie beyond the end; the length stays as it is until a write, and Read returns 0 there.
  m_nPosition = static_cast<size_t>(base + lOff);
  return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
  const auto length = static_cast<size_t>(dwNewLen);
  if (length > m_nBufferSize) GrowFile(length);
  if (length > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, length - m_nFileSize);
  // Shrinking keeps the capacity and the old bytes, which is why growing again clears them first.
  m_nFileSize = length;
  m_nPosition = std::min(m_nPosition, m_nFileSize);
}

void CMemFile::Close() { FreeOwnBuffer(); }
