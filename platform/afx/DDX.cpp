#include "platform/afx/DDX.h"

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CSpinButtonCtrl.h"
#include "platform/afx/CStatic.h"
#include "platform/afx/DialogControls.h"
#include "platform/afx/MessageBox.h"
#include "platform/afx/NumberText.h"

namespace {

// Shows a standard message with %1 and %2 replaced, then stops the exchange.
[[noreturn]] void FailWith(CDataExchange* pDX, const wchar_t* message, const CString& a = CString(),
                           const CString& b = CString()) {
  CString text(message);
  text.Replace(L"%1", a);
  text.Replace(L"%2", b);
  AfxMessageBox(text, MB_ICONEXCLAMATION);
  pDX->Fail();
}

CString Int(long long v) {
  CString s;
  s.Format(L"%lld", v);
  return s;
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (rControl.GetSafeHwnd()) return;  // bound already
  CWnd* existing = pDX->PrepareCtrl(nIDC);
  if (!AfxTakeOverControl(*existing, rControl)) {
    CString text;
    text.Format(L"control %d cannot be bound to a %hs", nIDC, AfxControlKindName(rControl));
    pDX->Fault(text);
  }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  CButton* button = pDX->PrepareCtrlAs<CButton>(nIDC, "a check box");
  if (!button->IsCheckBox()) pDX->Fault(Int(nIDC) + L" is not a check box");
  if (pDX->m_bSaveAndValidate) {
    value = button->GetCheck();
  } else {
    button->SetCheck(value < BST_UNCHECKED || value > BST_INDETERMINATE ? BST_UNCHECKED : value);
  }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  CButton* first = pDX->PrepareCtrlAs<CButton>(nIDC, "a radio button");
  if (!first->IsRadio() || !(first->GetStyle() & WS_GROUP))
    pDX->Fault(Int(nIDC) + L" does not start a radio group");
  if (pDX->m_bSaveAndValidate) value = -1;
  const std::vector<CButton*> group = AfxRadioGroup(*first);
  for (size_t i = 0; i < group.size(); ++i) {
    if (pDX->m_bSaveAndValidate) {
      if (group[i]->GetCheck() == BST_CHECKED && value == -1) value = static_cast<int>(i);
    } else {
      group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    control->GetWindowText(value);
  } else {
    control->SetWindowText(value);
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    if (!NumberText::ParseInt(text, value)) FailWith(pDX, DataExchangeText::kParseInt);
  } else {
    control->SetWindowText(Int(value));
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    double v = 0;
    if (!NumberText::ParseDouble(text, v) || v < 0 || v > 4294967295.0 || v != static_cast<double>(static_cast<long long>(v)))
      FailWith(pDX, DataExchangeText::kParseUInt);
    value = static_cast<UINT>(v);
  } else {
    control->SetWindowText(Int(value));
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    if (!NumberText::ParseDouble(text, value)) FailWith(pDX, DataExchangeText::kParseReal);
  } else {
    control->SetWindowText(NumberText::General(value));
  }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  CComboBox* combo = pDX->PrepareCtrlAs<CComboBox>(nIDC, "a combo box");
  if (pDX->m_bSaveAndValidate) {
    index = combo->GetCurSel();
  } else {
    combo->SetCurSel(index);
  }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  CComboBox* combo = pDX->PrepareCtrlAs<CComboBox>(nIDC, "a combo box");
  if (pDX->m_bSaveAndValidate) {
    combo->GetWindowText(value);
    return;
  }
  if (combo->SelectString(-1, value) == CB_ERR && combo->HasEdit()) combo->SetWindowText(value);
}

void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value) {
  CScrollBar* bar = pDX->PrepareCtrlAs<CScrollBar>(nIDC, "a scroll bar");
  if (pDX->m_bSaveAndValidate) {
    value = bar->GetScrollPos();
  } else {
    bar->SetScrollPos(value, TRUE);
  }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  FailWith(pDX, DataExchangeText::kIntRange, Int(minVal), Int(maxVal));
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  FailWith(pDX, DataExchangeText::kIntRange, Int(minVal), Int(maxVal));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  FailWith(pDX, DataExchangeText::kRealRange, NumberText::General(minVal), NumberText::General(maxVal));
}

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars) {
  if (pDX->m_bSaveAndValidate) {
    if (value.GetLength() > nChars) FailWith(pDX, DataExchangeText::kMaxChars, Int(nChars));
    return;
  }
  if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl))
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetLimitText(static_cast<UINT>(nChars));
}
