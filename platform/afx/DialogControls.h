// The controls a dialog creates from its template, the binding of member
// control objects to them, and the radio groups they form in tab order.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/DialogTemplate.h"
#include "platform/win32/gdihandles.h"

class CButton;
class CWnd;

// Creates the control a template line describes as a child of parent: the
// control class of its kind, or for a custom control the object that the
// window class's procedure builds (then `owned` stays empty).  The control
// object is handed to `owned`; null (with a fault) when it cannot be made.
HWND AfxCreateTemplateControl(const DialogControlTemplate& control, CWnd* parent, std::unique_ptr<CWnd>& owned);

// The window style of a template control.
DWORD AfxTemplateControlStyle(const DialogControlTemplate& control);

// Moves the window and the control state of `existing` to `member`, which
// must be a control of the same kind (or derived from it); false otherwise.
bool AfxTakeOverControl(CWnd& existing, CWnd& member);

// "a button", "an edit control", ...: the kind of a control object.
const char* AfxControlKindName(const CWnd& control);

// The radio buttons of the group that starts at `first`: it and the radio
// buttons after it in tab order, up to the next control that starts a group.
std::vector<CButton*> AfxRadioGroup(CButton& first);

// The radio group a radio button belongs to, searched back to its group start.
std::vector<CButton*> AfxRadioGroupOf(CButton& member);
