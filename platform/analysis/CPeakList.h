// `CPeakList`: one list of `CPeak` pointers in a peak container.
//
// Ownership of peaks handed across calls of the analysis layer:
// - A list owns every peak it holds and deletes it when the peak is removed
//   (RemoveAt, RemoveIf, RemoveAll), when the list is assigned or destroyed.
// - `Add` takes the peak: from then on the list owns it, and the caller must
//   neither delete it nor add it to another list.  `Detach` hands a peak
//   back: the caller owns it again.
// - `GetAt` lends a peak: it stays the list's and lives until removed.
// - Copying a list copies every peak (deep copy).
// - Operations elsewhere that take a `CPeak*` say "takes" when they take it
//   by these rules; all others only read or change the peak they are lent.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/analysis/CPeak.h"

class CPeakList {
public:
  CPeakList() = default;
  CPeakList(const CPeakList& other);
  CPeakList& operator=(const CPeakList& other);
  CPeakList(CPeakList&&) noexcept = default;
  CPeakList& operator=(CPeakList&&) noexcept = default;
  ~CPeakList() = default;

  int GetSize() const { return static_cast<int>(m_peaks.size()); }
  bool IsEmpty() const { return m_peaks.empty(); }
  // The peak at i, lent; null when i is outside the list.
  CPeak* GetAt(int i) const;
  CPeak* operator[](int i) const { return GetAt(i); }

  // Takes the peak (null is ignored).
  void Add(CPeak* peak);
  void Add(std::unique_ptr<CPeak> peak);
  // Hands the peak at i back to the caller; null when i is outside the list.
  CPeak* Detach(int i);
  // Deletes the peak at i (nothing when i is outside the list).
  void RemoveAt(int i);
  // Deletes every peak for which the test holds; returns how many.
  int RemoveIf(const std::function<bool(const CPeak&)>& test);
  void RemoveAll() { m_peaks.clear(); }

private:
  std::vector<std::unique_ptr<CPeak>> m_peaks;
};
