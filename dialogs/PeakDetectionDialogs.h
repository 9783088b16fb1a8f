// What the two peak-detection dialogs share: the user's saved defaults
// (loaded into, and saved from, the dialog's parameter objects) and the
// enabling of a run of controls by a check box.
#pragma once

#include "platform/win32/wintypes.h"

class CDialog;
class COptions;
class CPeakDetection;

// The current user's key of the saved peak-detection defaults.
inline constexpr const wchar_t* kPeakDetectionDefaultsKey = L"Roamer\\Default Peak Detection";

// Fills the objects from the saved defaults and shows them in the dialog.
void LoadPeakDetectionDefaults(CDialog& dlg, CPeakDetection& detection, COptions& options);
// Takes the controls' values into the objects and saves them as the
// defaults; nothing is saved while a control's value is refused.
void SavePeakDetectionDefaults(CDialog& dlg, CPeakDetection& detection, COptions& options);
// Enables the controls with the ids first to last (those the dialog has).
void EnableDlgItems(CDialog& dlg, int first, int last, BOOL enable);
// Enables the peak-height and tailing-factor labels and edits, which only
// count while "Constrain Peak Width" is on.
void EnableConstrainedWidth(CDialog& dlg, BOOL enable);
