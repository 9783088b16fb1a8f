#include "platform/afx/DialogControls.h"

#include <typeinfo>

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CModalDriver.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CSpinButtonCtrl.h"
#include "platform/afx/CStatic.h"
#include "platform/afx/ControlClasses.h"
#include "platform/win32/ScrollInfo.h"
#include "platform/win32/Window.h"

namespace {

namespace F = DialogControlFlag;
using Kind = DialogControlKind;

DWORD KindStyle(const DialogControlTemplate& c) {
  const DWORD f = c.flags;
  DWORD s = 0;
  switch (c.kind) {
    case Kind::PushButton: return BS_PUSHBUTTON;
    case Kind::DefPushButton: return BS_DEFPUSHBUTTON;
    case Kind::CheckBox: return BS_AUTOCHECKBOX;
    case Kind::CheckBox3: return BS_AUTO3STATE;
    case Kind::Radio: return BS_AUTORADIOBUTTON;
    case Kind::GroupBox: return BS_GROUPBOX;
    case Kind::Text: return (f & F::AlignRight) ? SS_RIGHT : (f & F::AlignCenter) ? SS_CENTER : SS_LEFT;
    case Kind::Edit:
      if (f & F::AlignRight) s |= ES_RIGHT;
      if (f & F::AlignCenter) s |= ES_CENTER;
      if (f & F::MultiLine) s |= ES_MULTILINE;
      if (f & F::UpperCase) s |= ES_UPPERCASE;
      if (f & F::LowerCase) s |= ES_LOWERCASE;
      if (f & F::Password) s |= ES_PASSWORD;
      if (f & F::AutoVScroll) s |= ES_AUTOVSCROLL;
      if (f & F::AutoHScroll) s |= ES_AUTOHSCROLL;
      if (f & F::ReadOnly) s |= ES_READONLY;
      if (f & F::WantReturn) s |= ES_WANTRETURN;
      if (f & F::Number) s |= ES_NUMBER;
      return s;
    case Kind::Combo:
      s = (f & F::DropList) ? CBS_DROPDOWNLIST : (f & F::Simple) ? CBS_SIMPLE : CBS_DROPDOWN;
      if (f & F::Sorted) s |= CBS_SORT;
      if (f & F::LowerCase) s |= CBS_LOWERCASE;
      if (f & F::UpperCase) s |= CBS_UPPERCASE;
      if (f & F::AutoHScroll) s |= CBS_AUTOHSCROLL;
      return s;
    case Kind::List:
      if (f & F::Report) s |= LVS_REPORT;
      if (f & F::SingleSel) s |= LVS_SINGLESEL;
      if (f & F::ShowSelAlways) s |= LVS_SHOWSELALWAYS;
      if (f & F::NoSortHeader) s |= LVS_NOSORTHEADER;
      return s;
    case Kind::Spin:
      if (f & F::AutoBuddy) s |= UDS_AUTOBUDDY;
      if (f & F::SetBuddyInt) s |= UDS_SETBUDDYINT;
      if (f & F::Wrap) s |= UDS_WRAP;
      if (f & F::AlignRight) s |= UDS_ALIGNRIGHT;
      if (f & F::Horizontal) s |= UDS_HORZ;
      return s | UDS_ARROWKEYS;
    case Kind::ScrollBar: return (f & F::Vertical) ? SBS_VERT : SBS_HORZ;
    case Kind::Custom: return 0;
  }
  return 0;
}

template <class T>
std::unique_ptr<CWnd> Make() {
  return std::make_unique<T>();
}

LPCTSTR ClassOf(const DialogControlTemplate& c) {
  switch (c.kind) {
    case Kind::PushButton:
    case Kind::DefPushButton:
    case Kind::CheckBox:
    case Kind::CheckBox3:
    case Kind::Radio:
    case Kind::GroupBox: return L"Button";
    case Kind::Text: return L"Static";
    case Kind::Edit: return L"Edit";
    case Kind::Combo: return L"ComboBox";
    case Kind::List: return L"SysListView32";
    case Kind::Spin: return L"msctls_updown32";
    case Kind::ScrollBar: return L"ScrollBar";
    case Kind::Custom: return c.className.GetString();
  }
  return L"";
}

std::unique_ptr<CWnd> ObjectFor(Kind kind) {
  switch (kind) {
    case Kind::PushButton:
    case Kind::DefPushButton:
    case Kind::CheckBox:
    case Kind::CheckBox3:
    case Kind::Radio:
    case Kind::GroupBox: return Make<CButton>();
    case Kind::Text: return Make<CStatic>();
    case Kind::Edit: return Make<CEdit>();
    case Kind::Combo: return Make<CComboBox>();
    case Kind::List: return Make<CListCtrl>();
    case Kind::Spin: return Make<CSpinButtonCtrl>();
    case Kind::ScrollBar: return Make<CScrollBar>();
    case Kind::Custom: return nullptr;
  }
  return nullptr;
}

// The standard control class an object is of (or derives from); null for
// anything else.
const std::type_info* StandardKind(const CWnd& w) {
  if (dynamic_cast<const CButton*>(&w)) return &typeid(CButton);
  if (dynamic_cast<const CStatic*>(&w)) return &typeid(CStatic);
  if (dynamic_cast<const CEdit*>(&w)) return &typeid(CEdit);
  if (dynamic_cast<const CComboBox*>(&w)) return &typeid(CComboBox);
  if (dynamic_cast<const CListCtrl*>(&w)) return &typeid(CListCtrl);
  if (dynamic_cast<const CSpinButtonCtrl*>(&w)) return &typeid(CSpinButtonCtrl);
  if (dynamic_cast<const CScrollBar*>(&w)) return &typeid(CScrollBar);
  return nullptr;
}

}  // namespace

