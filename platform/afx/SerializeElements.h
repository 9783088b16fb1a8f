// How the collection templates store their elements in an archive. Plain
// values (numbers, fixed-width records) go as their raw bytes; strings as
// archive strings; object pointers as archived objects. An element type with
// a stored form of its own gets an overload of SerializeElements declared
// before the collection is used with it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/win32/wintypes.h"

template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
  if constexpr (std::is_trivially_copyable_v<TYPE> && !std::is_pointer_v<TYPE>) {
    // In slices, since a block's byte count is a UINT.
    constexpr size_t kSlice = (1u << 30) / sizeof(TYPE);
    for (size_t at = 0; at < static_cast<size_t>(nCount); at += kSlice) {
      const size_t n = std::min(kSlice, static_cast<size_t>(nCount) - at);
      const auto bytes = static_cast<UINT>(n * sizeof(TYPE));
      if (ar.IsStoring()) {
        ar.Write(pElements + at, bytes);
      } else {
        ar.Read(pElements + at, bytes);
      }
    }
  } else {
    // Pointers other than objects, and classes with a vtable, have no raw
    // stored form.
    (void)pElements;
    if (nCount > 0) AfxThrowArchiveException(CArchiveException::genericException, ar.GetArchiveName());
  }
}

void SerializeElements(CArchive& ar, CString* pElements, INT_PTR nCount);
void SerializeElements(CArchive& ar, CObject** pElements, INT_PTR nCount);

// Loads count object elements, handing each to add. The collection does not
// own them, but nothing else knows them until its load returns: when the
// load fails, the objects it made (not references to objects loaded before
// it) are deleted and forgotten by the archive before the exception goes on,
// and the caller empties the collection.
void LoadObjectElements(CArchive& ar, ULONGLONG count, const std::function<void(CObject*)>& add);
