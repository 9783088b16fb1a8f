// Message boxes. Without a display they go to a sink that the host or a test
// sets; the default sink writes the box to standard error and answers with
// its default button.
#pragma once

#include <functional>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/win32/MessageBoxCodes.h"

// One message box as it was asked for.
struct MessageBoxRequest {
  CString caption;
  CString text;
  UINT type = MB_OK;    // MB_* buttons, icon, default button and flags
  UINT helpId = 0;      // help context id
};

// Receives each message box and answers with a button id (IDOK, IDYES, ...).
using MessageBoxSink = std::function<int(const MessageBoxRequest&)>;

// Installs `sink` and returns the one it replaces; an empty sink restores
// the default.
MessageBoxSink AfxSetMessageBoxSink(MessageBoxSink sink);
// The caption of every message box ("kstrl" until the host sets one).
void AfxSetMessageBoxCaption(LPCTSTR caption);

// The buttons of a box type, in order (MB_HELP adds IDHELP last).
std::vector<int> MessageBoxButtons(UINT type);
// The answer of the default button; a default naming no button, or naming
// Help (which does not close a box), answers with the first button.
int MessageBoxDefaultAnswer(UINT type);

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text is the string-table entry `promptId` (empty when the table has
// none); a help id of (UINT)-1 means the prompt id.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
