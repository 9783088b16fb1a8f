// One page of a property sheet, built on its template.  Its window (with its
// initialisation and first data exchange) is made the first time its tab is
// shown; a page never shown runs neither its initialisation nor its OK.
#pragma once

#include "platform/afx/CDialog.h"

class CPropertySheet;

// Page flags (m_psp.dwFlags).
constexpr DWORD PSP_DEFAULT = 0x0000;
constexpr DWORD PSP_USETITLE = 0x0008;
constexpr DWORD PSP_HASHELP = 0x0020;

struct PROPSHEETPAGE {
  DWORD dwSize = sizeof(PROPSHEETPAGE);
  DWORD dwFlags = PSP_DEFAULT;
};

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

public:
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

  // The page is about to be shown; FALSE keeps the sheet on the page it is on.
  virtual BOOL OnSetActive();
  // The page is about to be left (another tab, or OK); FALSE keeps it.
  // Takes the data from the controls.
  virtual BOOL OnKillActive();
  // OK of the sheet: a page that does not call this base keeps the sheet
  // open (its own checks failed).
  void OnOK() override;
  // Cancel of the sheet.
  void OnCancel() override;
  // The sheet's OK on this page: OnOK, and whether it went through.
  virtual BOOL OnApply();
  // The sheet's Cancel on this page: OnCancel.
  virtual void OnReset();
  void SetModified(BOOL bChanged = TRUE) { m_bModified = bChanged; }
  BOOL IsModified() const { return m_bModified; }

  // The page's tab title: its caption string, else its template's caption.
  CString GetTitle() const;
  CPropertySheet* GetSheet() const { return m_pSheet; }

  PROPSHEETPAGE m_psp;

protected:
  friend class CPropertySheet;
  // Made as a child of the sheet at the given place; FALSE when it cannot be.
  BOOL CreatePage(CPropertySheet* sheet, CPoint topLeft);

  UINT m_nIDCaption = 0;

private:
  CPropertySheet* m_pSheet = nullptr;  // not owned; set by AddPage
  BOOL m_bModified = FALSE;
  bool m_bAccepted = false;  // the base OnOK ran in this OK
};
