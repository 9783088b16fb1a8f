// CArray: the class library's dynamic array template. Elements are values
// held in one contiguous block (GetData). An index outside the array raises
// CInvalidArgException (thrown as a pointer; see CException.h); SetAtGrow and
// InsertAt past the end grow the array instead.
#pragma once

#include <algorithm>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/afx/CObject.h"
#include "platform/afx/CSimpleException.h"
#include "platform/afx/SerializeElements.h"
#include "platform/win32/wintypes.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
  static_assert(!std::is_same_v<TYPE, bool>, "an array of bool has no contiguous block");

public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_data.empty() ? TRUE : FALSE; }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // New elements are value-initialised (zero for plain types). nGrowBy, when
  // not -1, is how many elements a later growth adds at least. A size that
  // cannot be allocated raises CMemoryException.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    if (nNewSize < 0) AfxThrowInvalidArgException();
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    try {
      Reserve(nNewSize);
      m_data.resize(static_cast<size_t>(nNewSize));
    } catch (const std::length_error&) {
      AfxThrowMemoryException();
    } catch (const std::bad_alloc&) {
      AfxThrowMemoryException();
    }
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
  TYPE& GetAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
  const TYPE& ElementAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
  TYPE& ElementAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
  const TYPE& operator[](INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
  TYPE& operator[](INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }

  // Grows the array when nIndex is at or past the end.
  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
    if (nIndex < 0) AfxThrowInvalidArgException();
    if (nIndex >= GetSize()) {
      TYPE copy(newElement);  // newElement may live in this array
      SetSize(nIndex + 1);
      m_data[static_cast<size_t>(nIndex)] = std::move(copy);
      return;
    }
    m_data[static_cast<size_t>(nIndex)] = newElement;
  }
  // Returns the new element's index.
  INT_PTR Add(ARG_TYPE newElement) {
    const INT_PTR index = GetSize();
    SetAtGrow(index, newElement);
    return index;
  }
  // Appends src's elements; returns the index of the first one appended.
  INT_PTR Append(const CArray& src) {
    const INT_PTR old = GetSize();
    if (&src == this) {
      const std::vector<TYPE> copy(m_data);
      m_data.insert(m_data.end(), copy.begin(), copy.end());
    } else {
      Reserve(old + src.GetSize());
      m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    }
    return old;
  }
  void Copy(const CArray& src) {
    if (&src != this) m_data = src.m_data;
  }

  // Inserts nCount copies at nIndex; an index past the end first grows the
  // array to it.
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
    if (nIndex < 0 || nCount < 0) AfxThrowInvalidArgException();
    if (nCount == 0) return;
    TYPE copy(newElement);  // newElement may live in this array
    if (nIndex > GetSize()) SetSize(nIndex);
    Reserve(GetSize() + nCount);
    m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), copy);
  }
  void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
    if (!pNewArray || nStartIndex < 0) AfxThrowInvalidArgException();
    const std::vector<TYPE> copy(pNewArray->m_data);
    if (copy.empty()) return;
    if (nStartIndex > GetSize()) SetSize(nStartIndex);
    m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
  }
  // Removes nCount elements from nIndex; all of them must exist.
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
    if (nIndex < 0 || nCount < 0 || nIndex > GetSize() - nCount) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
  }

  // The element count (WriteCount) and the elements (SerializeElements).
  void Serialize(CArchive& ar) override {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<ULONGLONG>(GetSize()));
      SerializeElements(ar, GetData(), GetSize());
      return;
    }
    const auto count = static_cast<INT_PTR>(ar.ReadCount());
    RemoveAll();
    if constexpr (std::is_same_v<TYPE, CObject*>) {
      try {
        LoadObjectElements(ar, static_cast<ULONGLONG>(count), [this](CObject* pOb) { Add(pOb); });
      } catch (...) {
        RemoveAll();
        throw;
      }
      return;
    }
    // Grown slice by slice, so that a count larger than the data fails at
    // the end of the data, not at one large allocation.
    constexpr INT_PTR kSlice = 4096;
    for (INT_PTR done = 0; done < count;) {
      const INT_PTR n = std::min(kSlice, count - done);
      SetSize(done + n);
      SerializeElements(ar, GetData() + done, n);
      done += n;
    }
  }

private:
  size_t Checked(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= GetSize()) AfxThrowInvalidArgException();
    return static_cast<size_t>(nIndex);
  }
  void Reserve(INT_PTR nSize) {
    const auto wanted = static_cast<size_t>(nSize);
    if (wanted <= m_data.capacity()) return;
    const size_t step = m_nGrowBy > 0 ? static_cast<size_t>(m_nGrowBy) : std::max<size_t>(4, m_data.size() / 2);
    m_data.reserve(std::max(wanted, m_data.size() + step));
  }

  std::vector<TYPE> m_data;
  INT_PTR m_nGrowBy = 0;  // 0: the array chooses
};
