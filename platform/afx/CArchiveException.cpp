#include "platform/afx/CArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CString CArchiveException::GetErrorMessage() const {
  static const wchar_t* const kTexts[] = {
      L"No error occurred.",
      L"An unknown error occurred while accessing %s.",
      L"An attempt was made to write to the reading %s.",
      L"An attempt was made to access %s past its end.",
      L"An attempt was made to read from the writing %s.",
      L"%s has a bad format.",
      L"%s contained an unexpected object.",
      L"%s contains an incorrect schema.",
  };
  const int cause = (m_cause >= none && m_cause <= badSchema) ? m_cause : genericException;
  CString text;
  text.Format(kTexts[cause], m_strFileName.IsEmpty() ? L"an unnamed file" : m_strFileName.GetString());
  return text;
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
  throw new CArchiveException(cause, lpszArchiveName);
}
