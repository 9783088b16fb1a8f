/*
 * Converts doubles, ranges and label records to and from blobs that are little-endian whatever the
 * machine's byte order. Values wider than a byte pass through LoadLittle or StoreLittle; ranges
 * travel as a flat list of doubles, while labels are written field by field at fixed offsets. The
 * decoders clear their output and check the size before reading, so a refused blob leaves an empty
 * list.
 */
#include "platform/rawfile/BlobCodec.h"

#include <bit>
#include <utility>

namespace rawdb {

namespace {

template <class T>
T LoadLittle(const unsigned char* at) {
  // Copying through a byte array allows `at` to be unaligned: the second label record starts at
  // byte 26, so its double does not lie on an 8-byte boundary.
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, at, sizeof(T));
  if constexpr (std::endian::native == std::endian::big)
    for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

template <class T>
void StoreLittle(unsigned char* at, T value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  if constexpr (std::endian::native == std::endian::big)
    for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
  std::memcpy(at, bytes, sizeof(T));
}

}  // namespace

double LoadDouble(const unsigned char* at) { return LoadLittle<double>(at); }
float LoadFloat(const unsigned char* at) { return LoadLittle<float>(at); }
void StoreDouble(unsigned char* at, double value) { StoreLittle(at, value); }
void StoreFloat(unsigned char* at, float value) { StoreLittle(at, value); }

std::vector<unsigned char> EncodeDoubles(const double* values, size_t count) {
  std::vector<unsigned char> blob(count * sizeof(double));
  for (size_t i = 0; i < count; ++i) StoreDouble(blob.data() + i * sizeof(double), values[i]);
  return blob;
}

bool DecodeDoubles(const void* blob, size_t size, std::vector<double>& out) {
  out.clear();
  // 20 bytes leave a remainder of 4 and are refused; size 0 succeeds with an empty list.
  if (size % sizeof(double) != 0) return false;
  const auto* bytes = static_cast<const unsigned char*>(blob);
  out.resize(size / sizeof(double));
  for (size_t i = 0; i < out.size(); ++i) out[i] = LoadDouble(bytes + i * sizeof(double));
  return true;
}

std::vector<unsigned char> EncodeRanges(const std::vector<_mass_range>& ranges) {
  // Low and high alternate, so two ranges become four doubles, 32 bytes.
  std::vector<double> values;
  for (const auto& range : ranges) {
    values.push_back(range.low);
    values.push_back(range.high);
  }
  return EncodeDoubles(values.data(), values.size());
}

bool DecodeRanges(const void* blob, size_t size, std::vector<_mass_range>& out) {
  out.clear();
  std::vector<double> values;
  // 24 bytes decode to three doubles, but the last would be a low end without a high one.
  if (!DecodeDoubles(blob, size, values) || values.size() % 2 != 0) return false;
  for (size_t i = 0; i < values.size(); i += 2) out.push_back(_mass_range{values[i], values[i + 1]});
  return true;
}

std::vector<unsigned char> EncodeLabels(const std::vector<LabelPeak>& labels) {
  // Records are packed without padding (8 + 4 * 4 + 1 + 1 = 26 bytes), so the struct cannot simply
  // be copied whole.
  std::vector<unsigned char> blob(labels.size() * kLabelRecordSize);
  unsigned char* at = blob.data();
  for (const LabelPeak& label : labels) {
    StoreDouble(at, label.mass);
    StoreFloat(at + 8, label.intensity);
    StoreFloat(at + 12, label.resolution);
    StoreFloat(at + 16, label.baseline);
    StoreFloat(at + 20, label.noise);
    at[24] = static_cast<unsigned char>(label.charge);
    at[25] = label.flags;
    at += kLabelRecordSize;
  }
  return blob;
}

bool DecodeLabels(const void* blob, size_t size, size_t count, std::vector<LabelPeak>& out) {
  out.clear();
  if (size != count * kLabelRecordSize) return false;
  const auto* at = static_cast<const unsigned char*>(blob);
  out.resize(count);
  for (LabelPeak& label : out) {
    label.mass = LoadDouble(at);
    label.intensity = LoadFloat(at + 8);
    label.resolution = LoadFloat(at + 12);
    label.baseline = LoadFloat(at + 16);
    label.noise = LoadFloat(at + 20);
    // The signed cast brings back negative charges: -1 is stored as 255 and reads as -1 again.
    label.charge = static_cast<signed char>(at[24]);
    label.flags = at[25];
    at += kLabelRecordSize;
  }
  return true;
}

}  // namespace rawdb
