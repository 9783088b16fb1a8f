// CPtrList: a list of untyped pointers it does not own; it has no stored form.
#pragma once

#include "platform/afx/CList.h"

class CPtrList : public CList<void*, void*> {
  DECLARE_DYNAMIC(CPtrList)

public:
  CPtrList() = default;
};
