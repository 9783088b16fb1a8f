/*
 * Defines the root class record, whose null base ends each chain of classes. IsKindOf and
 * IsSerializable ask the virtual GetRuntimeClass, so the record of the object's actual class
 * decides.
 */
#include "platform/afx/CObject.h"

constinit CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), kNoSchema, nullptr,
                                       nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext&) const {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass) ? TRUE : FALSE;
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->IsSerializable() ? TRUE : FALSE; }
