// Expected stored forms spelled out as tables of fields: each row names the
// offset, the width and the value it must hold (little-endian), the bytes
// between rows are zero. Fixtures give every field its own value, neither
// zero nor the default, so that two swapped fields or a field never written
// show as a changed row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/ArchiveTesting.h"

struct StoredField {
  size_t offset;
  size_t width;   // 1, 2, 4 or 8
  int64_t value;  // the integer; for a double (Real) its bit pattern
  // A double of eight bytes at `offset`.
  static StoredField Real(size_t offset, double value);
};

using StoredFields = std::vector<StoredField>;

// `size` bytes: the rows laid out over zeros.
Bytes LayOut(size_t size, const StoredFields& fields);
// The rows whose bytes differ in `actual` (read from `base` on), one line
// each with the expected and found value; empty when all match.
std::string FieldDifferences(const Bytes& actual, size_t base, const StoredFields& fields);
// The fixture's own faults: rows that overlap, hold zero or share a value
// with another row; empty when none.
std::string FixtureFaults(const StoredFields& fields);
