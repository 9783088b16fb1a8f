// CFileException: a file could not be opened, read, written or positioned.
// m_lOsError keeps the system's error number (errno). Thrown as a pointer;
// see CException.h.
#pragma once

#include "platform/afx/CException.h"

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)

public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
    generic = genericException,
  };

  explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr)
      : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}
  CString GetErrorMessage() const override;

  // The cause that matches a system error number.
  static int OsErrorToException(LONG lOsError);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
