// Who plays the user's part in modal dialogs when there is no window system:
// a test installs a scripted user; without one (the command-line host) every
// DoModal answers Cancel at once.
#pragma once

#include "platform/afx/CString.h"

class CDialog;

class CModalDriver {
public:
  virtual ~CModalDriver() = default;
  // Runs the user's part in a modal dialog, property sheet or common dialog
  // that is open and initialised; returns once the user has ended it or has
  // no more to do (the dialog then reports a fault and cancels).
  virtual void RunModal(CDialog& modal) = 0;
  // A fault in a dialog's code, template or script found while it runs.
  virtual void Fault(const CString& what) = 0;
  // The user asked for help on a topic (the dialog's or page's help id).
  virtual void Help(UINT nHelpId) { (void)nHelpId; }
};

// Installs a driver (null: none) and returns the one it replaces.
CModalDriver* AfxSetModalDriver(CModalDriver* driver);
CModalDriver* AfxGetModalDriver();

// Reports a dialog fault to the driver, or to standard error without one.
void AfxDialogFault(const CString& what);
