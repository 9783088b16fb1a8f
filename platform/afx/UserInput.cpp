/*
 * Plays a user's actions on the controls of a modal window. The actions on a control start with
 * Reach, which finds it or fills in the refusal; most then move the focus, change the control and
 * send its parent a command, notify or scroll message. Page works on the property sheet instead.
 * Done closes an accepted action by painting the innermost modal window, and it returns success
 * even when the action was lost to a focus change or the parent's veto.
 */
#include "platform/afx/UserInput.h"

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CPropertySheet.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CSpinButtonCtrl.h"
#include "platform/afx/DialogControls.h"
#include "platform/afx/ModalWindows.h"
#include "platform/win32/Cursor.h"
#include "platform/win32/Focus.h"
#include "platform/win32/MessagePos.h"
#include "platform/win32/ScrollInfo.h"
#include "platform/win32/Window.h"

namespace UserInput {

namespace {

Result Refused(const CString& why) { return Result{false, why}; }

CString Named(int id, const wchar_t* what) {
  CString text;
  text.Format(L"control %d %s", id, what);
  return text;
}

// The control, when the user can reach it: it exists, shows and is enabled.
template <class T>
T* Reach(CDialog& modal, int id, const wchar_t* kind, Result& result) {
  // Checked before the look-up, so an ended dialog is reported as ended and not as a missing
  // control.
  if (modal.IsModalEnded()) {
    result = Refused(modal.Describe() + L" has ended");
    return nullptr;
  }
  CWnd* w = modal.FindUserControl(id);
  if (!w) {
    result = Refused(Named(id, L"does not exist"));
    return nullptr;
  }
  if (!w->IsWindowVisible()) {
    result = Refused(Named(id, L"is hidden"));
    return nullptr;
  }
  if (!w->IsWindowEnabled()) {
    result = Refused(Named(id, L"is disabled"));
    return nullptr;
  }
  // The kind is tested last, so a hidden control of the wrong kind is reported as hidden.
  T* control = dynamic_cast<T*>(w);
  if (!control) result = Refused(Named(id, kind));
  return control;
}

// Moves the focus to the control; false when a kill-focus handler moved it
// somewhere else (the user's action is then lost, as on the platform).
bool Focus(CWnd& control) {
  HWND target = control.GetSafeHwnd();
  ::SetFocus(target);
  return ::GetFocus() == target;
}

// The id goes in the low word, the code in the high word and the handle in lParam. A control
// without a parent tells nobody.
void Notify(CWnd& control, UINT code) {
  HWND hwnd = control.GetSafeHwnd();
  if (HWND parent = GetParent(hwnd))
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.GetDlgCtrlID()), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(hwnd));
}

// The caller sets header.code beforehand; the sender fields are filled in here. The header must be
// the first member of any larger record, because the parent receives only its address. Without a
// parent the answer is 0, which Spin and ListClick take as no objection.
LRESULT NotifyRecord(CWnd& control, NMHDR& header) {
  HWND hwnd = control.GetSafeHwnd();
  header.hwndFrom = hwnd;
  header.idFrom = static_cast<UINT_PTR>(control.GetDlgCtrlID());
  HWND parent = GetParent(hwnd);
  return parent ? SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

// The end of a step: the windows of the modal window still open paint (one
// that has ended is hidden, as EndDialog hides it).
Result Done() {
  // Looked up after the handlers have run, since they may have opened or ended a modal window; the
  // one painted need not be the one acted on.
  CDialog* modal = ModalWindows::Innermost();
  if (modal && !modal->IsModalEnded()) ModalWindows::PaintPending(modal);
  return Result{};
}

// What the user's keys make of a text in an edit with this style.
CString Typed(const CString& text, DWORD style, UINT limit) {
  CString t;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    // A newline that already follows a carriage return falls through, so the return is not
    // doubled.
    if (c == L'\n' && (i == 0 || text[i - 1] != L'\r')) {
      if (style & ES_MULTILINE) t += L"\r\n";
      continue;  // a single-line edit takes no new line
    }
    if ((style & ES_NUMBER) && !(c >= L'0' && c <= L'9')) continue;
    t += c;
  }
  if (style & ES_LOWERCASE) t.MakeLower();
  if (style & ES_UPPERCASE) t.MakeUpper();
  // The limit comes last and counts the expanded line ends: with a limit of 3, "a\nbc" in a
  // multi-line edit becomes "a\r\nbc" and is cut to "a\r\n". A limit of 0 means none.
  if (limit && static_cast<UINT>(t.GetLength()) > limit) t = t.Left(static_cast<int>(limit));
  return t;
}

