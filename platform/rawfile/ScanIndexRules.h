// The rules a stream's stored scan index keeps: its rows are the scans of the
// run header's range without gaps, in non-decreasing time, each with values
// inside their sets. Internal to the raw-file library.
#pragma once

#include <string>
#include <vector>

#include "platform/rawfile/RawFileStore.h"

namespace rawdb {

// The first rule the rows (sorted by scan number) break, naming the scan and
// the rule ("scan 57 is missing between 56 and 58"); "" when they keep them.
std::string ScanIndexDamage(const std::vector<IndexRow>& rows, int firstScan, int lastScan);

// A retention time as the index rules write it: minutes with two decimals,
// or more where two decimals would not tell it from `other`.
std::string MinutesApart(double minutes, double other);

}  // namespace rawdb
