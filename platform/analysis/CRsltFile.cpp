/*
 * Stores copies of peaks in numbered lists and walks a list by position. A position encodes index
 * + 1, which keeps null free to mean the end.
 */
#include "platform/analysis/CRsltFile.h"

#include <cstdint>

namespace {

// Positions are the 1-based index of a peak in its list.
POSITION PositionOf(size_t index) { return reinterpret_cast<POSITION>(static_cast<uintptr_t>(index + 1)); }

size_t IndexOf(POSITION position) { return static_cast<size_t>(reinterpret_cast<uintptr_t>(position)) - 1; }

}  // namespace

// Growing the list may move its peaks, so a pointer from GetNextAssoc may not outlast an AddPeak
// to the same list.
void CRsltFile::AddPeak(int list, const CPeak& peak) { m_lists[list].push_back(peak); }

const std::vector<CPeak>* CRsltFile::List(int list) const {
  const auto found = m_lists.find(list);
  return found == m_lists.end() ? nullptr : &found->second;
}

int CRsltFile::NumPeaks(int list) const {
  const std::vector<CPeak>* peaks = List(list);
  return peaks ? static_cast<int>(peaks->size()) : 0;
}

POSITION CRsltFile::GetStartPosition(int list, int) const { return NumPeaks(list) > 0 ? PositionOf(0) : nullptr; }

const CPeak* CRsltFile::GetNextAssoc(int list, POSITION& position) const {
  const std::vector<CPeak>* peaks = List(list);
  if (!position || !peaks || IndexOf(position) >= peaks->size()) {
    position = nullptr;
    return nullptr;
  }
  const size_t index = IndexOf(position);
  // With two peaks the position runs 1, 2, null.
  position = index + 1 < peaks->size() ? PositionOf(index + 1) : nullptr;
  return &(*peaks)[index];
}
