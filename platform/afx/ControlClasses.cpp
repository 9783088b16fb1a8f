#include "platform/afx/ControlClasses.h"

#include <map>
#include <variant>

#include "platform/win32/CommonControls.h"
#include "platform/win32/ControlStyles.h"
#include "platform/win32/WindowClass.h"

namespace ControlClasses {

namespace {

using State = std::variant<Button, Edit, Combo, ListView, UpDown>;

// The state of every live control window.
std::map<HWND, State>& States() {
  static std::map<HWND, State> states;
  return states;
}

template <class T>
T* StateOf(HWND hwnd) {
  auto& states = States();
  const auto it = states.find(hwnd);
  return it == states.end() ? nullptr : std::get_if<T>(&it->second);
}

void Notify(HWND hwnd, UINT code) {
  if (HWND parent = GetParent(hwnd))
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(hwnd));
}

// The sibling created just before hwnd, or null.
HWND PreviousSibling(HWND hwnd) {
  HWND previous = nullptr;
  for (HWND w = GetFirstChild(GetParent(hwnd)); w && w != hwnd; w = GetNextSibling(w)) previous = w;
  return previous;
}

// The state a control window starts with, from its creation record.
template <class T>
T Initial(const CREATESTRUCT&) { return T{}; }

template <>
Combo Initial<Combo>(const CREATESTRUCT& cs) {
  Combo c;
  const DWORD style = static_cast<DWORD>(cs.style);
  c.list.SetSorted(style & CBS_SORT);
  c.list.SetCase(style & CBS_LOWERCASE, style & CBS_UPPERCASE);
  return c;
}

template <>
ListView Initial<ListView>(const CREATESTRUCT& cs) {
  ListView v;
  v.rows.SetSingleSelection(static_cast<DWORD>(cs.style) & LVS_SINGLESEL);
  return v;
}

// What every control procedure shares: its state lives from WM_NCCREATE to
// WM_NCDESTROY; everything else is the platform's handling.
template <class T>
LRESULT Common(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    States().insert_or_assign(hwnd, State(Initial<T>(*reinterpret_cast<const CREATESTRUCT*>(lParam))));
  const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) States().erase(hwnd);
  return result;
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Common<Button>(hwnd, message, wParam, lParam);
}

// Statics and the dialog window itself need only the platform's handling.
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS: Notify(hwnd, EN_SETFOCUS); break;
    case WM_KILLFOCUS: Notify(hwnd, EN_KILLFOCUS); break;
    case WM_SETTEXT:  // new text: caret at the start, not modified
      if (Edit* e = StateOf<Edit>(hwnd)) *e = Edit{e->limit, 0, 0, FALSE};
      break;
    default: break;
  }
  return Common<Edit>(hwnd, message, wParam, lParam);
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS: Notify(hwnd, CBN_SETFOCUS); break;
    case WM_KILLFOCUS: Notify(hwnd, CBN_KILLFOCUS); break;
    case WM_SETTEXT:
      // A drop-down list shows only its strings: a text selects the string
      // equal to it, and any other text is refused.
      if (Combo* c = StateOf<Combo>(hwnd);
          c && (static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & CBS_TYPEMASK) == CBS_DROPDOWNLIST) {
        const int index = c->list.FindExact(-1, reinterpret_cast<LPCTSTR>(lParam));
        if (index < 0) return CB_ERR;
        c->list.SetCurSel(index);
      }
      break;
    default: break;
  }
  return Common<Combo>(hwnd, message, wParam, lParam);
}

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Common<ListView>(hwnd, message, wParam, lParam);
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Common<UpDown>(hwnd, message, wParam, lParam);
  if (message == WM_CREATE) {  // the parent lists it now: its buddy is the control before it
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    if (UpDown* u = StateOf<UpDown>(hwnd); u && (static_cast<DWORD>(cs->style) & UDS_AUTOBUDDY))
      u->buddy = PreviousSibling(hwnd);
  }
  return result;
}

void RegisterOne(LPCTSTR name, WNDPROC proc) {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

}  // namespace

void Register() {
  static const bool registered = [] {
    RegisterOne(kDialogClass, StaticProc);
    RegisterOne(L"Button", ButtonProc);
    RegisterOne(L"Static", StaticProc);
    RegisterOne(L"Edit", EditProc);
    RegisterOne(L"ComboBox", ComboProc);
    RegisterOne(L"SysListView32", ListViewProc);
    RegisterOne(L"msctls_updown32", UpDownProc);
    return true;
  }();
  (void)registered;
}

Button* ButtonOf(HWND hwnd) { return StateOf<Button>(hwnd); }
Edit* EditOf(HWND hwnd) { return StateOf<Edit>(hwnd); }
Combo* ComboOf(HWND hwnd) { return StateOf<Combo>(hwnd); }
ListView* ListViewOf(HWND hwnd) { return StateOf<ListView>(hwnd); }
UpDown* UpDownOf(HWND hwnd) { return StateOf<UpDown>(hwnd); }

}  // namespace ControlClasses
