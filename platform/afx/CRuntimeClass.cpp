/*
 * Keeps registered classes in a linked list and finds them by name, to create objects or to read
 * class records from an archive. AfxClassInit must have run for a class before FromName can find
 * it. Store and Load must agree on the field order: schema, length, name.
 */
#include "platform/afx/CRuntimeClass.h"

#include <cstring>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

namespace {

// Constant-initialised, so registration during other translation units'
// start-up finds it ready. Written only while the program starts.
CRuntimeClass* g_firstClass = nullptr;

// Class names are ASCII; a name of this length or longer is not one of ours.
constexpr WORD kMaxClassNameLength = 64;

}  // namespace

void AfxClassInit(CRuntimeClass* newClass) {
  // Linked at the front, so if two classes share a name, FromName finds the one registered later.
  newClass->m_pNextClass = g_firstClass;
  g_firstClass = newClass;
}

CRuntimeClass* AfxGetFirstRuntimeClass() { return g_firstClass; }

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // The walk starts at this class itself, so a class counts as derived from itself; a null base
  // gives false.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
    if (c == base) return true;
  }
  return false;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR name) {
  if (!name) return nullptr;
  for (CRuntimeClass* c = g_firstClass; c; c = c->m_pNextClass) {
    if (std::strcmp(c->m_lpszClassName, name) == 0) return c;
  }
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR name) {
  if (!name) return nullptr;
  // The converted string is a temporary that lives until the inner call returns, long enough for
  // the comparison.
  return FromName(WideToUtf8(name).c_str());
}

CObject* CRuntimeClass::CreateObject(LPCSTR name) {
  const CRuntimeClass* c = FromName(name);
  return c ? c->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR name) {
  const CRuntimeClass* c = FromName(name);
  return c ? c->CreateObject() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const {
  const WORD length = static_cast<WORD>(std::strlen(m_lpszClassName));
  ar << GetStoredSchema() << length;
  ar.Write(m_lpszClassName, length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* storedSchema) {
  WORD schema = 0;
  WORD length = 0;
  ar >> schema >> length;
  // Checked before the read so the name cannot overrun the buffer. The longest accepted length,
  // 63, leaves the final zero byte in place for strlen.
  if (length == 0 || length >= kMaxClassNameLength) {
    AfxThrowArchiveException(CArchiveException::badClass, ar.GetArchiveName());
  }
  char name[kMaxClassNameLength] = {};
  ar.Read(name, length);
  // A zero byte inside the stored name makes strlen shorter than the length, and the record is
  // rejected instead of matching a shortened name.
  CRuntimeClass* found = std::strlen(name) == length ? FromName(name) : nullptr;
  if (!found) AfxThrowArchiveException(CArchiveException::badClass, ar.GetArchiveName());
  *storedSchema = schema;
  return found;
}