DWORD AfxTemplateControlStyle(const DialogControlTemplate& c) {
  DWORD s = WS_CHILD | KindStyle(c);
  if (!(c.flags & F::Hidden)) s |= WS_VISIBLE;
  if (c.flags & F::Disabled) s |= WS_DISABLED;
  if (c.flags & F::Group) s |= WS_GROUP;
  if (!(c.flags & F::NoTabStop)) s |= WS_TABSTOP;
  if (c.flags & F::VScroll) s |= WS_VSCROLL;
  if (c.flags & F::HScroll) s |= WS_HSCROLL;
  return s;
}

HWND AfxCreateTemplateControl(const DialogControlTemplate& c, CWnd* parent, std::unique_ptr<CWnd>& owned) {
  ControlClasses::Register();
  const DWORD style = AfxTemplateControlStyle(c);
  const UINT id = c.id < 0 ? 0xFFFF : static_cast<UINT>(c.id);
  owned = ObjectFor(c.kind);
  HWND hwnd = nullptr;
  if (owned) {
    if (owned->CreateEx(0, ClassOf(c), c.caption, style, c.rect, parent, id))
      hwnd = owned->GetSafeHwnd();
  } else {
    // A custom control: the class's own procedure builds its window object.
    hwnd = CreateWindowEx(0, ClassOf(c), c.caption, style, c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height(),
                          parent->GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  }
  if (!hwnd) {
    owned.reset();
    CString text;
    text.Format(L"control %d of window class \"%s\" could not be created", c.id, ClassOf(c));
    AfxDialogFault(text);
    return nullptr;
  }
  if (c.kind == Kind::Combo)
    if (auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(hwnd)))
      for (const CString& item : c.items) combo->AddString(item);
  if (c.kind == Kind::List && (c.flags & F::CheckBoxes))
    if (auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(hwnd)))
      list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_CHECKBOXES);
  return hwnd;
}

bool AfxTakeOverControl(CWnd& existing, CWnd& member) {
  const std::type_info* kind = StandardKind(existing);
  if (!kind) return false;
  const std::type_info* memberKind = StandardKind(member);
  if (memberKind ? *memberKind != *kind : typeid(member) != typeid(CWnd)) return false;
  HWND hwnd = existing.UnsubclassWindow();
  return hwnd && member.SubclassWindow(hwnd);
}

const char* AfxControlKindName(const CWnd& control) {
  if (dynamic_cast<const CButton*>(&control)) return "button";
  if (dynamic_cast<const CStatic*>(&control)) return "static text";
  if (dynamic_cast<const CEdit*>(&control)) return "edit control";
  if (dynamic_cast<const CComboBox*>(&control)) return "combo box";
  if (dynamic_cast<const CListCtrl*>(&control)) return "list control";
  if (dynamic_cast<const CSpinButtonCtrl*>(&control)) return "spin control";
  if (dynamic_cast<const CScrollBar*>(&control)) return "scroll bar";
  return "window";
}

std::vector<CButton*> AfxRadioGroup(CButton& first) {
  std::vector<CButton*> group;
  for (HWND h = first.GetSafeHwnd(); h; h = GetNextSibling(h)) {
    CWnd* w = CWnd::FromHandlePermanent(h);
    if (h != first.GetSafeHwnd() && (GetWindowLongPtr(h, GWL_STYLE) & WS_GROUP)) break;
    if (auto* b = dynamic_cast<CButton*>(w); b && b->IsRadio()) group.push_back(b);
  }
  return group;
}

std::vector<CButton*> AfxRadioGroupOf(CButton& member) {
  HWND start = member.GetSafeHwnd();
  // The group starts at the last control before the member, or the member
  // itself, that carries WS_GROUP (the first child when none does).
  for (HWND h = GetFirstChild(GetParent(start)); h; h = GetNextSibling(h)) {
    if (GetWindowLongPtr(h, GWL_STYLE) & WS_GROUP || h == GetFirstChild(GetParent(start))) start = h;
    if (h == member.GetSafeHwnd()) break;
  }
  std::vector<CButton*> group;
  for (HWND h = start; h; h = GetNextSibling(h)) {
    if (h != start && (GetWindowLongPtr(h, GWL_STYLE) & WS_GROUP)) break;
    if (auto* b = dynamic_cast<CButton*>(CWnd::FromHandlePermanent(h)); b && b->IsRadio()) group.push_back(b);
  }
  return group;
}
