// A combo box for a scan filter: it offers filter texts in the order given
// and reads the text in its edit field as a filter (the grammar is the raw
// file layer's, see CFilter.h).
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/afx/CStringArray.h"
#include "platform/rawfile/CTR_FilterStruct.h"

class CDataExchange;

class CTR_ScanFilterComboBoxCtrl : public CComboBox {
public:
  CTR_ScanFilterComboBoxCtrl() = default;

  // Offers at most nMostTexts of the texts, in order; filters are written
  // into the box with the given filter mass precision.  The further
  // arguments are kept for the callers' sake and change nothing.
  void Initialize(const CStringArray& texts, UINT nMostTexts, UINT nPrecision, UINT nReserved = 0, UINT nFlags = 0);
  void ReInitialize(const CStringArray& texts, UINT nMostTexts, UINT nPrecision, UINT nReserved = 0);
  // Binds the control on first use and moves the filter: loading writes it
  // into the box (selecting the string equal to it), saving reads the box's
  // text; a text that is not a filter warns and stops the exchange.
  void DataExchange(CDataExchange* pDX, UINT nID, CTR_FilterStruct* filter);
  // Non-zero when the box's text is a filter; else warns (flags 0) and 0.
  BOOL Validate(int nFlags = 0);

  UINT GetMassPrecision() const { return m_nPrecision; }

private:
  UINT m_nPrecision = 2;
};
