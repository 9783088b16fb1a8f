// ApexLabelText: the lines of one apex label as a labelling run builds them,
// at most 15, each marked as a chemical formula line or as a line of flag
// letters.
#pragma once

#include <array>

#include "platform/afx/CString.h"

struct ApexLabelText {
  static constexpr int kMaxLines = 15;

  std::array<CString, kMaxLines> lines;
  std::array<bool, kMaxLines> formula{};  // drawn by the formula writer
  std::array<bool, kMaxLines> flag{};     // flag letters, wrapped in "<" and ">"
  int count = 0;

  // Appends a line; a line beyond the fifteenth is dropped.
  void Add(const CString& line, bool isFormula = false, bool isFlag = false) {
    if (count >= kMaxLines) return;
    lines[count] = line;
    formula[count] = isFormula;
    flag[count] = isFlag;
    ++count;
  }
};
