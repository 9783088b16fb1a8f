// The window classes of the standard dialog controls, "Button", "Static",
// "Edit", "ComboBox", "SysListView32" and "msctls_updown32", and the state
// each control window keeps from WM_NCCREATE to WM_NCDESTROY.  Their
// procedures tell the parent when a control gains or loses the focus
// (EN_SETFOCUS/EN_KILLFOCUS, CBN_SETFOCUS/CBN_KILLFOCUS) and leave the rest
// to the platform's handling; the control classes (CButton, CEdit, ...) read
// and change the state through the accessors here.
#pragma once

#include "platform/afx/ComboBoxList.h"
#include "platform/afx/ListViewRows.h"
#include "platform/win32/Window.h"

namespace ControlClasses {

// The window class of dialogs and property pages.
inline constexpr const wchar_t* kDialogClass = L"#32770";

// Registers the classes (and the dialog class) once; later calls do nothing.
void Register();

struct Button {
  int check = 0;  // BST_ value
};

struct Edit {
  static constexpr UINT kDefaultLimit = 30000;
  UINT limit = kDefaultLimit;  // most characters the user can type
  int selStart = 0;
  int selEnd = 0;
  BOOL modified = FALSE;
};

struct Combo {
  ComboBoxList list;
  int editLimit = 0;  // 0: none
};

struct ListView {
  ListViewRows rows;
  DWORD exStyle = 0;  // LVS_EX_ bits
};

struct UpDown {
  int lower = 0;
  int upper = 100;
  int pos = 0;
  HWND buddy = nullptr;
};

// The state of a control window of that class; null for any other window.
Button* ButtonOf(HWND hwnd);
Edit* EditOf(HWND hwnd);
Combo* ComboOf(HWND hwnd);
ListView* ListViewOf(HWND hwnd);
UpDown* UpDownOf(HWND hwnd);

}  // namespace ControlClasses
