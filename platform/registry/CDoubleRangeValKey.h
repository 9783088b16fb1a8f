// A registry value holding a range of two doubles, low and high (for
// example the data system's default "Mass Range"), bound to a key of its own.
// Stored as 16 bytes of binary data: low, then high, each a little-endian
// IEEE double.
#pragma once

#include "platform/registry/CKRegKey.h"

class CDoubleRangeValKey : public CKRegKey {
public:
  // The range a value yields when it is missing or unusable: the data
  // system's default mass range.
  static constexpr double kDefaultLow = 10.0;
  static constexpr double kDefaultHigh = 2000.0;

  // Not bound to any value (callers pass 0).
  explicit CDoubleRangeValKey(int unused = 0);
  // Binds to `valueName` as Init does; the two ints belong to the library's
  // calling form and change nothing here.
  CDoubleRangeValKey(const CKRegKey& key, LPCTSTR subKey, LPCTSTR valueName, int option1, int option2);

  // Opens `subKey` of `key` (the key itself when null or empty) as this
  // object's own key and reads the range from `valueName`. Non-zero when the
  // key opened (IsValid); the range is read then, or falls back to the
  // defaults when the value is missing, is not 16 bytes, is not finite or
  // has low above high.
  BOOL Init(const CKRegKey& key, LPCTSTR subKey, LPCTSTR valueName, int option);

  double GetLow() const { return m_low; }
  double GetHigh() const { return m_high; }
  const CString& GetValueName() const { return m_valueName; }

private:
  void ReadRange();

  CString m_valueName;
  double m_low = kDefaultLow;
  double m_high = kDefaultHigh;
};
