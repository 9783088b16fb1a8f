// CArchive: the class library's binary archive over a CFile, byte for byte
// the format the original program reads and writes. Numbers are
// little-endian; strings are UTF-16LE after a length prefix; objects and
// classes are written once and referred to by index afterwards.
//
// Errors raise CArchiveException (thrown as a pointer; see CException.h):
// endOfFile when the data end early, badClass / badSchema / badIndex for
// records the archive cannot resolve. Counts and lengths are checked against
// the bytes left in the archive before anything is allocated for them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

class CFile;

class CArchive {
public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // The file must stay open while the archive is in use; the archive does
  // not own it.
  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
  // A storing archive that was neither closed nor aborted is flushed here;
  // a failure then is lost, so callers that must know call Close(). One
  // destroyed by an exception writes nothing more: a half-stored object is
  // not worth the file's bytes.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return m_bLoading ? TRUE : FALSE; }
  BOOL IsStoring() const { return m_bLoading ? FALSE : TRUE; }
  CFile* GetFile() const { return m_pFile; }
  // The file's name, for the exceptions' messages.
  LPCTSTR GetArchiveName() const { return m_strFileName.GetString(); }

  // Reads exactly nMax bytes (endOfFile when fewer are left); returns nMax.
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);
  // Writes what is buffered to the file.
  void Flush();
  // Flushes and detaches from the file.
  void Close();
  // Detaches without writing what is still buffered; never raises.
  void Abort();
  // Raises endOfFile unless at least nBytes are left to read.
  void CheckAvailable(ULONGLONG nBytes);
  // Bytes left to read: in the buffer and in the file after it.
  ULONGLONG GetBytesLeft() const;

  // Little-endian primitives, each as wide as its type. On this system
  // `long` and `size_t` are 64 bits (they write as LONGLONG / ULONGLONG):
  // cast to the width the stored form has.
  CArchive& operator<<(BYTE v) { return WriteLE(v); }
  CArchive& operator<<(WORD v) { return WriteLE(v); }
  CArchive& operator<<(DWORD v) { return WriteLE(v); }  // also UINT
  CArchive& operator<<(LONG v) { return WriteLE(v); }   // also int
  CArchive& operator<<(short v) { return WriteLE(v); }
  CArchive& operator<<(char v) { return WriteLE(v); }
  CArchive& operator<<(signed char v) { return WriteLE(v); }
  CArchive& operator<<(wchar_t v) { return WriteLE(static_cast<WORD>(v)); }  // one UTF-16 unit
  CArchive& operator<<(bool v) { return WriteLE(static_cast<BYTE>(v ? 1 : 0)); }
  CArchive& operator<<(float v) { return WriteLE(v); }
  CArchive& operator<<(double v) { return WriteLE(v); }
  CArchive& operator<<(LONGLONG v) { return WriteLE(v); }
  CArchive& operator<<(ULONGLONG v) { return WriteLE(v); }
  CArchive& operator<<(long long v) { return WriteLE(static_cast<LONGLONG>(v)); }
  CArchive& operator<<(unsigned long long v) { return WriteLE(static_cast<ULONGLONG>(v)); }

  CArchive& operator>>(BYTE& v) { return ReadLE(v); }
  CArchive& operator>>(WORD& v) { return ReadLE(v); }
  CArchive& operator>>(DWORD& v) { return ReadLE(v); }
  CArchive& operator>>(LONG& v) { return ReadLE(v); }
  CArchive& operator>>(short& v) { return ReadLE(v); }
  CArchive& operator>>(char& v) { return ReadLE(v); }
  CArchive& operator>>(signed char& v) { return ReadLE(v); }
  CArchive& operator>>(wchar_t& v);
  CArchive& operator>>(bool& v);
  CArchive& operator>>(float& v) { return ReadLE(v); }
  CArchive& operator>>(double& v) { return ReadLE(v); }
  CArchive& operator>>(LONGLONG& v) { return ReadLE(v); }
  CArchive& operator>>(ULONGLONG& v) { return ReadLE(v); }
  CArchive& operator>>(long long& v);
  CArchive& operator>>(unsigned long long& v);

  // Strings: stored in the Unicode form (0xFF, 0xFFFE marker, the 1-, 3- or
  // 7-byte length in UTF-16 units, UTF-16LE text); loaded in that form or
  // in the narrow one (length without the marker, ANSI bytes).
  CArchive& operator<<(const CString& s);
  CArchive& operator<<(LPCTSTR s) { return *this << CString(s); }
  CArchive& operator>>(CString& s);

  // Element counts: a WORD, or 0xFFFF and a DWORD (0xFFFFFFFF and a 64-bit
  // count beyond that). ReadCount refuses a count larger than the bytes
  // left, since every element takes at least one byte.
  void WriteCount(ULONGLONG dwCount);
  ULONGLONG ReadCount();

  // Class records: the new-class tag 0xFFFF with schema, name length and
  // name the first time, a back reference afterwards. ReadClass raises
  // badClass when the class is unknown or does not derive from
  // pClassRefRequested, badSchema when a class that is not versionable has
  // another stored schema. The stored schema goes to *pSchema when given,
  // otherwise it becomes the object schema (GetObjectSchema).
  void WriteClass(const CRuntimeClass* pClassRef);
  CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                           DWORD* pObTag = nullptr);
  // WriteClass when storing, ReadClass when loading.
  void SerializeClass(const CRuntimeClass* pClassRef);

  // Objects: the null tag 0, a back reference to an object already in the
  // archive, or its class record followed by its Serialize. A loaded object
  // is new and owned by the caller; when its Serialize raises, it is
  // deleted and the exception goes on to the caller.
  void WriteObject(const CObject* pOb);
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
  // As above; isNew tells whether the object was made by this call (and so
  // belongs to the caller) or is a reference to one loaded before.
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested, bool& isNew);
  // For a loader that takes ownership of what it reads: a new object or
  // null. A reference to an object already loaded is refused (badIndex),
  // since that object has an owner already: two owners would free it twice.
  CObject* ReadOwnedObject(const CRuntimeClass* pClassRefRequested);

  // Undoing a failed load. GetLoadMark names the point reached; after the
  // objects made since then were deleted, ForgetLoadedSince makes later
  // references to any of them badIndex instead of a dangling pointer.
  DWORD GetLoadMark() const { return static_cast<DWORD>(m_loadArray.size()); }
  void ForgetLoadedSince(DWORD mark);

  // The stored schema of the object being loaded, once; (UINT)-1 after that
  // and when none was read. SetObjectSchema makes Serialize code see a given
  // schema, for example to read a part stored under another class record.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

