/*
 * Turns an archive error's cause code into readable text and throws such errors as heap objects,
 * which whoever catches them must release.
 */
#include "platform/afx/CArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CString CArchiveException::GetErrorMessage() const {
  // Indexed by the cause enum, so the texts must keep its order, from none (0) to badSchema (7).
  static const wchar_t* const kTexts[] = {
      L"%s: no error.",
      L"%s could not be read or written.",
      L"%s is being loaded and cannot be written to.",
      L"%s ends before all of its data could be read.",
      L"%s is being stored and cannot be read from.",
      L"%s refers to data it does not hold.",
      L"%s holds an object of an unknown or unexpected class.",
      L"%s holds an object stored in a version that cannot be read.",
  };
  // A cause outside the enum, such as 12, falls back to genericException so the index stays inside
  // the table.
  const int cause = (m_cause >= none && m_cause <= badSchema) ? m_cause : genericException;
  CString text;
  text.Format(kTexts[cause], m_strFileName.IsEmpty() ? L"The archive" : m_strFileName.GetString());
  return text;
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
  throw new CArchiveException(cause, lpszArchiveName);
}
