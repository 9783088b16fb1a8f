// `TraceRanges`: the mass or wavelength ranges of one chromatogram trace, a
// count and 50 fixed pairs (low, high); only the first count pairs are
// meaningful.  The chromatogram report names it `CchroReport::TraceRanges`
// (using CchroReport::TraceRanges = ::TraceRanges), the traces, the report
// and the range sheet pass it by value.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/rawfile/VX_RngStruct.h"

struct TraceRanges {
  static constexpr int kMaxRanges = 50;

  struct Range {
    double low = 0.0;
    double high = 0.0;
  };

  int count = 0;                  // 0 .. kMaxRanges
  Range ranges[kMaxRanges] = {};  // pairs beyond count are not meaningful

  // The count clipped to 0 .. kMaxRanges, so that a record filled from
  // outside never leads a reader past the pairs.
  int Count() const;
  // Replaces the list by the pairs (first, second) of the array, the first
  // kMaxRanges of them when it holds more.
  void Assign(const CArray<VX_Pair<double>>& pairs);
  // Makes the count at least 1 and stores the range as the last pair.
  void SetLast(double low, double high);
};
static_assert(sizeof(TraceRanges) == 8 + 16 * TraceRanges::kMaxRanges);
