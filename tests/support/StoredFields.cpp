/*
 * Builds byte images from lists of offset, width and value, and reports as text where actual bytes
 * differ; an empty text means no difference.
 */
#include "support/StoredFields.h"

#include <cstring>
#include <sstream>

namespace {

// Little-endian and zero-extended: bytes 34 12 give 0x1234. The width must not exceed 8, and the
// caller checks the bounds.
int64_t Read(const Bytes& bytes, size_t at, size_t width) {
  uint64_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
  return static_cast<int64_t>(v);
}

}  // namespace

// Keeps the bit pattern of the double, so comparison is exact.
StoredField StoredField::Real(size_t offset, double value) {
  int64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return {offset, 8, bits};
}

Bytes LayOut(size_t size, const StoredFields& fields) {
  Bytes bytes(size, 0);
  for (const StoredField& f : fields)
    for (size_t i = 0; i < f.width && f.offset + i < size; ++i)
      bytes[f.offset + i] = static_cast<BYTE>(static_cast<uint64_t>(f.value) >> (8 * i));
  return bytes;
}

std::string FieldDifferences(const Bytes& actual, size_t base, const StoredFields& fields) {
  std::ostringstream out;
  for (const StoredField& f : fields) {
    if (base + f.offset + f.width > actual.size()) {
      out << "offset " << f.offset << ": past the end\n";
      continue;
    }
    const int64_t found = Read(actual, base + f.offset, f.width);
    // Passing the value through LayOut cuts it to the field width: -1 in 2 bytes becomes 0xffff,
    // as Read finds it.
    const int64_t expected = Read(LayOut(f.offset + f.width, {f}), f.offset, f.width);
    if (found != expected)
      out << "offset " << f.offset << " width " << f.width << ": expected 0x" << std::hex << expected << ", found 0x"
          << found << std::dec << "\n";
  }
  return out.str();
}

// Zero looks like unwritten space, and equal values would hide two swapped fields.
std::string FixtureFaults(const StoredFields& fields) {
  std::ostringstream out;
  for (size_t i = 0; i < fields.size(); ++i) {
    const StoredField& a = fields[i];
    if (a.value == 0) out << "offset " << a.offset << " holds zero\n";
    for (size_t j = i + 1; j < fields.size(); ++j) {
      const StoredField& b = fields[j];
      // Touching fields pass: offset 0 width 4 and offset 4 do not overlap.
      if (a.offset < b.offset + b.width && b.offset < a.offset + a.width)
        out << "offsets " << a.offset << " and " << b.offset << " overlap\n";
      if (a.value == b.value) out << "offsets " << a.offset << " and " << b.offset << " hold one value\n";
    }
  }
  return out.str();
}
