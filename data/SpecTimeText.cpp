/*
 * Writes times in two passes, first building a printf format with the wanted decimals and then
 * applying it to the values.
 */
#include "data/SpecTimeText.h"

#include "platform/registry/QuarrionDefaults.h"

namespace {

constexpr int kDefaultRetentionTimePrecision = 2;

}  // namespace

CString FormatTime(const wchar_t* formatOfFormat, int decimals, double time) {
  // "%%.%df" with 2 decimals becomes "%.2f", which writes 1.234 as 1.23.
  CString format;
  format.Format(formatOfFormat, decimals);
  CString text;
  text.Format(format, time);
  return text;
}

CString FormatTimes(const wchar_t* formatOfFormat, int decimals, double first, double second) {
  CString format;
  format.Format(formatOfFormat, decimals, decimals);
  CString text;
  text.Format(format, first, second);
  return text;
}

int RetentionTimePrecision() {
  int precision = kDefaultRetentionTimePrecision;
  // The call's result is not looked at, so the preset 2 stands whenever precision is left
  // untouched.
  GetQuarrionRetentionTimePrecision(precision);
  return precision;
}
