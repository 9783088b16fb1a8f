/*
 * Checks a stored scan index against the scan range of its run header and describes the first
 * fault found as text. ScanIndexDamage walks the sorted rows once, comparing each with the scan
 * number expected next, then with the time of the row before, and hands its other values to
 * RowValueDamage. An empty string means that no rule is broken, at both levels. Times in messages
 * go through MinutesApart, so two different times do not print alike when 15 decimals can separate
 * them.
 */
#include "platform/rawfile/ScanIndexRules.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/rawfile/RawTypes.h"

namespace rawdb {

namespace {

constexpr int kMostTimeDecimals = 15;

std::string Scan(int64_t number) { return "scan " + std::to_string(number); }

// snprintf cuts the text at 63 characters, so even a huge finite value cannot overrun the buffer.
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Scans first .. last are absent; `after` is the scan that follows them,
// `before` whether one precedes them.
std::string MissingScans(int64_t first, int64_t last, int64_t after, bool before) {
  const std::string where = before ? " between " + std::to_string(first - 1) + " and " + std::to_string(after)
                                   : " before " + std::to_string(after);
  if (first == last) return Scan(first) + " is missing" + where;
  return "scans " + std::to_string(first) + " to " + std::to_string(last) + " are missing" + where;
}

// What is wrong with one row's values, naming the scan and the value; ""
// when nothing.
std::string RowValueDamage(const IndexRow& row) {
  const std::string scan = Scan(row.scanNumber) + ": ";
  // Only the low 16 bits select the type; the message below shows the full stored value.
  const int packet = row.packetType & 0xFFFF;
  switch (packet) {
    case PACKET_CENTROID:
    case PACKET_PROFILE:
    case PACKET_CHANNELS:
    case PACKET_FT_PROFILE: break;
    default: return scan + "packet type " + std::to_string(row.packetType);
  }
  // The scan index record keeps this count and the tune segment in 16-bit unsigned fields, so
  // larger values would not fit.
  if (row.numSegments < 0 || row.numSegments > UINT16_MAX)
    return scan + "segment count " + std::to_string(row.numSegments);
  if (row.tuneSegment < 0 || row.tuneSegment > UINT16_MAX)
    return scan + "tune segment " + std::to_string(row.tuneSegment);
  if (row.numPeaks < 0) return scan + "peak count " + std::to_string(row.numPeaks);
  // A channel device reads each channel into one point; other scans have
  // no channels.
  const int mostChannels = packet == PACKET_CHANNELS ? row.numPeaks : 0;
  if (row.numChannels < 0 || row.numChannels > mostChannels)
    return scan + "channel count " + std::to_string(row.numChannels) + " for " + std::to_string(row.numPeaks) +
           (packet == PACKET_CHANNELS ? " readings" : " points of a scan without channels");
  if (!std::isfinite(row.tic) || !std::isfinite(row.basePeakIntensity) || !std::isfinite(row.basePeakMass) ||
      !std::isfinite(row.lowMass) || !std::isfinite(row.highMass))
    return scan + "value not finite";
  return {};
}

}  // namespace

std::string MinutesApart(double minutes, double other) {
  // Adds decimals until the texts differ: 1.234 against 1.2341 agree at two and three decimals, so
  // the result is "1.2340". Equal times run through to the full 15.
  for (int decimals = 2; decimals < kMostTimeDecimals; ++decimals)
    if (Fixed(minutes, decimals) != Fixed(other, decimals)) return Fixed(minutes, decimals);
  return Fixed(minutes, kMostTimeDecimals);
}

std::string ScanIndexDamage(const std::vector<IndexRow>& rows, int firstScan, int lastScan) {
  // 64 bits wide so that the increment after a last scan of INT_MAX does not overflow.
  int64_t expected = firstScan;
  const IndexRow* previous = nullptr;
  for (const IndexRow& row : rows) {
    // After an accepted row, `expected` is one above its number. As the rows are sorted, a lower
    // number can then only be a repeat of that row.
    if (row.scanNumber < expected) {
      if (previous != nullptr) return Scan(row.scanNumber) + " appears twice";
      return Scan(row.scanNumber) + " lies before the run header's first scan " + std::to_string(firstScan);
    }
    if (row.scanNumber > lastScan)
      return Scan(row.scanNumber) + " lies beyond the run header's last scan " + std::to_string(lastScan);
    // With rows 1, 2 and 5 the message is "scans 3 to 4 are missing between 2 and 5".
    if (row.scanNumber > expected) return MissingScans(expected, row.scanNumber - 1, row.scanNumber, previous != nullptr);
    // Must come before the order test, because comparisons with NaN are false and would let such a
    // time pass.
    if (!std::isfinite(row.startTime)) return "the time of " + Scan(row.scanNumber) + " is not finite";
    if (previous != nullptr && row.startTime < previous->startTime)
      return Scan(row.scanNumber) + " at " + MinutesApart(row.startTime, previous->startTime) + " min comes before " +
             Scan(previous->scanNumber) + " at " + MinutesApart(previous->startTime, row.startTime) + " min";
    if (std::string damage = RowValueDamage(row); !damage.empty()) return damage;
    previous = &row;
    ++expected;
  }
  // Also the way out for an empty index whose header range is empty, such as 1 to 0.
  if (expected > lastScan) return {};
  if (previous == nullptr)
    return "the index holds none of the run header's scans " + std::to_string(firstScan) + " to " + std::to_string(lastScan);
  return "the run header's last scan " + std::to_string(lastScan) + " lies beyond the index, which ends at scan " +
         std::to_string(previous->scanNumber);
}

}  // namespace rawdb
