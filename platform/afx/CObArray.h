// CObArray: an array of object pointers it does not own, stored as a count and
// the objects (each once, later occurrences as references).
#pragma once

#include "platform/afx/CArray.h"

class CObArray : public CArray<CObject*, CObject*> {
  DECLARE_SERIAL(CObArray)

public:
  CObArray() = default;
};
