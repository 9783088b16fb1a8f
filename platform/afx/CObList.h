// CObList: a list of object pointers it does not own, stored as a count and the
// objects (each once, later occurrences as references).
#pragma once

#include "platform/afx/CList.h"

class CObList : public CList<CObject*, CObject*> {
  DECLARE_SERIAL(CObList)

public:
  CObList() = default;
};
