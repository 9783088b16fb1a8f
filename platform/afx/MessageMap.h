// Message maps of dialogs and property pages: tables from (message, control
// id, notification code) to member functions, chained from a class to its
// base.  A dialog class declares DECLARE_MESSAGE_MAP() and defines
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CTR_Dialog)
//     ON_BN_CLICKED(IDC_MY_BOXED, &CMyDlg::OnBoxed)
//     ON_EN_KILLFOCUS(IDC_MY_TEXT, &CMyDlg::OnKillFocusText)
//     ON_NOTIFY(NM_CLICK, IDC_MY_LIST, &CMyDlg::OnClickList)
//     ON_WM_HSCROLL()
//   END_MESSAGE_MAP()
//
// Handlers: commands void(); ranges void(UINT id); notifications
// void(NMHDR*, LRESULT*).  ON_WM_HSCROLL, ON_WM_VSCROLL and ON_WM_SHOWWINDOW
// name the window's virtual OnHScroll, OnVScroll and OnShowWindow, which the
// window base calls anyway; they are listed for readers.
#pragma once

#include "platform/win32/CommonControls.h"
#include "platform/win32/ControlStyles.h"
#include "platform/win32/wintypes.h"

class CDialog;
class CScrollBar;

// Calls one handler; `id` is the control id the message came from.
using AfxMessageThunk = void (*)(CDialog* target, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_VSCROLL, WM_SHOWWINDOW
  UINT nCode;     // notification code of WM_COMMAND and WM_NOTIFY
  UINT nID;       // first control id
  UINT nLastID;   // last control id
  AfxMessageThunk pfn;  // null ends a table
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// The scroll bar a WM_HSCROLL or WM_VSCROLL came from (null: the window's own).
CScrollBar* AfxScrollBarFromMessage(LPARAM lParam);

#define DECLARE_MESSAGE_MAP()                    \
protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();  \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                   \
    using ThisClass = theClass;                                                       \
    using TheBaseClass = baseClass;                                                   \
    static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                             \
  {0, 0, 0, 0, nullptr}};                                                             \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]};      \
  return &map;                                                                        \
  }

#define ON_CONTROL(code, id, memberFxn)                                                       \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),         \
   [](CDialog* t, UINT, WPARAM, LPARAM, LRESULT*) { (static_cast<ThisClass*>(t)->*(memberFxn))(); }},

#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn)                                    \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId), \
   [](CDialog* t, UINT id, WPARAM, LPARAM, LRESULT*) { (static_cast<ThisClass*>(t)->*(memberFxn))(id); }},

#define ON_COMMAND(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn) ON_CONTROL_RANGE(BN_CLICKED, firstId, lastId, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)

#define ON_NOTIFY(code, id, memberFxn)                                                         \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),          \
   [](CDialog* t, UINT, WPARAM, LPARAM l, LRESULT* r) {                                        \
     (static_cast<ThisClass*>(t)->*(memberFxn))(reinterpret_cast<NMHDR*>(l), r);               \
   }},

#define ON_WM_HSCROLL()                                                                        \
  {WM_HSCROLL, 0, 0, 0, [](CDialog* t, UINT, WPARAM w, LPARAM l, LRESULT*) {                   \
     static_cast<ThisClass*>(t)->OnHScroll(LOWORD(w), HIWORD(w), AfxScrollBarFromMessage(l));  \
   }},

#define ON_WM_VSCROLL()                                                                        \
  {WM_VSCROLL, 0, 0, 0, [](CDialog* t, UINT, WPARAM w, LPARAM l, LRESULT*) {                   \
     static_cast<ThisClass*>(t)->OnVScroll(LOWORD(w), HIWORD(w), AfxScrollBarFromMessage(l));  \
   }},

#define ON_WM_SHOWWINDOW()                                                                     \
  {WM_SHOWWINDOW, 0, 0, 0, [](CDialog* t, UINT, WPARAM w, LPARAM l, LRESULT*) {                \
     static_cast<ThisClass*>(t)->OnShowWindow(static_cast<BOOL>(w), static_cast<UINT>(l));     \
   }},

// The handler for a message, searched from the class's table to the root's;
// null when none matches.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);
