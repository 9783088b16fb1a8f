// The archive's class records and object references. Classes and objects
// share one index space, starting at 1 (0 is the null tag), in the order in
// which they first occur.
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

namespace {

constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;       // with the class's index in the low 15 bits
constexpr WORD kBigObjectTag = 0x7FFF;   // a 32-bit index follows
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr DWORD kMaxMapCount = 0x7FFFFFFEu;

}  // namespace

DWORD CArchive::NextMapIndex() {
  if (m_nMapCount > kMaxMapCount) Throw(CArchiveException::badIndex);
  return m_nMapCount++;
}

void CArchive::WriteIndexTag(DWORD index, DWORD classFlag) {
  if (index < kBigObjectTag) {
    *this << static_cast<WORD>((classFlag ? kClassTag : 0) | index);
    return;
  }
  *this << kBigObjectTag << static_cast<DWORD>(classFlag | index);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
  CheckStoring();
  if (!pClassRef || !pClassRef->IsSerializable()) Throw(CArchiveException::badClass);
  const auto known = m_storeMap.find(pClassRef);
  if (known != m_storeMap.end()) {
    WriteIndexTag(known->second, kBigClassTag);
    return;
  }
  const DWORD index = NextMapIndex();
  *this << kNewClassTag;
  pClassRef->Store(*this);
  m_storeMap.emplace(pClassRef, index);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
  CheckLoading();
  WORD tag = 0;
  *this >> tag;
  DWORD obTag = 0;
  if (tag == kBigObjectTag) {
    *this >> obTag;
  } else if (tag != kNewClassTag) {
    obTag = (tag & kClassTag) ? (kBigClassTag | (tag & ~kClassTag)) : tag;
  }
  CRuntimeClass* pClassRef = nullptr;
  UINT schema = 0;
  if (tag == kNewClassTag) {
    pClassRef = CRuntimeClass::Load(*this, &schema);
    if (!pClassRef->IsSerializable()) Throw(CArchiveException::badClass);
    if (!pClassRef->IsVersionable() && pClassRef->GetStoredSchema() != schema) {
      Throw(CArchiveException::badSchema);
    }
    NextMapIndex();
    m_loadArray.push_back(LoadedEntry{pClassRef, nullptr, schema});
  } else if (obTag & kBigClassTag) {
    const DWORD index = obTag & ~kBigClassTag;
    if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].pClass) {
      Throw(CArchiveException::badIndex);
    }
    pClassRef = m_loadArray[index].pClass;
    schema = m_loadArray[index].nSchema;
  } else {
    // An object reference (or the null tag) where the caller may take one.
    if (!pObTag) Throw(CArchiveException::badClass);
    *pObTag = obTag;
    return nullptr;
  }
  if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested)) {
    Throw(CArchiveException::badClass);
  }
  if (pSchema) {
    *pSchema = schema;
  } else {
    m_nObjectSchema = schema;
  }
  if (pObTag) *pObTag = obTag;
  return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
  if (IsStoring()) {
    WriteClass(pClassRef);
  } else {
    ReadClass(pClassRef);
  }
}

void CArchive::WriteObject(const CObject* pOb) {
  CheckStoring();
  if (!pOb) {
    *this << kNullTag;
    return;
  }
  const auto known = m_storeMap.find(pOb);
  if (known != m_storeMap.end()) {
    WriteIndexTag(known->second, 0);
    return;
  }
  WriteClass(pOb->GetRuntimeClass());
  m_storeMap.emplace(pOb, NextMapIndex());
  // Serialize is not const, but storing leaves the object as it is.
  const_cast<CObject*>(pOb)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  bool isNew = false;
  return ReadObject(pClassRefRequested, isNew);
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested) {
  bool isNew = false;
  CObject* pOb = ReadObject(pClassRefRequested, isNew);
  if (pOb && !isNew) Throw(CArchiveException::badIndex);
  return pOb;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested, bool& isNew) {
  isNew = false;
  UINT schema = 0;
  DWORD obTag = 0;
  CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &schema, &obTag);
  if (!pClassRef) {
    if (obTag == kNullTag) return nullptr;
    if (obTag >= m_loadArray.size() || !m_loadArray[obTag].pObject) Throw(CArchiveException::badIndex);
    CObject* pOb = m_loadArray[obTag].pObject;
    if (pClassRefRequested && !pOb->IsKindOf(pClassRefRequested)) Throw(CArchiveException::badClass);
    return pOb;
  }
  CObject* pOb = pClassRef->CreateObject();
  if (!pOb) Throw(CArchiveException::badClass);
  // Listed before its fields are read, so that they may refer back to it.
  const DWORD slot = GetLoadMark();
  try {
    NextMapIndex();
    m_loadArray.push_back(LoadedEntry{nullptr, pOb, 0});
    const UINT outerSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    pOb->Serialize(*this);
    m_nObjectSchema = outerSchema;
  } catch (...) {
    // What its fields made went with it (or was deleted where it failed).
    ForgetLoadedSince(slot);
    delete pOb;
    throw;
  }
  isNew = true;
  return pOb;
}

void CArchive::ForgetLoadedSince(DWORD mark) {
  for (size_t i = mark; i < m_loadArray.size(); ++i) m_loadArray[i].pObject = nullptr;
}
