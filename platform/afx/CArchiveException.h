// CArchiveException: an archive could not be read or written: the data end
// early, name an unknown class or schema, or the archive is used in the wrong
// direction. Thrown as a pointer; see CException.h.
#pragma once

#include "platform/afx/CException.h"

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)

public:
  enum {
    none,              // no error
    genericException,  // unspecified error
    readOnly,          // tried to write into an archive opened for loading
    endOfFile,         // the data end before what is being read
    writeOnly,         // tried to read from an archive opened for storing
    badIndex,          // a reference to a class or object that was not stored
    badClass,          // an unknown class, or not the class expected
    badSchema,         // a stored schema the class cannot read
    generic = genericException,
  };

  explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
      : m_cause(cause), m_strFileName(lpszArchiveName) {}
  CString GetErrorMessage() const override;

  int m_cause;
  CString m_strFileName;  // the archive's file, when it has a name
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
