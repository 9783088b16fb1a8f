// One key of the registry trees: its values and sub-keys, each found by its
// case-folded name and keeping the name as it was first written.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/win32/RegistryStore.h"

namespace win32 {

struct RegNode {
  std::wstring name;
  std::map<std::wstring, std::pair<std::wstring, RegValue>> values;
  std::map<std::wstring, std::unique_ptr<RegNode>> keys;
};

}  // namespace win32
