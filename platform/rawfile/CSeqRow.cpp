/*
 * Guards the user text index: bad reads give an empty text, bad writes nothing.
 */
#include "platform/rawfile/CSeqRow.h"

CString CSeqRow::UserText(int n) const {
  if (n < 0 || n >= kUserTextCount) return CString();
  return m_userTexts[n];
}

void CSeqRow::SetUserText(int n, const CString& text) {
  if (n >= 0 && n < kUserTextCount) m_userTexts[n] = text;
}
