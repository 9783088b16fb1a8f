// An edit control for a list of ranges: it shows the ranges of a
// VX_RngStruct as text (pairs joined by ", ", each "low-high", see
// RangeText.h) and reads back at most the allowed number of pairs within the
// limits.  The limits of the structure itself are left alone.  A text the
// user has not changed keeps the exact ranges it shows.
#pragma once

#include "platform/afx/CEdit.h"
#include "platform/controls/RangeText.h"
#include "platform/rawfile/VX_RngStruct.h"

class CDataExchange;

class CTR_DoubleRangeEditCtrl : public CEdit {
public:
  CTR_DoubleRangeEditCtrl() = default;

  // Shows the ranges.  The six switches, in order: a lone value stands for a
  // pair; a reversed pair is put in order (else refused); an end may be "*"
  // (open: it follows the file); values must lie within the limits; an empty
  // text is an empty list; the pairs are sorted.  The width is the field's
  // width in characters; the last argument changes nothing.
  void Initialize(VX_RngStruct<double>& range, double minimum, double maximum, UINT width, UINT decimals,
                  int mostRanges, int singleValue, int swapReversed, int openEnds, int checkLimits, int allowEmpty,
                  int sortPairs, UINT nFlags = 0);
  // Binds the control on first use and moves the ranges; a text that does not
  // read warns and stops the exchange.
  void DataExchange(CDataExchange* pDX, UINT nID, VX_RngStruct<double>* range);
  // Non-zero when the text reads; else warns (flags 0) and answers 0.
  BOOL Validate(int nFlags = 0);

  const RangeText::Options& GetOptions() const { return m_options; }
  UINT GetWidth() const { return m_nWidth; }

private:
  void Show(const VX_RngStruct<double>& range);
  RangeText::ParseResult Read() const;
  CString Warning(RangeText::Fault fault) const;

  RangeText::Options m_options;
  UINT m_nWidth = 0;
  CString m_strShown;                       // the text last shown
  std::vector<RangeText::Pair> m_shown;     // the ranges it shows
};
