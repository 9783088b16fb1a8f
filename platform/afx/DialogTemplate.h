// A dialog template: the caption, kind and rectangle of a dialog or property
// page and its controls in tab order, as read from resources/dialogs/*.dlg.
#pragma once

#include <vector>

#include "platform/afx/CRect.h"
#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

// What a template control is; decides the control class the dialog creates.
enum class DialogControlKind {
  PushButton,     // "push": a push button
  DefPushButton,  // "defpush": the default push button
  CheckBox,       // "check": an automatic check box
  CheckBox3,      // "check3": an automatic three-state check box
  Radio,          // "radio": an automatic radio button
  GroupBox,       // "groupbox": a group box frame with a caption
  Text,           // "text": static text (ltext/rtext/ctext set the alignment flag)
  Edit,           // "edit": an edit control
  Combo,          // "combo": a combo box
  List,           // "list": a list-view control
  Spin,           // "spin": an up-down control
  ScrollBar,      // "scroll": a scroll bar (horizontal unless "vert")
  Custom,         // "custom:<class>": a window of a registered window class
};

// Style bits a template control can carry; the dialog turns them into the
// window styles of the control it creates.
namespace DialogControlFlag {
enum : DWORD {
  Group = 1u << 0,           // starts a group (radio groups end at the next one)
  NoTabStop = 1u << 1,       // not reached with the tab key
  Hidden = 1u << 2,          // initially hidden
  Disabled = 1u << 3,        // initially disabled
  Sorted = 1u << 4,          // combo: items kept sorted
  LowerCase = 1u << 5,       // combo, edit: text turned to lower case
  UpperCase = 1u << 6,       // combo, edit: text turned to upper case
  DropDown = 1u << 7,        // combo: editable drop-down
  DropList = 1u << 8,        // combo: drop-down list, not editable
  Simple = 1u << 9,          // combo: list always shown, editable
  VScroll = 1u << 10,        // vertical scroll bar
  HScroll = 1u << 11,        // horizontal scroll bar
  MultiLine = 1u << 12,      // edit: several lines
  ReadOnly = 1u << 13,       // edit: the user cannot type
  WantReturn = 1u << 14,     // edit: Enter starts a new line
  AutoHScroll = 1u << 15,    // edit, combo: scrolls with typing
  AutoVScroll = 1u << 16,    // edit: scrolls down at the last line
  Number = 1u << 17,         // edit: digits only
  AlignRight = 1u << 18,     // text, edit: right-aligned; spin: sits right of its buddy
  AlignCenter = 1u << 19,    // text, edit: centred
  Report = 1u << 20,         // list: report view with columns
  SingleSel = 1u << 21,      // list: one selected row at most
  ShowSelAlways = 1u << 22,  // list: selection shown without focus
  NoSortHeader = 1u << 23,   // list: header buttons do not sort
  CheckBoxes = 1u << 24,     // list: a check box per row
  AutoBuddy = 1u << 25,      // spin: the previous control in tab order is its buddy
  SetBuddyInt = 1u << 26,    // spin: writes its position into the buddy
  Wrap = 1u << 27,           // spin: wraps at the ends of its range
  Vertical = 1u << 28,       // scroll bar: vertical
  Horizontal = 1u << 29,     // spin: horizontal arrows
  Password = 1u << 30,       // edit: hidden characters
};
}  // namespace DialogControlFlag

// One control of a template.
struct DialogControlTemplate {
  DialogControlKind kind = DialogControlKind::Text;
  CString className;  // window class of a custom control
  int id = -1;        // -1 for a control without an id (IDC_STATIC)
  CString caption;    // with its "&" mnemonic
  CRect rect;         // pixels, in the dialog's client area
  DWORD flags = 0;    // DialogControlFlag bits
  std::vector<CString> items;  // initial combo strings, in order
};

// One template: a dialog or a property page.
struct DialogTemplate {
  UINT id = 0;
  bool isPage = false;  // a property page; otherwise a dialog
  CString caption;      // the dialog's caption or the page's tab title
  CRect rect;           // the client size (left and top are 0)
  std::vector<DialogControlTemplate> controls;  // in tab order

  // The control with this id, or null (never finds id -1).
  const DialogControlTemplate* FindControl(int controlId) const;
};
