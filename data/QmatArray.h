// The data system's array of owned elements over the raw-file library's
// storable object: a count (kept in the base), a capacity that is always a
// multiple of 5, and one slot per capacity, each empty or owning its element.
// Used as QmatArray<CFilter>, the array in which the raw-file library hands
// out the distinct scan filters of a file; only that form is compiled.
#pragma once

#include <memory>
#include <vector>

#include "platform/rawfile/CQMObject.h"

class IStream;

template <class T>
class QmatArray : public CQMObject {
public:
  // Count n, capacity the smallest multiple of 5 above n, every slot empty.
  explicit QmatArray(int n = 0);
  ~QmatArray() override = default;
  QmatArray(const QmatArray&) = delete;
  // Drops the own elements and takes copies of the source's, slot by slot.
  QmatArray& operator=(const QmatArray& source);

  int OnSave(IStream* stream) override;
  int OnSave(void* target) override;
  // Marks the object as a filter array (type 4).
  void OnCreate() override;

  int GetSize() const { return m_count; }
  // The element at i (0 <= i < count), created empty on first access; an
  // index outside the count raises CInvalidArgException.
  T& ElementAt(int i);
  // Resizes to n; elements at n and above are deleted.
  void SetSize(int n);
  // Inserts a copy of `element` at i (0 <= i <= count; CInvalidArgException
  // otherwise) and returns it.
  T* InsertAt(int i, const T& element);
  T* Add(const T& element) { return InsertAt(m_count, element); }

protected:
  // The capacity for n elements.
  static int CapacityFor(int n) { return (n / 5 + 1) * 5; }
  int Capacity() const { return static_cast<int>(m_slots.size()); }

  std::vector<std::unique_ptr<T>> m_slots;  // capacity slots; empty at and above the count
};
