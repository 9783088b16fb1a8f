#include "dialogs/FormatRangesText.h"

namespace {

CString End(double value, int open, const CString& format) {
  if (open) return CString(L"*");
  CString text;
  text.Format(format, value);
  return text;
}

CString PairText(const VX_Pair<double>& pair, const CString& format) {
  if (pair.nFirstFlag && pair.nSecondFlag) return CString(L"*");
  if (!pair.nFirstFlag && !pair.nSecondFlag && pair.first == pair.second) return End(pair.first, 0, format);
  return End(pair.first, pair.nFirstFlag, format) + L"-" + End(pair.second, pair.nSecondFlag, format);
}

}  // namespace

CString FormatRangesText(const VX_RngStruct<double>& range, int decimals) {
  CString format;
  format.Format(L"%%.%dlf", decimals < 0 ? 0 : decimals);
  CString text;
  for (INT_PTR i = 0; i < range.m_Ranges.GetSize(); ++i) {
    if (i > 0) text += L", ";
    text += PairText(range.m_Ranges[i], format);
  }
  return text;
}
