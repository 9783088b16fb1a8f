// CInfoString: a small list of text items kept in one string, each item ended
// by a carriage return.  Displays fill one for the host, which reads it back
// item by item with GotoFirstItem and GetNextItem.
#pragma once

#include "platform/afx/CString.h"

class CInfoString {
public:
  CInfoString() = default;
  CInfoString(const CInfoString&) = default;
  CInfoString& operator=(const CInfoString&) = default;
  virtual ~CInfoString() = default;

  // Empties the text; the count and the read cursor return to 0.
  void ResetString();
  // Appends the item and one carriage return; returns the new item count.
  int AddItem(const wchar_t* item);
  // Rewinds the read cursor; true when there is at least one item to read.
  bool GotoFirstItem();
  // The next item up to (not including) its carriage return; false and an
  // empty item when every counted item has been read.
  bool GetNextItem(CString& item);

private:
  CString m_sText;     // every item followed by one '\r'
  int m_nItems = 0;    // items added
  int m_nNextItem = 0; // index of the next item to read
  int m_nPos = 0;      // character position of the next item in m_sText
};
