/*
 * Moves a list of ranges between a VX_RngStruct and an edit field, leaving the text grammar to
 * RangeText. Initialize stores the options that formatting, parsing and warnings all use. Show
 * remembers both the ranges and the text made from them, and Read compares the field with that
 * text before it parses anything. Validate and the saving side of DataExchange both go through
 * Read, so they judge the same text alike.
 */
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"

#include "platform/afx/NumberText.h"
#include "platform/controls/ControlExchange.h"

namespace {

// Carries the flag of each end along with its value, so open ends survive the trip through the
// text.
std::vector<RangeText::Pair> PairsOf(const VX_RngStruct<double>& range) {
  std::vector<RangeText::Pair> pairs;
  for (INT_PTR i = 0; i < range.m_Ranges.GetSize(); ++i) {
    const VX_Pair<double>& p = range.m_Ranges[i];
    pairs.push_back({p.first, p.second, p.nFirstFlag, p.nSecondFlag});
  }
  return pairs;
}

}  // namespace

void CTR_DoubleRangeEditCtrl::Initialize(VX_RngStruct<double>& range, double minimum, double maximum, UINT width,
                                         UINT decimals, int mostRanges, int singleValue, int swapReversed,
                                         int openEnds, int checkLimits, int allowEmpty, int sortPairs, UINT) {
  m_options.minimum = minimum;
  m_options.maximum = maximum;
  m_options.decimals = static_cast<int>(decimals);
  m_options.mostRanges = mostRanges;
  m_options.singleValue = singleValue != 0;
  m_options.swapReversed = swapReversed != 0;
  m_options.openEnds = openEnds != 0;
  m_options.checkLimits = checkLimits != 0;
  m_options.allowEmpty = allowEmpty != 0;
  m_options.sortPairs = sortPairs != 0;
  m_nWidth = width;
  // Must follow the option assignments, since the text is written with the decimals just stored.
  Show(range);
}

void CTR_DoubleRangeEditCtrl::Show(const VX_RngStruct<double>& range) {
  m_shown = PairsOf(range);
  m_strShown = RangeText::Format(m_shown, m_options);
  SetWindowText(m_strShown);
}

RangeText::ParseResult CTR_DoubleRangeEditCtrl::Read() const {
  CString text;
  GetWindowText(text);
  // Returns the stored ranges, not the rounded text: 100.1234 shown with 2 decimals as 100.12
  // still reads back as 100.1234. Unchanged text also skips the limit and count checks in Parse.
  if (text == m_strShown) return RangeText::ParseResult{RangeText::Fault::None, m_shown};
  return RangeText::Parse(text, m_options);
}

void CTR_DoubleRangeEditCtrl::DataExchange(CDataExchange* pDX, UINT nID, VX_RngStruct<double>* range) {
  BindForExchange(pDX, nID, *this);
  if (!pDX->m_bSaveAndValidate) {
    Show(*range);
    return;
  }
  // Fail ends the exchange, so the caller's ranges are emptied only once the text is known to
  // read.
  if (!Validate(0)) pDX->Fail();
  range->m_Ranges.RemoveAll();
  // The loop binds to a member of the temporary that Read returns, which keeps the whole result
  // alive until the loop ends.
  for (const RangeText::Pair& p : Read().pairs)
    range->m_Ranges.Add(VX_Pair<double>(p.low, p.high, p.lowOpen, p.highOpen));
}

BOOL CTR_DoubleRangeEditCtrl::Validate(int nFlags) {
  const RangeText::Fault fault = Read().fault;
  if (fault == RangeText::Fault::None) return TRUE;
  if (!(nFlags & kCheckQuietly)) ShowControlWarning(Warning(fault));
  return FALSE;
}

CString CTR_DoubleRangeEditCtrl::Warning(RangeText::Fault fault) const {
  // The limits are written with the field's own decimals, so the message matches what the user
  // sees in the edit.
  const CString low = NumberText::Fixed(m_options.minimum, m_options.decimals);
  const CString high = NumberText::Fixed(m_options.maximum, m_options.decimals);
  CString text;
  switch (fault) {
    case RangeText::Fault::None: break;
    case RangeText::Fault::NotARange:
      text = m_options.mostRanges > 1 ? L"Enter ranges as low-high, separated by commas." : L"Enter a range as low-high.";
      break;
    case RangeText::Fault::Reversed: text = L"The low end of a range must not lie above its high end."; break;
    case RangeText::Fault::OutOfLimits: text = L"Enter values from " + low + L" to " + high + L"."; break;
    case RangeText::Fault::TooMany:
      text.Format(L"Enter at most %d range%s.", m_options.mostRanges, m_options.mostRanges == 1 ? L"" : L"s");
      break;
    case RangeText::Fault::Empty: text = L"Enter a range."; break;
  }
  return text;
}
