// The class library's exceptions that carry no details: out of memory and an
// invalid argument (an index outside a dynamic array, among others). Thrown
// as pointers; see CException.h.
#pragma once

#include "platform/afx/CException.h"

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)

public:
  CMemoryException() = default;
  CString GetErrorMessage() const override;
};

class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)

public:
  CInvalidArgException() = default;
  CString GetErrorMessage() const override;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowInvalidArgException();
