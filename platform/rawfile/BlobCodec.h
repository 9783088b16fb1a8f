// Little-endian packing of the arrays a raw file stores as blobs: doubles
// (peak positions and intensities, precursor masses, mass ranges), flag bytes
// and 26-byte label-peak records. Internal to the raw-file library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"

namespace rawdb {

inline constexpr size_t kLabelRecordSize = 26;

// The value at byte `at`; the caller has checked the length.
double LoadDouble(const unsigned char* at);
float LoadFloat(const unsigned char* at);
void StoreDouble(unsigned char* at, double value);
void StoreFloat(unsigned char* at, float value);

std::vector<unsigned char> EncodeDoubles(const double* values, size_t count);
// False when the blob is not a whole number of doubles.
bool DecodeDoubles(const void* blob, size_t size, std::vector<double>& out);

std::vector<unsigned char> EncodeRanges(const std::vector<_mass_range>& ranges);
bool DecodeRanges(const void* blob, size_t size, std::vector<_mass_range>& out);

std::vector<unsigned char> EncodeLabels(const std::vector<LabelPeak>& labels);
// False unless the blob holds exactly `count` records.
bool DecodeLabels(const void* blob, size_t size, size_t count, std::vector<LabelPeak>& out);

}  // namespace rawdb
