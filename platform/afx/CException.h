// CException: the base of the class library's exceptions.
//
// They are thrown as pointers, the way the class library does:
//   throw new CArchiveException(CArchiveException::badClass);   (or AfxThrow...)
// and caught as pointers, then released with Delete():
//   try { ... } catch (CException* e) { ...; e->Delete(); }
// A handler that does not Delete() the exception leaks it; one that rethrows
// (`throw;`) passes it on undeleted.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)

public:
  // bAutoDelete: the exception was allocated with new and Delete() frees it.
  explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}
  ~CException() override = default;

  // Frees a heap-allocated exception; the caller must not use it afterwards.
  void Delete();
  // A short English description, for diagnostics and message boxes.
  virtual CString GetErrorMessage() const;
  // The description copied into a caller's buffer (cut to nMaxError - 1
  // characters); FALSE when there is no buffer.
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const;

protected:
  CException(const CException&) = default;
  BOOL m_bAutoDelete;
};
