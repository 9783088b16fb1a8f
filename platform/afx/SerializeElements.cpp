/*
 * Moves strings and object pointers to or from an archive one element at a time, in the archive's
 * own direction, and loads objects through a callback with rollback on failure.
 */
#include "platform/afx/SerializeElements.h"

#include <vector>

void SerializeElements(CArchive& ar, CString* pElements, INT_PTR nCount) {
  for (INT_PTR i = 0; i < nCount; ++i) {
    if (ar.IsStoring()) {
      ar << pElements[i];
    } else {
      ar >> pElements[i];
    }
  }
}

void SerializeElements(CArchive& ar, CObject** pElements, INT_PTR nCount) {
  for (INT_PTR i = 0; i < nCount; ++i) {
    if (ar.IsStoring()) {
      ar << pElements[i];
    } else {
      ar >> pElements[i];
    }
  }
}

void LoadObjectElements(CArchive& ar, ULONGLONG count, const std::function<void(CObject*)>& add) {
  const DWORD mark = ar.GetLoadMark();
  std::vector<CObject*> made;
  try {
    for (ULONGLONG i = 0; i < count; ++i) {
      bool isNew = false;
      CObject* pOb = ar.ReadObject(RUNTIME_CLASS(CObject), isNew);
      // A repeated reference is not new, so each object is listed, and deleted, once.
      if (isNew) made.push_back(pOb);
      add(pOb);
    }
  } catch (...) {
    for (CObject* pOb : made) delete pOb;
    ar.ForgetLoadedSince(mark);
    throw;
  }
}
