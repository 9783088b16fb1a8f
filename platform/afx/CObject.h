// CObject: the root of the class library's classes, with run-time class
// information (IsKindOf), creation by name and a symmetric Serialize. The
// DECLARE_/IMPLEMENT_ macros below give a class its CRuntimeClass record:
//   DYNAMIC  - name and base class only;
//   DYNCREATE - also creatable by name (needs a default constructor);
//   SERIAL   - also stored in archives under a schema (VERSIONABLE_SCHEMA | n
//              makes the loader accept every stored schema of the class).
#pragma once

#include "platform/afx/CRuntimeClass.h"
#include "platform/win32/wintypes.h"

class CArchive;
class CDumpContext;

class CObject {
public:
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  // Stores or loads the object's own fields; the root has none.
  virtual void Serialize(CArchive& ar);
  // Diagnostics of the class library; empty.
  virtual void AssertValid() const;
  virtual void Dump(CDumpContext& dc) const;

  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;

  static CRuntimeClass classCObject;
  static CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                 \
public:                                             \
  static CRuntimeClass class##class_name;           \
  static CRuntimeClass* GetThisClass();             \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define KSTRL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, pfnNew)               \
  constinit CRuntimeClass class_name::class##class_name = {#class_name,                         \
                                                 static_cast<int>(sizeof(class_name)),         \
                                                 static_cast<UINT>(schema),                     \
                                                 pfnNew,                                        \
                                                 &base_class_name::class##base_class_name,     \
                                                 nullptr};                                      \
  CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }          \
  CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; } \
  static const AFX_CLASSINIT kstrl_classinit_##class_name(&class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  KSTRL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, kNoSchema, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                         \
  CObject* class_name::CreateObject() { return new class_name; }                 \
  KSTRL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, kNoSchema,            \
                               &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                    \
  CObject* class_name::CreateObject() { return new class_name; }                 \
  KSTRL_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema,               \
                               &class_name::CreateObject)
