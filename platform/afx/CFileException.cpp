/*
 * Translates between system error numbers, file exception causes and readable messages, and throws
 * the exceptions. Several error numbers share one cause, so m_lOsError keeps the finer detail.
 */
#include "platform/afx/CFileException.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CFileException, CException)

int CFileException::OsErrorToException(LONG lOsError) {
  switch (lOsError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return sharingViolation;
    case ESPIPE:
    case EOVERFLOW: return badSeek;
    case EIO: return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    // Unlisted numbers end here, including the -1 that m_lOsError has when no system error was
    // given.
    default: return genericException;
  }
}

CString CFileException::GetErrorMessage() const {
  // Indexed by cause, so the order must match the enum from none to endOfFile; a new cause needs
  // its text at the same place.
  static const wchar_t* const kTexts[] = {
      L"%s: no error.",
      L"%s could not be used.",
      L"%s does not exist.",
      L"The path %s is not valid.",
      L"%s could not be opened: too many files are open.",
      L"%s may not be used in this way.",
      L"%s is not an open file.",
      L"%s is the current directory and cannot be removed.",
      L"%s could not be created: its directory is full.",
      L"The position in %s could not be set.",
      L"The device holding %s reported an error.",
      L"%s is in use elsewhere.",
      L"A locked part of %s could not be used.",
      L"There is no room left for %s.",
      L"%s ends before the data asked for.",
  };
  // m_cause is a public int that can hold any value; one outside the table falls back to the
  // general text instead of reading past the array.
  const int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
  CString text;
  text.Format(kTexts[cause], m_strFileName.IsEmpty() ? L"The file" : m_strFileName.GetString());
  return text;
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
  // Allocated with new because handlers release it with Delete(), and auto-delete is on by
  // default.
  throw new CFileException(cause, lOsError, lpszFileName);
}
