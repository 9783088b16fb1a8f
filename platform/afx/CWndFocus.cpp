/*
 * Moves and reads the keyboard focus, turning handles into window objects.
 */
#include "platform/afx/CWnd.h"

#include "platform/win32/Focus.h"

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
