/*
 * Runs a sheet that shows one of several borrowed pages at a time. CreateModalWindow sizes the
 * window from the page templates and makes the buttons; OnInitDialog shows the start page. While
 * the sheet runs, tab choices, SetActivePage and OnOK ask the active page through OnKillActive
 * before going further, and page changes end in ShowPage, which makes a page's window on first
 * use. The shared state is m_nActive, an index into m_pages that is -1 while no page is active.
 */
#include "platform/afx/CPropertySheet.h"

#include <algorithm>

#include "platform/afx/CButton.h"
#include "platform/afx/CModalDriver.h"
#include "platform/afx/ControlClasses.h"
#include "platform/win32/Focus.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : CDialog(0, pParentWnd) {
  m_strCaption.LoadString(nIDCaption);
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0, pParentWnd), m_strCaption(caption) {
  m_psh.nStartPage = iSelectPage;
}

// The pages may be gone by now; they are touched only while the sheet runs.
CPropertySheet::~CPropertySheet() {
  // Inside a destructor this call cannot reach an override in a derived class, which is already
  // destroyed by then.
  if (GetSafeHwnd()) DestroyModalWindow();
}

CString CPropertySheet::Describe() const {
  CString text;
  text.Format(L"property sheet \"%s\"", m_strCaption.GetString());
  return text;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  if (!pPage) return;
  // Duplicates are not filtered: a page added twice is listed twice, and GetPageIndex finds the
  // first entry.
  m_pages.push_back(pPage);
  pPage->m_pSheet = this;
}

// A page that is not in the list gives index -1, which the overload below ignores.
void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

