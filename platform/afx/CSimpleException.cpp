/*
 * Gives the two exceptions without details their run-time class data and fixed message texts, and
 * throws each as a new heap object, passed by pointer.
 */
#include "platform/afx/CSimpleException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

CString CMemoryException::GetErrorMessage() const { return CString(L"There is not enough memory."); }

CString CInvalidArgException::GetErrorMessage() const {
  return CString(L"An argument is outside the range it may take.");
}

void AfxThrowMemoryException() { throw new CMemoryException; }

void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
