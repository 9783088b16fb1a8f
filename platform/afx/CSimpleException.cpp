#include "platform/afx/CSimpleException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

CString CMemoryException::GetErrorMessage() const { return CString(L"Out of memory."); }

CString CInvalidArgException::GetErrorMessage() const {
  return CString(L"Encountered an improper argument.");
}

void AfxThrowMemoryException() { throw new CMemoryException; }

void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
