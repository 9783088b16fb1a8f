// CStringArray: an array of strings, stored as a count and the strings.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/afx/CString.h"

class CStringArray : public CArray<CString, const CString&> {
  DECLARE_SERIAL(CStringArray)

public:
  CStringArray() = default;
};