void CPropertySheet::RemovePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return;
  CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
  page->DestroyFromTemplate();
  page->m_pSheet = nullptr;
  m_pages.erase(m_pages.begin() + nPage);
  if (m_nActive == nPage) {
    // Cleared before another page is tried, so if ShowPage is refused no page counts as active.
    // Removing active page 1 of three shows the page that slid into index 1; removing the last one
    // shows the new last page.
    m_nActive = -1;
    if (GetSafeHwnd() && !m_pages.empty()) ShowPage(std::min(nPage, GetPageCount() - 1));
  } else if (m_nActive > nPage) {
    // Later pages slide down by one: with page 3 active, removing page 1 leaves the same page
    // active at index 2.
    --m_nActive;
  }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  if (nPage < 0 || nPage >= GetPageCount()) return nullptr;
  return m_pages[static_cast<size_t>(nPage)];
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
  const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const {
  // Before the window exists the answer is the requested start page, which may lie outside the
  // list; GetActivePage then yields null through the range check in GetPage.
  return GetSafeHwnd() ? m_nActive : static_cast<int>(m_psh.nStartPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
  if (!GetSafeHwnd()) {
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  // Choosing the active page again succeeds without OnKillActive, so its data is not taken from
  // the controls.
  if (nPage == m_nActive) return TRUE;
  CPropertyPage* active = GetActivePage();
  if (active && !active->OnKillActive()) return FALSE;
  return ShowPage(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

void CPropertySheet::SetTitle(LPCTSTR text, UINT) {
  m_strCaption = text;
  if (GetSafeHwnd()) SetWindowText(text);
}

// Measures templates rather than windows, because pages not yet shown have none. The largest width
// and height are taken separately: templates of 200 x 100 and 150 x 120 give 200 x 120, hence the
// area (7, 28, 207, 148).
CRect CPropertySheet::PageArea() const {
  int width = 0, height = 0;
  for (const CPropertyPage* page : m_pages) {
    if (const DialogTemplate* t = page->GetTemplate()) {
      width = std::max(width, t->rect.Width());
      height = std::max(height, t->rect.Height());
    }
  }
  return CRect(kMargin, kMargin + kTabHeight, kMargin + width, kMargin + kTabHeight + height);
}

BOOL CPropertySheet::CreateModalWindow() {
  ControlClasses::Register();
  const CRect area = PageArea();
  const int width = area.right + kMargin;
  // For the page area (7, 28, 207, 148) the window becomes 214 wide and 148 + 14 + 23 = 185 high.
  const int height = area.bottom + 2 * kMargin + kButtonHeight;
  if (!CreateEx(0, ControlClasses::kDialogClass, m_strCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                CRect(100, 100, 100 + width, 100 + height), m_pParentWnd, 0)) {
    AfxDialogFault(Describe() + L": its window could not be made");
    return FALSE;
  }
  CRect client;
  GetClientRect(&client);
  CreateButtons(client);
  return TRUE;
}

// OK, Cancel, Apply and Help from left to right, at the bottom right.
void CPropertySheet::CreateButtons(const CRect& client) {
  struct Button {
    int id;
    const wchar_t* text;
    bool shown;
    DWORD style;
  };
  // Listed from right to left, since the loop below places buttons from the right edge inwards.
  // Apply starts disabled and is shown unless PSH_NOAPPLYNOW is set.
  const Button buttons[] = {
      {IDHELP, L"Help", (m_psh.dwFlags & PSH_HASHELP) != 0, BS_PUSHBUTTON},
      {ID_APPLY_NOW, L"&Apply", !(m_psh.dwFlags & PSH_NOAPPLYNOW), BS_PUSHBUTTON | WS_DISABLED},
      {IDCANCEL, L"Cancel", true, BS_PUSHBUTTON},
      {IDOK, L"OK", true, BS_DEFPUSHBUTTON},
  };
  int right = client.right - kMargin;
  const int top = client.bottom - kMargin - kButtonHeight;
  for (const Button& b : buttons) {
    auto button = std::make_unique<CButton>();
    const DWORD style = WS_CHILD | WS_TABSTOP | b.style | (b.shown ? WS_VISIBLE : 0);
    const CRect rect(right - kButtonWidth, top, right, top + kButtonHeight);
    if (button->Create(b.text, style, rect, this, static_cast<UINT>(b.id))) m_buttons.push_back(std::move(button));
    // A hidden button is still created but takes no room. With a client width of 300 and Help
    // hidden, Apply spans 218 to 293, Cancel 137 to 212 and OK 56 to 131.
    if (b.shown) right -= kButtonWidth + kButtonGap;
  }
}

void CPropertySheet::DestroyModalWindow() {
  // Page windows are taken down before the sheet that is their parent; the button objects are
  // freed last.
  for (CPropertyPage* page : m_pages) page->DestroyFromTemplate();
  DestroyFromTemplate();
  m_buttons.clear();
  m_nActive = -1;
}

BOOL CPropertySheet::OnInitDialog() {
  if (m_pages.empty()) return TRUE;
  // A start page past the end is clamped: 5 with three pages becomes 2.
  const int start = std::min(static_cast<int>(m_psh.nStartPage), GetPageCount() - 1);
  // When the start page cannot be shown the first page is tried instead. If that fails too, the
  // sheet still opens, with no active page.
  if (!ShowPage(start) && start != 0) ShowPage(0);
  return TRUE;
}

void CPropertySheet::SetInitialFocus() {
  CPropertyPage* page = GetActivePage();
  HWND first = page && page->GetSafeHwnd() ? FirstTabStop(page->GetSafeHwnd()) : nullptr;
  // Falls back to the sheet's own controls when there is no active page or it has nothing to tab
  // to.
  if (!first) first = FirstTabStop(m_hWnd);
  if (first) ::SetFocus(first);
}

BOOL CPropertySheet::ShowPage(int nPage) {
  CPropertyPage* page = GetPage(nPage);
  if (!page) return FALSE;
  // The window is made before OnSetActive, so an override can already use the controls. If
  // OnSetActive then refuses, the previous page stays active, but the new window remains and OnOK
  // will include this page.
  if (!page->GetSafeHwnd() && !page->CreatePage(this, PageArea().TopLeft())) return FALSE;
  if (!page->OnSetActive()) return FALSE;
  // Null when the active page is shown again, so that it is not hidden.
  CPropertyPage* old = nPage == m_nActive ? nullptr : GetPage(m_nActive);
  m_nActive = nPage;
  if (old && old->GetSafeHwnd()) old->ShowWindow(SW_HIDE);
  page->ShowWindow(SW_SHOW);
  if (CWnd* help = GetDlgItem(IDHELP)) help->EnableWindow((page->m_psp.dwFlags & PSP_HASHELP) != 0);
  return TRUE;
}

// Going through ShowPage for the active page would run its OnSetActive a second time, hence the
// early answer.
BOOL CPropertySheet::SwitchTo(int nPage) { return nPage == m_nActive ? TRUE : ShowPage(nPage); }

void CPropertySheet::UserSelectPage(int nPage) {
  if (nPage == m_nActive || !GetPage(nPage)) return;
  ::SetFocus(m_hWnd);  // the tabs take the focus
  // Taking the focus away can run handlers that put it elsewhere; the page change is then dropped.
  if (::GetFocus() != m_hWnd) return;
  // Read after the focus change, because a handler run by it may have switched pages.
  CPropertyPage* active = GetActivePage();
  if (active && !active->OnKillActive()) return;
  SwitchTo(nPage);
}

CWnd* CPropertySheet::FindUserControl(int nID) {
  // The active page is searched first, so its control wins over a sheet button with the same
  // identifier.
  if (CPropertyPage* page = GetActivePage(); page && page->GetSafeHwnd())
    if (CWnd* w = page->GetDlgItem(nID)) return w;
  return GetDlgItem(nID);
}

CString CPropertySheet::GetToolTipText(UINT nID) const {
  const CPropertyPage* page = GetActivePage();
  return page ? page->GetToolTipText(nID) : CString();
}

void CPropertySheet::OnOK() {
  CPropertyPage* active = GetActivePage();
  // A refusal here stops the OK before OnApply has run on a single page.
  if (active && !active->OnKillActive()) return;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = m_pages[static_cast<size_t>(i)];
    if (!page->GetSafeHwnd()) continue;
    // Pages before the refusing one have already run their OnOK and will run it again at the next
    // OK. With three created pages and page 1 refusing, page 0 has been applied and page 2 has
    // not.
    if (!page->OnApply()) {
      SwitchTo(i);
      return;
    }
  }
  EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
  for (CPropertyPage* page : m_pages)
    if (page->GetSafeHwnd()) page->OnReset();
  EndDialog(IDCANCEL);
}

void CPropertySheet::OnHelp() {
  CPropertyPage* page = GetActivePage();
  // Without a modal driver or an active page the request is silently ignored.
  if (CModalDriver* driver = AfxGetModalDriver(); driver && page) driver->Help(page->GetHelpId());
}
