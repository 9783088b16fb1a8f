/*
 * Builds dialog windows from templates, runs them modally through a driver, and routes their
 * messages through message maps. DoModal creates the window and its controls, sends WM_INITDIALOG,
 * shows the window and lets the driver act on it until EndDialog has recorded a result. Commands
 * and notifications go from WindowProc to DispatchToMap, which searches the dialog's map and then
 * its base maps. UpdateData moves values between members and controls, and a failed check on OK
 * keeps the dialog open.
 */
#include "platform/afx/CDialog.h"

#include "platform/afx/CButton.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CModalDriver.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CUserException.h"
#include "platform/afx/ControlClasses.h"
#include "platform/afx/DialogControls.h"
#include "platform/afx/DialogResources.h"
#include "platform/afx/ModalWindows.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() { DestroyFromTemplate(); }

const DialogTemplate* CDialog::GetTemplate() const {
  return m_nIDTemplate ? AfxFindDialogTemplate(m_nIDTemplate) : nullptr;
}

CString CDialog::Describe() const {
  CString text;
  CString caption;
  if (GetSafeHwnd()) GetWindowText(caption);
  else if (const DialogTemplate* t = GetTemplate()) caption = t->caption;
  text.Format(L"dialog %u \"%s\"", m_nIDTemplate, caption.GetString());
  return text;
}

CString CDialog::GetToolTipText(UINT) const { return CString(); }

CWnd* CDialog::FindUserControl(int nID) { return GetDlgItem(nID); }

// The run of a modal window: made, initialised, shown, handed to the driver
// (the user), destroyed.
INT_PTR CDialog::DoModal() {
  CModalDriver* driver = AfxGetModalDriver();
  // Without a driver nobody could answer the dialog, so it counts as cancelled and no window is
  // made; a failed creation gives -1 instead.
  if (!driver) return IDCANCEL;
  m_bModalEnded = false;
  m_nModalResult = IDCANCEL;
  HWND ownerFocus = win32::SwapFocusQuietly(nullptr);
  INT_PTR result = -1;
  if (CreateModalWindow()) {
    ModalWindows::Push(this);
    // A nonzero answer asks for the default focus; an OnInitDialog that has set the focus itself
    // returns FALSE to keep it.
    if (SendMessage(WM_INITDIALOG, 0, 0)) SetInitialFocus();
    // OnInitDialog may already have called EndDialog; the window is then neither shown nor run,
    // and the recorded result is returned.
    if (!m_bModalEnded) {
      ShowWindow(SW_SHOW);
      ModalWindows::PaintPending(this);
    }
    if (!m_bModalEnded) driver->RunModal(*this);
    if (!m_bModalEnded) {
      AfxDialogFault(Describe() + L" was left open by its script");
      m_nModalResult = IDCANCEL;
    }
    result = m_nModalResult;
    ModalWindows::Pop(this);
  }
  DestroyModalWindow();
  win32::SwapFocusQuietly(ownerFocus);
  return result;
}

// Only records the result. The window and its controls stay alive until DoModal destroys them, so
// a handler may still use them after this call.
void CDialog::EndDialog(int nResult) {
  m_bModalEnded = true;
  m_nModalResult = nResult;
}

BOOL CDialog::CreateModalWindow() {
  CPoint topLeft(100, 100);
  if (m_pParentWnd && m_pParentWnd->GetSafeHwnd()) {
    CRect owner;
    m_pParentWnd->GetWindowRect(&owner);
    // An owner at (300, 200) puts the dialog at (320, 220); with no owner window it goes to (100,
    // 100).
    topLeft = CPoint(owner.left + 20, owner.top + 20);
  }
  return CreateFromTemplate(m_pParentWnd, false, topLeft);
}

BOOL CDialog::CreateFromTemplate(CWnd* pParent, bool asChild, CPoint topLeft) {
  const DialogTemplate* t = GetTemplate();
  if (!t) {
    AfxDialogFault(Describe() + L" has no template");
    return FALSE;
  }
  if (t->isPage != asChild) {
    AfxDialogFault(Describe() + (asChild ? L" is not a property page" : L" is a property page, not a dialog"));
    return FALSE;
  }
  ControlClasses::Register();
  const DWORD style = asChild ? WS_CHILD : (WS_POPUP | WS_CAPTION | WS_SYSMENU);
  if (!CreateEx(0, ControlClasses::kDialogClass, t->caption, style, CRect(topLeft, t->rect.Size()), pParent, 0)) {
    AfxDialogFault(Describe() + L": its window could not be made");
    return FALSE;
  }
  for (const DialogControlTemplate& c : t->controls) {
    std::unique_ptr<CWnd> owned;
    if (!AfxCreateTemplateControl(c, this, owned)) {
      // A control that cannot be made undoes the whole dialog, so callers never see a half-filled
      // window.
      DestroyFromTemplate();
      return FALSE;
    }
    if (owned) m_controls.push_back(std::move(owned));
  }
  return TRUE;
}

