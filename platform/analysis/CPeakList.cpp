/*
 * Holds peaks through owning pointers, kept without gaps and in the order of adding. Add turns
 * null away, so copying and RemoveIf can dereference each entry unchecked.
 */
#include "platform/analysis/CPeakList.h"

#include <algorithm>

CPeakList::CPeakList(const CPeakList& other) {
  m_peaks.reserve(other.m_peaks.size());
  for (const auto& p : other.m_peaks) m_peaks.push_back(std::make_unique<CPeak>(*p));
}

CPeakList& CPeakList::operator=(const CPeakList& other) {
  // The temporary makes this the move assignment, and the deep copy is complete before the old
  // peaks are deleted.
  if (this != &other) *this = CPeakList(other);
  return *this;
}

CPeak* CPeakList::GetAt(int i) const {
  if (i < 0 || i >= GetSize()) return nullptr;
  return m_peaks[static_cast<size_t>(i)].get();
}

void CPeakList::Add(CPeak* peak) { Add(std::unique_ptr<CPeak>(peak)); }

void CPeakList::Add(std::unique_ptr<CPeak> peak) {
  if (peak) m_peaks.push_back(std::move(peak));
}

CPeak* CPeakList::Detach(int i) {
  if (i < 0 || i >= GetSize()) return nullptr;
  // Released before the erase, which would otherwise delete the peak being handed back.
  CPeak* peak = m_peaks[static_cast<size_t>(i)].release();
  m_peaks.erase(m_peaks.begin() + i);
  return peak;
}

void CPeakList::RemoveAt(int i) {
  if (i < 0 || i >= GetSize()) return;
  m_peaks.erase(m_peaks.begin() + i);
}

int CPeakList::RemoveIf(const std::function<bool(const CPeak&)>& test) {
  const auto first = std::remove_if(m_peaks.begin(), m_peaks.end(),
                                    [&](const std::unique_ptr<CPeak>& p) { return test(*p); });
  const int removed = static_cast<int>(m_peaks.end() - first);
  m_peaks.erase(first, m_peaks.end());
  return removed;
}