// The control after `from` in tab order that can take the focus (wrapping
// around), or null.
HWND NextTabStop(HWND from) {
  HWND parent = GetParent(from);
  HWND first = GetFirstChild(parent);
  HWND h = from;
  while (true) {
    h = GetNextSibling(h);
    if (!h) h = first;
    // Coming back to the start means no other sibling qualifies, which also ends the loop when the
    // control is an only child.
    if (!h || h == from) return nullptr;
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return h;
  }
}

}  // namespace

CWnd* FindControl(CDialog& modal, int id) { return modal.FindUserControl(id); }

Result Click(CDialog& modal, int id) {
  Result r;
  CButton* button = Reach<CButton>(modal, id, L"is not a button", r);
  if (!button) return r;
  // A group box is a CButton too and passes Reach, so it is sorted out here.
  if (button->GetButtonStyle() == BS_GROUPBOX) return Refused(Named(id, L"is a group box"));
  if (!Focus(*button)) return Done();
  // Automatic buttons change before BN_CLICKED is sent, so the handler reads the new state. Other
  // buttons keep their state unless the handler changes it.
  if (button->IsAuto()) {
    if (button->IsRadio()) {
      for (CButton* b : AfxRadioGroupOf(*button)) b->SetCheck(b == button ? BST_CHECKED : BST_UNCHECKED);
    } else {
      const bool threeState = button->GetButtonStyle() == BS_AUTO3STATE;
      const int check = button->GetCheck();
      // Three-state boxes go from unchecked to checked to indeterminate and back to unchecked;
      // two-state boxes go from checked straight to unchecked.
      button->SetCheck(check == BST_UNCHECKED ? BST_CHECKED
                       : check == BST_CHECKED && threeState ? BST_INDETERMINATE
                                                             : BST_UNCHECKED);
    }
  }
  Notify(*button, BN_CLICKED);
  return Done();
}

Result Type(CDialog& modal, int id, const CString& text) {
  Result r;
  CEdit* edit = Reach<CEdit>(modal, id, L"is not an edit control", r);
  if (!edit) return r;
  if (edit->GetStyle() & ES_READONLY) return Refused(Named(id, L"is read-only"));
  if (!Focus(*edit)) return Done();
  edit->SetWindowText(Typed(text, edit->GetStyle(), edit->GetLimitText()));
  // The modified mark and the caret are in place before the parent hears of the change, so its
  // handlers can query both.
  edit->SetModify(TRUE);
  edit->SetSel(edit->GetWindowTextLength(), edit->GetWindowTextLength());
  Notify(*edit, EN_UPDATE);
  Notify(*edit, EN_CHANGE);
  return Done();
}

Result Leave(CDialog& modal, int id) {
  Result r;
  // The cast to CWnd cannot fail, so the empty kind text never reaches a message.
  CWnd* control = Reach<CWnd>(modal, id, L"", r);
  if (!control) return r;
  HWND hwnd = control->GetSafeHwnd();
  // The control takes the focus first when it lacks it, so that it has a focus to lose. With no
  // other tab stop, NextTabStop returns null and SetFocus is given that.
  if (::GetFocus() != hwnd && !Focus(*control)) return Done();
  ::SetFocus(NextTabStop(hwnd));
  return Done();
}

Result Select(CDialog& modal, int id, int index) {
  Result r;
  CComboBox* combo = Reach<CComboBox>(modal, id, L"is not a combo box", r);
  if (!combo) return r;
  // Refused before the focus moves, so a bad index sets off no kill-focus handler.
  if (index < 0 || index >= combo->GetCount()) return Refused(Named(id, L"has no such string"));
  if (!Focus(*combo)) return Done();
  combo->SetCurSel(index);
  Notify(*combo, CBN_SELCHANGE);
  return Done();
}

Result TypeCombo(CDialog& modal, int id, const CString& text) {
  Result r;
  CComboBox* combo = Reach<CComboBox>(modal, id, L"is not a combo box", r);
  if (!combo) return r;
  if (!combo->HasEdit()) return Refused(Named(id, L"is a drop-down list without an edit field"));
  if (!Focus(*combo)) return Done();
  CString typed = combo->Items().Cased(text);
  if (combo->GetEditLimit() > 0 && typed.GetLength() > combo->GetEditLimit()) typed = typed.Left(combo->GetEditLimit());
  // Dropping the selection also empties a combo box's edit field, so it has to come before the
  // typed text is written.
  combo->SetCurSel(-1);
  combo->SetWindowText(typed);
  Notify(*combo, CBN_EDITUPDATE);
  Notify(*combo, CBN_EDITCHANGE);
  return Done();
}

