/*
 * Stores items end to end and reads them back by moving a character cursor past each carriage
 * return, so an item must not contain one itself or the count and the text disagree.
 */
#include "engine/CInfoString.h"

void CInfoString::ResetString() {
  m_sText.Empty();
  m_nItems = 0;
  m_nNextItem = 0;
  m_nPos = 0;
}

int CInfoString::AddItem(const wchar_t* item) {
  m_sText += item;
  m_sText += L'\r';
  return ++m_nItems;
}

bool CInfoString::GotoFirstItem() {
  m_nNextItem = 0;
  m_nPos = 0;
  return m_nItems >= 1 && !m_sText.IsEmpty();
}

bool CInfoString::GetNextItem(CString& item) {
  item.Empty();
  if (m_nNextItem >= m_nItems || m_nPos >= m_sText.GetLength()) return false;
  int end = m_sText.Find(L'\r', m_nPos);
  if (end < 0) end = m_sText.GetLength();
  item = m_sText.Mid(m_nPos, end - m_nPos);
  m_nPos = end + 1;
  ++m_nNextItem;
  return true;
}
