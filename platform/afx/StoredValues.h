// Checks on the values a Serialize takes from an archive. A value outside
// the set or range its field allows means the record is damaged: it raises
// CArchiveException (genericException, naming the archive) before the value
// reaches any arithmetic.
#pragma once

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

[[noreturn]] inline void AfxThrowDamagedRecord(const CArchive& ar) {
  AfxThrowArchiveException(CArchiveException::genericException, ar.GetArchiveName());
}

// The value when low <= value <= high; a NaN is never in range.
template <class T>
T CheckStoredRange(const CArchive& ar, T value, T low, T high) {
  if (!(value >= low && value <= high)) AfxThrowDamagedRecord(ar);
  return value;
}
