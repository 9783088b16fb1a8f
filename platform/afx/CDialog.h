// A dialog built from a template and run modally.  Without a window system
// the dialog's real code runs (controls, initialisation, data exchange,
// message-map handlers, enabling, previews); the modal driver plays the user
// (a test's scripted user), and without a driver DoModal answers IDCANCEL at
// once.  Property pages, sheets and the common dialogs build on it.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/CDataExchange.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/DialogTemplate.h"
#include "platform/afx/MessageMap.h"
#include "platform/win32/MessageBoxCodes.h"

class CScrollBar;

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

public:
  // What kind of modal window this is, for the driver.
  enum class ModalKind {
    Dialog,       // a dialog on a template
    Sheet,        // a property sheet
    ColorDialog,  // the common colour dialog
    FileDialog,   // the common file dialog
  };

  CDialog() = default;
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Runs the dialog: IDOK, IDCANCEL or what EndDialog gave; -1 when its
  // window could not be made (no template, a control class missing).
  virtual INT_PTR DoModal();
  // Ends the modal run with nResult once the current handler returns.
  void EndDialog(int nResult);
  // Exchanges the data (TRUE: controls to members, with validation); FALSE
  // when a check failed, the focus then being on the failing control.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  // The "&Help" button (IDHELP): asks for the help topic of the dialog.
  virtual void OnHelp();

  // Dialog-item helpers.
  void SetDlgItemText(int nID, LPCTSTR text);
  int GetDlgItemText(int nID, CString& text) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  // Checks nIDCheck and clears the other radio buttons from first to last.
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  // The checked radio button from first to last, 0 for none.
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
  void GotoDlgCtrl(CWnd* pWndCtrl);

  // Dialogs with a dispatch map call this in their constructors; automation
  // has no meaning without COM, so it does nothing here.
  void EnableAutomation() {}

  UINT GetTemplateId() const { return m_nIDTemplate; }
  const DialogTemplate* GetTemplate() const;
  virtual ModalKind GetModalKind() const { return ModalKind::Dialog; }
  // The tool tip of a control; none unless a dialog base provides them.
  virtual CString GetToolTipText(UINT nID) const;
  // The control the user reaches by this id (a sheet looks on its active
  // page first); null when there is none.
  virtual CWnd* FindUserControl(int nID);
  // "dialog 4530 "Add Text"": how faults name the dialog.
  virtual CString Describe() const;
  // The help topic of the dialog (its template id unless set otherwise).
  UINT GetHelpId() const { return m_nIDHelp; }

  // The modal run's state, for the driver.
  bool IsModalEnded() const { return m_bModalEnded; }
  int GetModalResult() const { return m_nModalResult; }

  // The root of every dialog's message map.
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
  virtual void DoDataExchange(CDataExchange* pDX);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // WM_COMMAND and WM_NOTIFY through the message map; TRUE when handled.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  // Makes the modal window: here the dialog from its template.
  virtual BOOL CreateModalWindow();
  // Makes this dialog's window from its template with its controls, as a
  // popup (modal) or as a child of parent (a property page).
  BOOL CreateFromTemplate(CWnd* pParent, bool asChild, CPoint topLeft);
  // Destroys the window and the control objects made for it.
  void DestroyFromTemplate();
  // Undoes CreateModalWindow.
  virtual void DestroyModalWindow() { DestroyFromTemplate(); }
  // Where the focus goes when OnInitDialog answers TRUE: the first control
  // that can take it.
  virtual void SetInitialFocus();

  UINT m_nIDTemplate = 0;
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;  // not owned

  // The first control of a window that can take the focus, or null.
  static HWND FirstTabStop(HWND parent);

private:
  BOOL DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  // Control objects made from the template; the dialog owns them.
  std::vector<std::unique_ptr<CWnd>> m_controls;
  bool m_bModalEnded = false;
  int m_nModalResult = IDCANCEL;
};
