// Labelled readings as the instrument records them (a tune method, the
// trailer values of a scan): labels and values in pairs of equal index.
#pragma once

#include <vector>

#include "platform/afx/CString.h"

struct RawLabelValues {
  std::vector<CString> labels;
  std::vector<CString> values;  // same length as labels

  bool IsEmpty() const { return labels.empty(); }
  void Clear() {
    labels.clear();
    values.clear();
  }
};

inline void CopyLabelValues(const RawLabelValues& from, std::vector<CString>& labels,
                            std::vector<CString>& values) {
  labels = from.labels;
  values = from.values;
}

// Copies labelled readings into two arrays of any kind with SetSize(int) and
// Add(const CString&) (CStringArray, ...), emptying them first.
template <class StringArray>
void CopyLabelValues(const RawLabelValues& from, StringArray& labels, StringArray& values) {
  labels.SetSize(0);
  values.SetSize(0);
  for (const CString& label : from.labels) labels.Add(label);
  for (const CString& value : from.values) values.Add(value);
}
