/*
 * Looks the id up in the string table, turning null into an empty string.
 */
#include "platform/controls/ControlToolTip.h"

#include "platform/afx/StringTable.h"

CString ControlToolTip(UINT nControlId) {
  const wchar_t* text = AfxFindStringResource(nControlId);
  return text ? CString(text) : CString();
}
