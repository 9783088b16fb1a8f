// CRuntimeClass: what the class library knows of a class at run time (name,
// stored schema, base class, size, creation by name), and the process-wide
// registry of classes through which an archive finds a class by its name.
#pragma once

#include "platform/win32/wintypes.h"

class CObject;
class CArchive;

// Set in a schema: the loader accepts any stored schema of the class and
// hands it to the object through CArchive::GetObjectSchema.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

// The schema of a class that has run-time information but no stored form.
constexpr UINT kNoSchema = 0xFFFFu;

// One record per class, defined by the IMPLEMENT_ macros of CObject.h. The
// records are constant-initialised, so they are usable before any dynamic
// initialisation runs; registration links them into the registry.
struct CRuntimeClass {
  LPCSTR m_lpszClassName;              // ASCII, as stored in archives
  int m_nObjectSize;                   // sizeof the class
  UINT m_wSchema;                      // stored schema, kNoSchema when none
  CObject* (*m_pfnCreateObject)();     // null when not creatable by name
  CRuntimeClass* m_pBaseClass;         // null only for CObject
  CRuntimeClass* m_pNextClass;         // registry link, newest first

  // A new object of the class (owned by the caller), or null when the class
  // cannot be created by name.
  CObject* CreateObject() const;
  // True when this class is `base` or derives from it.
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  // The schema without the versionable flag, as it is stored.
  WORD GetStoredSchema() const { return static_cast<WORD>(m_wSchema & ~VERSIONABLE_SCHEMA); }
  bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }
  bool IsSerializable() const { return m_wSchema != kNoSchema; }

  // Looks a registered class up by name; null when none has that name.
  static CRuntimeClass* FromName(LPCSTR name);
  static CRuntimeClass* FromName(LPCWSTR name);
  // Creates an object of the registered class `name`; null when there is no
  // such class or it cannot be created by name.
  static CObject* CreateObject(LPCSTR name);
  static CObject* CreateObject(LPCWSTR name);

  // The class record as an archive stores it: schema (WORD), name length
  // (WORD) and the ASCII name.
  void Store(CArchive& ar) const;
  // Reads a class record written by Store; *storedSchema receives the schema.
  // Raises CArchiveException badClass for a name that is too long or unknown.
  static CRuntimeClass* Load(CArchive& ar, UINT* storedSchema);
};

// Adds a class to the registry; the IMPLEMENT_ macros call it at start-up.
void AfxClassInit(CRuntimeClass* newClass);
// The newest registered class; the others follow through m_pNextClass.
CRuntimeClass* AfxGetFirstRuntimeClass();

// Registers its class when constructed; one static instance per class.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* newClass) { AfxClassInit(newClass); }
};
