/*
 * Implements a binary file on a POSIX descriptor held in m_hFile, where -1 means closed. Open
 * stores the descriptor only after all its checks pass, and Close and Abort reset it. Reading,
 * writing, positioning and sizing raise invalidFile on a closed file, while Flush, Close and Abort
 * simply return. System error numbers become CFileException causes through OsErrorToException,
 * with the file name attached.
 */
#include "platform/afx/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/afx/CFileException.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

int PosixFlags(UINT nOpenFlags) {
  int flags = O_CLOEXEC;
  // The low two bits select the access; the sharing and text flags are not looked at.
  switch (nOpenFlags & 3) {
    case CFile::modeWrite: flags |= O_WRONLY; break;
    case CFile::modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  if (nOpenFlags & CFile::modeCreate) {
    flags |= O_CREAT;
    if (!(nOpenFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
  }
  return flags;
}

}  // namespace

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
  CFileException error;
  // When a constructor throws, the destructor does not run; a failed Open has left no descriptor
  // behind, so nothing leaks.
  if (!Open(lpszFileName, nOpenFlags, &error)) {
    AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
  }
}

CFile::~CFile() {
  if (m_hFile >= 0) ::close(m_hFile);
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // Reopening drops the earlier file first, without reporting errors from closing it.
  if (m_hFile >= 0) Abort();
  m_strFileName = lpszFileName;
  const int fd = ::open(m_strFileName.ToUtf8().c_str(), PosixFlags(nOpenFlags), 0666);
  if (fd < 0) {
    if (pError) {
      pError->m_lOsError = errno;
      pError->m_cause = CFileException::OsErrorToException(errno);
      pError->m_strFileName = m_strFileName;
    }
    return FALSE;
  }
  struct stat st {};
  // POSIX lets a directory be opened for reading, so it is refused here, with the same cause that
  // OsErrorToException gives EISDIR.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    if (pError) {
      pError->m_lOsError = EISDIR;
      pError->m_cause = CFileException::accessDenied;
      pError->m_strFileName = m_strFileName;
    }
    return FALSE;
  }
  m_hFile = fd;
  return TRUE;
}

void CFile::ThrowOsError(int osError) const {
  AfxThrowFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  auto* out = static_cast<char*>(lpBuf);
  UINT done = 0;
  // One system call may deliver less than asked: a request for 100 bytes can arrive as 60 and then
  // 40. A result below nCount therefore means the end of the file was reached.
  while (done < nCount) {
    const ssize_t n = ::read(m_hFile, out + done, nCount - done);
    if (n < 0) {
      // A signal interrupted the call before any data moved, so it is repeated.
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  const auto* in = static_cast<const char*>(lpBuf);
  UINT done = 0;
  while (done < nCount) {
    const ssize_t n = ::write(m_hFile, in + done, nCount - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    // Treating zero progress as a full disk keeps this loop from running forever.
    if (n == 0) AfxThrowFileException(CFileException::diskFull, ENOSPC, m_strFileName);
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  const int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
  const off_t pos = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
  if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetPosition() const {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  // Moving by 0 from the current position only reports it.
  const off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
  if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  struct stat st {};
  if (::fstat(m_hFile, &st) != 0) ThrowOsError(errno);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  // The position stays where it was, even if it now lies past the end.
  if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0) ThrowOsError(errno);
}

void CFile::Flush() {
  if (m_hFile < 0) return;
  // EINVAL and EROFS are tolerated: they say that this descriptor cannot be synchronised, not that
  // data was lost.
  if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) ThrowOsError(errno);
}

void CFile::Close() {
  if (m_hFile < 0) return;
  const int fd = m_hFile;
  // Cleared before closing, so that if an error is raised the object already counts as closed and
  // the destructor does not close the same number again.
  m_hFile = -1;
  if (::close(fd) != 0 && errno != EINTR) ThrowOsError(errno);
}

void CFile::Abort() {
  if (m_hFile < 0) return;
  ::close(m_hFile);
  m_hFile = -1;
}

CString CFile::GetFileName() const {
  const int slash = std::max(m_strFileName.ReverseFind(L'/'), m_strFileName.ReverseFind(L'\\'));
  return slash < 0 ? m_strFileName : m_strFileName.Mid(slash + 1);
}
