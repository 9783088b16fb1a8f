/*
 * Registers the control classes first, then creates a window of class "Static".
 */
#include "platform/afx/CStatic.h"

#include "platform/afx/ControlClasses.h"

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  ControlClasses::Register();
  return CWnd::Create(L"Static", text, style, rect, parent, id);
}
