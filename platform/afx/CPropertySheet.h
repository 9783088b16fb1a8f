// A property sheet: pages added in order, one shown at a time, and the
// sheet's own buttons OK, Cancel, Apply (12321, hidden unless asked for) and
// Help.  OK first lets the active page refuse to be left, then runs the OK
// of every page that has a window, in page order; a page that refuses keeps
// the sheet open on it.  DoModal answers IDOK (1) or IDCANCEL (2).
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/CDialog.h"
#include "platform/afx/CPropertyPage.h"

class CButton;

// Sheet flags (m_psh.dwFlags).
constexpr DWORD PSH_DEFAULT = 0x0000;
constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
constexpr DWORD PSH_HASHELP = 0x0200;

// The sheet's Apply button.
constexpr int ID_APPLY_NOW = 0x3021;

struct PROPSHEETHEADER {
  DWORD dwSize = sizeof(PROPSHEETHEADER);
  DWORD dwFlags = PSH_DEFAULT;
  UINT nStartPage = 0;
};

class CPropertySheet : public CDialog {
  DECLARE_DYNAMIC(CPropertySheet)

public:
  // The layout, in pixels: where pages sit and the buttons below them.
  static constexpr int kMargin = 7;
  static constexpr int kTabHeight = 21;
  static constexpr int kButtonWidth = 75;
  static constexpr int kButtonHeight = 23;
  static constexpr int kButtonGap = 6;

  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(LPCTSTR caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;

  // The pages belong to the caller and must outlive the sheet's run.
  void AddPage(CPropertyPage* pPage);
  void RemovePage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(const CPropertyPage* pPage) const;
  int GetActiveIndex() const;
  CPropertyPage* GetActivePage() const;
  // Before DoModal: the page to start on.  While running: shows the page,
  // unless the active one refuses to be left.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(LPCTSTR text, UINT nStyle = 0);

  // The base shows the start page; overrides call it first.
  BOOL OnInitDialog() override;
  ModalKind GetModalKind() const override { return ModalKind::Sheet; }
  CString Describe() const override;
  CWnd* FindUserControl(int nID) override;
  CString GetToolTipText(UINT nID) const override;

  // The user chose the tab of a page: the focus moves to the tabs, the
  // active page may refuse to be left, then the page is shown.
  void UserSelectPage(int nPage);

  PROPSHEETHEADER m_psh;

protected:
  BOOL CreateModalWindow() override;
  void DestroyModalWindow() override;
  void SetInitialFocus() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

private:
  // Hides the active page and shows page n (made first when new).
  BOOL ShowPage(int nPage);
  BOOL SwitchTo(int nPage);  // after the active page agreed to be left
  CRect PageArea() const;
  void CreateButtons(const CRect& client);

  CString m_strCaption;
  std::vector<CPropertyPage*> m_pages;  // not owned
  std::vector<std::unique_ptr<CButton>> m_buttons;
  int m_nActive = -1;
};
