// The structured-storage interface through which instrument methods are read:
// storages hold named sub-storages and named byte streams; a stream is opened
// from its storage, then seeked, read and measured. The calls, flags and
// result codes follow the structured-storage conventions the readers are
// written against. Reference counted: every object handed out through an
// out-parameter carries one reference, which its receiver gives back with
// Release.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

using HRESULT = int32_t;

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;  // done, but less than asked (a short read)
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001u);  // bad seek origin or position
constexpr HRESULT STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002u);     // no element of that name
constexpr HRESULT STG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005u);     // write access, or already open
constexpr HRESULT STG_E_INVALIDPOINTER = static_cast<HRESULT>(0x80030009u);   // a null out-parameter
constexpr HRESULT STG_E_INVALIDPARAMETER = static_cast<HRESULT>(0x80030057u); // reserved arguments not 0
constexpr HRESULT STG_E_INVALIDNAME = static_cast<HRESULT>(0x800300FCu);      // a null or empty name
constexpr HRESULT STG_E_INVALIDFLAG = static_cast<HRESULT>(0x800300FFu);      // sharing other than exclusive
constexpr HRESULT STG_E_DOCFILECORRUPT = static_cast<HRESULT>(0x80030109u);   // stored data do not match their size

// Open modes: access in the low bits, sharing in bits 4 to 6.
constexpr DWORD STGM_READ = 0x00000000;
constexpr DWORD STGM_WRITE = 0x00000001;
constexpr DWORD STGM_READWRITE = 0x00000002;
constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x00000010;

// Seek origins.
constexpr DWORD STREAM_SEEK_SET = 0;
constexpr DWORD STREAM_SEEK_CUR = 1;
constexpr DWORD STREAM_SEEK_END = 2;

// Element kinds of STATSTG::type.
constexpr DWORD STGTY_STORAGE = 1;
constexpr DWORD STGTY_STREAM = 2;

// Stat flags: the name is filled unless STATFLAG_NONAME is given.
constexpr DWORD STATFLAG_DEFAULT = 0;
constexpr DWORD STATFLAG_NONAME = 1;

struct LARGE_INTEGER {
  LONGLONG QuadPart;
};

struct ULARGE_INTEGER {
  ULONGLONG QuadPart;
};

// What Stat reports of a storage or stream.
struct STATSTG {
  CString name;           // element name (empty with STATFLAG_NONAME)
  DWORD type = 0;         // STGTY_STORAGE or STGTY_STREAM
  ULARGE_INTEGER cbSize{};  // streams: size in bytes; storages: 0
  DWORD grfMode = 0;      // mode it was opened with
};

class IStream {
public:
  virtual ULONG AddRef() = 0;
  // Gives back one reference; the last one frees the stream.
  virtual ULONG Release() = 0;
  // Copies up to `count` bytes from the current position, never past the
  // stream's end, and moves the position by as many. `read` (may be null)
  // receives the number copied. S_OK when all were copied, S_FALSE when the
  // end came first.
  virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;
  // Moves the position relative to the origin; `newPosition` (may be null)
  // receives it. A position before the start is refused
  // (STG_E_INVALIDFUNCTION); one past the end is allowed and reads nothing.
  virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) = 0;
  virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;

protected:
  virtual ~IStream() = default;
};

class IStorage {
public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Opens a stream of this storage. mode must be STGM_READ |
  // STGM_SHARE_EXCLUSIVE (the storages are read-only); reserved arguments
  // must be null and 0. *stream is null on failure.
  virtual HRESULT OpenStream(const wchar_t* name, void* reserved1, DWORD mode, DWORD reserved2,
                             IStream** stream) = 0;
  // Opens a sub-storage, with the same rules for mode and reserved
  // arguments; priority and exclude must be null.
  virtual HRESULT OpenStorage(const wchar_t* name, IStorage* priority, DWORD mode, wchar_t** exclude,
                              DWORD reserved, IStorage** storage) = 0;
  // The names of the elements of one kind (STGTY_STORAGE or STGTY_STREAM),
  // in stored order.
  virtual HRESULT EnumElementNames(DWORD type, std::vector<CString>& names) = 0;
  virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;

protected:
  virtual ~IStorage() = default;
};
