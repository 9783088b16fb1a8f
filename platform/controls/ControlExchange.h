// What the control library's edit controls share in a data exchange: the
// control binds to its dialog control on first use and becomes the control a
// failed check puts the focus on; its warnings are exclamation message boxes.
#pragma once

#include "platform/afx/CDataExchange.h"
#include "platform/afx/CString.h"

class CWnd;

void BindForExchange(CDataExchange* pDX, UINT nID, CWnd& control);
void ShowControlWarning(const CString& text);

// The flags of a control's check: 0 warns the user when the text is not valid.
inline constexpr int kCheckQuietly = 1;
