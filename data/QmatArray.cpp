#include "data/QmatArray.h"

#include <utility>

#include "platform/afx/CSimpleException.h"
#include "platform/rawfile/CFilter.h"

namespace {

// The object type word of a filter array.
constexpr WORD kFilterArrayType = 4;

}  // namespace

template <class T>
QmatArray<T>::QmatArray(int n) : m_slots(static_cast<size_t>(CapacityFor(n < 0 ? 0 : n))) {
  m_count = n < 0 ? 0 : n;
  OnCreate();
}

template <class T>
QmatArray<T>& QmatArray<T>::operator=(const QmatArray& source) {
  if (this == &source) return *this;
  std::vector<std::unique_ptr<T>> slots(source.m_slots.size());
  for (size_t i = 0; i < slots.size(); ++i)
    if (source.m_slots[i]) slots[i] = std::make_unique<T>(*source.m_slots[i]);
  m_slots = std::move(slots);
  m_count = source.m_count;
  return *this;
}

template <class T>
int QmatArray<T>::OnSave(IStream* stream) {
  return CQMObject::OnSave(stream) != 0 ? 1 : 0;
}

template <class T>
int QmatArray<T>::OnSave(void* target) {
  return CQMObject::OnSave(target) != 0 ? 1 : 0;
}

template <class T>
void QmatArray<T>::OnCreate() {
  m_objectType = kFilterArrayType;
  CQMObject::OnCreate();
}

template <class T>
T& QmatArray<T>::ElementAt(int i) {
  if (i < 0 || i >= m_count) AfxThrowInvalidArgException();
  std::unique_ptr<T>& slot = m_slots[static_cast<size_t>(i)];
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

template <class T>
void QmatArray<T>::SetSize(int n) {
  if (n < 0) AfxThrowInvalidArgException();
  const int capacity = CapacityFor(n);
  if (capacity != Capacity()) {
    std::vector<std::unique_ptr<T>> slots(static_cast<size_t>(capacity));
    for (int i = 0; i < n && i < Capacity(); ++i) slots[static_cast<size_t>(i)] = std::move(m_slots[static_cast<size_t>(i)]);
    m_slots = std::move(slots);  // the elements at n and above go with the old slots
    m_count = n;
    return;
  }
  for (int i = n; i < m_count; ++i) m_slots[static_cast<size_t>(i)].reset();
  m_count = n;
}

template <class T>
T* QmatArray<T>::InsertAt(int i, const T& element) {
  if (i < 0 || i > m_count) AfxThrowInvalidArgException();
  auto copy = std::make_unique<T>(element);  // element may live in this array
  // In place when the last slot is free and still beyond the count (a count
  // that has reached the capacity may hold a slot not yet filled there).
  if (i != m_count && m_count < Capacity() && !m_slots.back())
    ++m_count;
  else
    SetSize(m_count + 1);
  for (size_t k = m_slots.size() - 1; k > static_cast<size_t>(i); --k) m_slots[k] = std::move(m_slots[k - 1]);
  m_slots[static_cast<size_t>(i)] = std::move(copy);
  return m_slots[static_cast<size_t>(i)].get();
}

template class QmatArray<CFilter>;