Result Scroll(CDialog& modal, int id, UINT code, int pos) {
  Result r;
  CScrollBar* bar = Reach<CScrollBar>(modal, id, L"is not a scroll bar", r);
  if (!bar) return r;
  // A bar that is not a tab stop is worked without taking the focus from the current control.
  if ((bar->GetStyle() & WS_TABSTOP) && !Focus(*bar)) return Done();
  // Only the message is sent; moving the bar is left to the parent's handler. The position travels
  // in a 16-bit word, so 70000 would arrive as 4464.
  const UINT message = (bar->GetStyle() & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  if (HWND parent = GetParent(bar->GetSafeHwnd()))
    SendMessage(parent, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
                reinterpret_cast<LPARAM>(bar->GetSafeHwnd()));
  return Done();
}

Result Spin(CDialog& modal, int id, int delta) {
  Result r;
  CSpinButtonCtrl* spin = Reach<CSpinButtonCtrl>(modal, id, L"is not a spin control", r);
  if (!spin) return r;
  // The focus is left alone, so the control being edited gets no kill-focus notice from this
  // action.
  NMUPDOWN change{};
  change.hdr.code = UDN_DELTAPOS;
  change.iPos = spin->GetPos();
  change.iDelta = delta;
  // The parent is asked while the control still holds its old position, and the scroll message
  // follows only after the move.
  if (NotifyRecord(*spin, change.hdr) != 0) return Done();  // the parent kept it where it is
  const int pos = spin->SteppedPos(delta);
  spin->SetPos(pos);
  const UINT message = (spin->GetStyle() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  if (HWND parent = GetParent(spin->GetSafeHwnd()))
    SendMessage(parent, message, MAKEWPARAM(static_cast<WORD>(SB_THUMBPOSITION), static_cast<WORD>(pos)),
                reinterpret_cast<LPARAM>(spin->GetSafeHwnd()));
  return Done();
}

Result ListClick(CDialog& modal, int id, int row, bool onCheckBox) {
  Result r;
  CListCtrl* list = Reach<CListCtrl>(modal, id, L"is not a list control", r);
  if (!list) return r;
  if (!Focus(*list)) return Done();
  CRect client;
  list->GetClientRect(&client);
  const CRect rowRect = list->Rows().RowRect(row, client.Width());
  // Half the check box width lands inside the box, and 8 beyond its full width lands beside it;
  // vertically the point is the middle of the row.
  CPoint point(onCheckBox ? ListViewRows::kCheckBoxWidth / 2 : ListViewRows::kCheckBoxWidth + 8,
               rowRect.top + ListViewRows::kRowHeight / 2);
  CPoint screen = point;
  list->ClientToScreen(&screen);
  // The message position and the cursor are set before the parent is told, so a handler that asks
  // where the pointer is finds the click.
  win32::SetMessagePos(screen);
  SetCursorPos(screen.x, screen.y);
  LVHITTESTINFO hit{point, 0, -1, 0};
  // A negative item still reaches the parent as a click, but selects and checks nothing.
  const int item = list->HitTest(&hit);
  // A click on the check box leaves the selection as it was; elsewhere on an item the selection
  // changes before the parent hears NM_CLICK.
  if (item >= 0 && !(hit.flags & LVHT_ONITEMSTATEICON))
    list->SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  NMITEMACTIVATE click{};
  click.hdr.code = NM_CLICK;
  click.iItem = item;
  click.iSubItem = hit.iSubItem;
  click.ptAction = point;
  const LRESULT answer = NotifyRecord(*list, click.hdr);
  // The handler may have destroyed the list window, hence the IsWindow test before the check is
  // toggled.
  if (item >= 0 && (hit.flags & LVHT_ONITEMSTATEICON) && answer == 0 && ::IsWindow(list->GetSafeHwnd()))
    list->SetCheck(item, !list->GetCheck(item));
  return Done();
}

Result Page(CDialog& modal, int index) {
  auto* sheet = dynamic_cast<CPropertySheet*>(&modal);
  if (!sheet) return Refused(modal.Describe() + L" is not a property sheet");
  if (modal.IsModalEnded()) return Refused(modal.Describe() + L" has ended");
  if (index < 0 || index >= sheet->GetPageCount()) return Refused(CString(L"the sheet has no such page"));
  sheet->UserSelectPage(index);
  return Done();
}

}  // namespace UserInput