void CDialog::DestroyFromTemplate() {
  // The window goes first, while the control objects it may still reach exist; clearing the list
  // then frees them. A repeated call finds no window and an empty list, so the destructor can
  // follow DoModal's own teardown.
  if (GetSafeHwnd()) DestroyWindow();
  m_controls.clear();
}

// Looks at direct children in sibling order and takes the first that is a visible, enabled tab
// stop; null when there is none.
HWND CDialog::FirstTabStop(HWND parent) {
  for (HWND h = GetFirstChild(parent); h; h = GetNextSibling(h)) {
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return h;
  }
  return nullptr;
}

void CDialog::SetInitialFocus() {
  if (HWND h = FirstTabStop(m_hWnd)) ::SetFocus(h);
}

// Answers FALSE when the exchange was stopped by Fail or Fault. Nothing is rolled back: members
// written before the failing step keep their new values.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    return FALSE;
  }
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnHelp() {
  if (CModalDriver* driver = AfxGetModalDriver()) driver->Help(m_nIDHelp);
}

// The root message map: nothing but the standard buttons.
const AFX_MSGMAP* CDialog::GetThisMessageMap() {
  using ThisClass = CDialog;
  // The last entry's null handler ends the search in AfxFindMessageEntry, so it must stay last.
  static const AFX_MSGMAP_ENTRY entries[] = {
      ON_COMMAND(IDOK, &ThisClass::OnOK)
      ON_COMMAND(IDCANCEL, &ThisClass::OnCancel)
      ON_COMMAND(IDHELP, &ThisClass::OnHelp)
      {0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CDialog::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CDialog::DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, code, id);
  if (!entry) return FALSE;
  LRESULT result = 0;
  // The handler's result is passed on only if the caller gave a place for it; TRUE means that an
  // entry was found, whatever the handler answered.
  entry->pfn(this, id, wParam, lParam, &result);
  if (pResult) *pResult = result;
  return TRUE;
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the control id and the high word the notification code: wParam 0x00000001 is
  // code 0 from id 1, which is IDOK.
  return DispatchToMap(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, nullptr);
}

BOOL CDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (!header) return FALSE;
  return DispatchToMap(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam, lParam, pResult);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND:
      if (OnCommand(wParam, lParam)) return 0;
      break;
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (OnNotify(wParam, lParam, &result)) return result;
      break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_SHOWWINDOW:
      // The map's entry calls the same virtual handler the window base would.
      if (DispatchToMap(message, 0, 0, wParam, lParam, nullptr)) return 0;
      break;
    default: break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::SetDlgItemText(int nID, LPCTSTR text) {
  if (CWnd* w = GetDlgItem(nID)) w->SetWindowText(text);
}

int CDialog::GetDlgItemText(int nID, CString& text) const {
  // Emptied first, so a missing control yields an empty string and length 0 instead of the
  // caller's old text.
  text.Empty();
  if (CWnd* w = GetDlgItem(nID)) w->GetWindowText(text);
  return text.GetLength();
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) {
  if (auto* b = dynamic_cast<CButton*>(GetDlgItem(nIDButton))) b->SetCheck(static_cast<int>(nCheck));
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const {
  const auto* b = dynamic_cast<CButton*>(GetDlgItem(nIDButton));
  return b ? static_cast<UINT>(b->GetCheck()) : 0;
}

// Both ends of the id range are included. With 10, 12 and 11, button 11 is checked while 10 and 12
// are cleared; a check id outside the range clears them all. Ids in the range that are not buttons
// are skipped.
void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

// Answers the lowest checked id in the range, or 0 when none is checked.
int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
  return 0;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (!pWndCtrl) return;
  pWndCtrl->SetFocus();
  // The range 0 to -1 selects the whole text, so typing replaces it.
  if (auto* edit = dynamic_cast<CEdit*>(pWndCtrl)) edit->SetSel(0, -1);
}

// Searches the given map before its base maps, so a derived class's entry wins over a base entry
// for the same message. Within a map the first match wins, which makes the order of overlapping
// entries matter.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
      if (e->nMessage != message) continue;
      if (message == WM_COMMAND || message == WM_NOTIFY) {
        // The code must be equal and the id must lie within nID to nLastID, both included: an
        // entry for 100 to 103 takes 103 but not 104.
        if (e->nCode != code || id < e->nID || id > e->nLastID) continue;
      }
      return e;
    }
  }
  return nullptr;
}

// A scroll message from a scroll bar control carries that control's window handle in lParam.
CScrollBar* AfxScrollBarFromMessage(LPARAM lParam) {
  return CScrollBar::FromHandle(reinterpret_cast<HWND>(lParam));
}
