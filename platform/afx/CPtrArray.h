// CPtrArray: an array of untyped pointers it does not own; it has no stored form.
#pragma once

#include "platform/afx/CArray.h"

class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)

public:
  CPtrArray() = default;
};
