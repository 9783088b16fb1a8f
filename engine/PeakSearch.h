// Searches over peak records sorted by ascending position, shared by the peak
// traces: the first record at or after a position, and the nearest record.
#pragma once

#include "platform/rawfile/PeakRecords.h"

// The first record whose position is at least x; null when there is none
// (also for no records).
const _vx_data_peak* FindFirstPeak(const _vx_data_peak* records, int count, double x);
// As FindFirstPeak, and also null when xEnd lies below the first record's
// position.  The record found may lie beyond xEnd.
const _vx_data_peak* FindFirstPeakInRange(const _vx_data_peak* records, int count, double x, double xEnd);
// The record nearest to x: the first beyond the last, the last beyond the
// end; a tie between two neighbours goes to the later.  Null without records.
const _vx_data_peak* FindNearestPeak(const _vx_data_peak* records, int count, double x);
