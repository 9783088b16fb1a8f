/*
 * Supplies the base exception's release and its text, which the buffer overload takes from the
 * virtual GetErrorMessage, so a derived class overrides only that one.
 */
#include "platform/afx/CException.h"

#include <algorithm>
#include <cwchar>

IMPLEMENT_DYNAMIC(CException, CObject)

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

CString CException::GetErrorMessage() const { return CString(L"The operation failed."); }

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (!lpszError || nMaxError == 0) return FALSE;
  const CString text = GetErrorMessage();
  // One place is kept for the terminator: a buffer of 5 takes 4 characters.
  const size_t n = std::min<size_t>(static_cast<size_t>(text.GetLength()), nMaxError - 1);
  std::wmemcpy(lpszError, text.GetString(), n);
  lpszError[n] = L'\0';
  return TRUE;
}
