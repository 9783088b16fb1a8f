/*
 * Fills a combo box with filter texts and moves a CTR_FilterStruct in and out of it as text.
 * Loading goes through a CFilter, which writes the filter at the stored mass precision; saving
 * parses the box's text after Validate has accepted it.
 */
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"

#include "platform/controls/ControlExchange.h"

void CTR_ScanFilterComboBoxCtrl::Initialize(const CStringArray& texts, UINT nMostTexts, UINT nPrecision,
                                            UINT nReserved, UINT) {
  ReInitialize(texts, nMostTexts, nPrecision, nReserved);
}

void CTR_ScanFilterComboBoxCtrl::ReInitialize(const CStringArray& texts, UINT nMostTexts, UINT nPrecision, UINT) {
  m_nPrecision = nPrecision;
  CString shown;
  // Saved first because ResetContent clears the edit field along with the list.
  GetWindowText(shown);
  ResetContent();
  // Index -1 appends without sorting, even in a box with the sort style, so the given order holds.
  for (INT_PTR i = 0; i < texts.GetSize() && static_cast<UINT>(i) < nMostTexts; ++i) InsertString(-1, texts[i]);
  if (HasEdit()) SetWindowText(shown);
}

void CTR_ScanFilterComboBoxCtrl::DataExchange(CDataExchange* pDX, UINT nID, CTR_FilterStruct* filter) {
  BindForExchange(pDX, nID, *this);
  if (!pDX->m_bSaveAndValidate) {
    CFilter f;
    filter->ToCFilter(&f);
    const CString text = f.GetFilterString(static_cast<int>(m_nPrecision), -1, 2);
    const int index = FindStringExact(-1, text);
    if (index >= 0) {
      SetCurSel(index);
    } else if (HasEdit()) {
      // Clears the old selection before the text is set, since SetCurSel(-1) also empties the edit
      // field.
      SetCurSel(-1);
      SetWindowText(text);
    }
    return;
  }
  if (!Validate(0)) pDX->Fail();
  CString text;
  GetWindowText(text);
  filter->ParseFilterStructString(text, -1);
}

BOOL CTR_ScanFilterComboBoxCtrl::Validate(int nFlags) {
  CString text;
  GetWindowText(text);
  // Parses into a scratch filter, so that checking a text changes nothing the caller holds.
  CTR_FilterStruct probe;
  if (probe.ParseFilterStructString(text, -1)) return TRUE;
  if (!(nFlags & kCheckQuietly)) ShowControlWarning(L"\"" + text + L"\" is not a scan filter.");
  return FALSE;
}
