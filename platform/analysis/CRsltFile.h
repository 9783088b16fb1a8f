// A processing result file as the spectrum enhancement reads it: the peaks
// found in a run, in numbered lists (list 1 holds the chromatogram peaks),
// each walked from its start position.
#pragma once

#include <map>
#include <vector>

#include "platform/afx/CList.h"
#include "platform/analysis/CPeak.h"

class CRsltFile {
public:
  // Appends a copy of the peak to the list.
  void AddPeak(int list, const CPeak& peak);
  int NumPeaks(int list) const;
  // The position of the list's first peak; null when it has none. The
  // second argument belongs to the library's calling form.
  POSITION GetStartPosition(int list, int unused) const;
  // The peak at `position` (null for a position of no peak), which moves on
  // to the next peak, null after the last.
  const CPeak* GetNextAssoc(int list, POSITION& position) const;

private:
  const std::vector<CPeak>* List(int list) const;

  std::map<int, std::vector<CPeak>> m_lists;
};
