// What a user can do to the controls of the open modal window, done the way
// the window system does it.  The focus moves first (the control losing it
// tells its parent, EN_KILLFOCUS or CBN_KILLFOCUS, and a handler may move it
// back, which loses the action); then the control changes (check boxes and
// radio buttons toggle before the click reaches the parent); then the parent
// hears of it.  At the end of every action each invalidated window of the
// innermost modal window paints once.
//
// An action the user could not do (a control that is missing, hidden,
// disabled or of another kind) is refused with a fault text.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

class CDialog;
class CWnd;

namespace UserInput {

struct Result {
  bool ok = true;  // false: refused, `fault` says why
  CString fault;
};

// The control the user can reach by id: for a property sheet, on the active
// page first and then on the sheet itself.
CWnd* FindControl(CDialog& modal, int id);

// Clicks a button (OK, Cancel and Help included).
Result Click(CDialog& modal, int id);
// Replaces the text of an edit control as if typed: a multi-line edit turns
// "\n" into "\r\n"; characters beyond the edit's limit are not taken.
Result Type(CDialog& modal, int id, const CString& text);
// Leaves the control with the tab key: the focus moves to the next control.
Result Leave(CDialog& modal, int id);
// Chooses string `index` of a combo box's list.
Result Select(CDialog& modal, int id, int index);
// Types into the edit field of a combo box; its list selection is lost.
Result TypeCombo(CDialog& modal, int id, const CString& text);
// A scroll-bar action (SB_ code; pos for the thumb codes).
Result Scroll(CDialog& modal, int id, UINT code, int pos);
// An arrow of an up-down control: the position moves by delta unless the
// parent answers UDN_DELTAPOS with non-zero.
Result Spin(CDialog& modal, int id, int delta);
// A click on row `row` of a list control, on its check box or beside it; the
// check toggles after the parent's NM_CLICK handler, only when it answers 0.
Result ListClick(CDialog& modal, int id, int row, bool onCheckBox);
// Chooses the tab of page `index` of a property sheet.
Result Page(CDialog& modal, int index);

}  // namespace UserInput
