// How the reader's refusals of stored values write the value they name.
// Internal to the raw-file library.
#pragma once

#include <string>

namespace rawdb {

// A stored real number, shortest form ("0", "1500", "nan", "1e+300").
std::string ValueText(double value);

}  // namespace rawdb