private:
  template <class T>
  CArchive& WriteLE(T v);
  template <class T>
  CArchive& ReadLE(T& v);
  void FillBuffer(size_t nNeeded);
  void WriteStringLength(ULONGLONG nLength);
  ULONGLONG ReadStringLength(bool& unicode);
  void WriteIndexTag(DWORD index, DWORD classFlag);
  DWORD NextMapIndex();
  [[noreturn]] void Throw(int cause) const;
  void CheckLoading() const;
  void CheckStoring() const;

  struct LoadedEntry {
    CRuntimeClass* pClass = nullptr;  // set for a class record
    CObject* pObject = nullptr;       // set for an object (not owned)
    UINT nSchema = 0;                 // stored schema of a class record
  };

  CFile* m_pFile;
  bool m_bLoading;
  bool m_bNoFlushOnDelete;
  CString m_strFileName;
  int m_nUncaughtAtStart;  // exceptions in flight when the archive was made
  std::vector<BYTE> m_buffer;  // loading: [m_nBufPos, m_nBufEnd) not yet read
  size_t m_nBufPos = 0;        // storing: [0, m_nBufPos) not yet written
  size_t m_nBufEnd = 0;
  UINT m_nObjectSchema = static_cast<UINT>(-1);
  DWORD m_nMapCount = 1;                                  // index 0 is the null tag
  std::unordered_map<const void*, DWORD> m_storeMap;      // classes and objects stored
  std::vector<LoadedEntry> m_loadArray;                   // classes and objects loaded
};

template <class T>
CArchive& CArchive::WriteLE(T v) {
  Write(&v, sizeof v);
  return *this;
}

template <class T>
CArchive& CArchive::ReadLE(T& v) {
  CheckLoading();
  FillBuffer(sizeof v);
  std::memcpy(&v, m_buffer.data() + m_nBufPos, sizeof v);
  m_nBufPos += sizeof v;
  return *this;
}

// Objects through their pointers. `ar >> p` for a typed pointer checks that
// the loaded object is of p's class or derives from it (badClass if not).
inline CArchive& operator<<(CArchive& ar, const CObject* pOb) {
  ar.WriteObject(pOb);
  return ar;
}

template <class T>
  requires std::derived_from<T, CObject>
CArchive& operator>>(CArchive& ar, T*& pOb) {
  pOb = static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)));
  return ar;
}

template <class T>
  requires std::derived_from<T, CObject>
CArchive& operator>>(CArchive& ar, const T*& pOb) {
  pOb = static_cast<const T*>(ar.ReadObject(RUNTIME_CLASS(T)));
  return ar;
}

// An object the caller takes ownership of (ReadOwnedObject): null or new,
// of T's class or derived from it.
template <class T>
  requires std::derived_from<T, CObject>
T* ReadOwned(CArchive& ar) {
  return static_cast<T*>(ar.ReadOwnedObject(RUNTIME_CLASS(T)));
}
