/*
 * Swaps in the wait cursor, then puts the saved one back.
 */
#include "platform/afx/CWaitCursor.h"

#include "platform/win32/Cursor.h"

CWaitCursor::CWaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor() { SetCursor(m_previous); }
