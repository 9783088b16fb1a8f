/*
 * Binds the object to a key and loads a pair of doubles from one binary value. Init sets the
 * defaults first, then opens the key and calls ReadRange, which replaces both bounds only after
 * its last check, so a stored bound is never mixed with a default one.
 */
#include "platform/registry/CDoubleRangeValKey.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "platform/win32/WinError.h"

CDoubleRangeValKey::CDoubleRangeValKey(int) {}

CDoubleRangeValKey::CDoubleRangeValKey(const CKRegKey& key, LPCTSTR subKey, LPCTSTR valueName, int option, int) {
  Init(key, subKey, valueName, option);
}

BOOL CDoubleRangeValKey::Init(const CKRegKey& key, LPCTSTR subKey, LPCTSTR valueName, int) {
  m_valueName = valueName;
  m_low = kDefaultLow;
  m_high = kDefaultHigh;
  const CKRegKey parent(key);  // a copy, so that Init may be given this object itself
  if (!parent.IsValid() || !Open(parent.GetKey(), subKey)) {
    // An invalid parent skips Open, so a key held from an earlier Init has to be closed here.
    Close();
    return FALSE;
  }
  ReadRange();
  return TRUE;
}

static_assert(std::endian::native == std::endian::little, "the stored range is little-endian");

void CDoubleRangeValKey::ReadRange() {
  DWORD type = REG_NONE;
  BYTE bytes[2 * sizeof(double)];
  DWORD size = sizeof bytes;
  if (RegQueryValueEx(GetKey(), m_valueName, nullptr, &type, bytes, &size) != ERROR_SUCCESS) return;
  if (type != REG_BINARY || size != sizeof bytes) return;
  double low, high;
  std::memcpy(&low, bytes, sizeof low);
  std::memcpy(&high, bytes + sizeof low, sizeof high);
  // Equal ends, such as 500 and 500, are accepted.
  if (!std::isfinite(low) || !std::isfinite(high) || low > high) return;
  m_low = low;
  m_high = high;
}
