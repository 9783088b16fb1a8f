// The class library's data exchange and validation routines, run from a
// dialog's DoDataExchange: each moves one member to or from one control in
// the direction of the exchange, and stops it (after the standard message)
// when the control's text does not read.
#pragma once

#include "platform/afx/CDataExchange.h"
#include "platform/afx/CString.h"

class CWnd;

// Binds a member control object to the dialog's control with this id; the
// member then is that control (GetDlgItem answers it).  Once only.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A radio group starting at nIDC, in tab order up to the next group start:
// the index of the checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// A combo box's selected index (-1 none) and its text (loading selects the
// first string beginning with the value, else puts it in the edit field).
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// A scroll bar's position.
void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);

// Checks on the value just exchanged (only when saving).
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);

// The class library's standard messages of these routines.
namespace DataExchangeText {
inline constexpr const wchar_t* kParseInt = L"Please enter an integer.";
inline constexpr const wchar_t* kParseUInt = L"Please enter a positive integer.";
inline constexpr const wchar_t* kParseReal = L"Please enter a number.";
// %1 and %2 are the limits.
inline constexpr const wchar_t* kIntRange = L"Please enter an integer between %1 and %2.";
inline constexpr const wchar_t* kRealRange = L"Please enter a number between %1 and %2.";
inline constexpr const wchar_t* kMaxChars = L"Please enter no more than %1 characters.";
}  // namespace DataExchangeText
