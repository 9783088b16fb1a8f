/*
 * Searches a result file's chromatogram peaks for the first one around a scan, comparing scan
 * positions instead of times.
 */
#include "data/EnclosingPeak.h"

#include "platform/analysis/CPeak.h"
#include "platform/analysis/CRsltFile.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

// The list of the result file that holds the chromatogram peaks.
constexpr int kChromatogramPeaks = 1;

}  // namespace

EnclosingPeak FindEnclosingPeak(const CRsltFile* results, const CVirtualData& stream, int scan) {
  EnclosingPeak found;
  if (!results) return found;
  results->NumPeaks(kChromatogramPeaks);
  POSITION position = results->GetStartPosition(kChromatogramPeaks, 0);
  while (position && !found.enclosing) {
    const CPeak* peak = results->GetNextAssoc(kChromatogramPeaks, position);
    if (!peak) continue;
    found.lastExamined = peak;
    const int a = stream.FindScanPosition(peak->Info().m_dStartTime);
    const int b = stream.FindScanPosition(peak->Info().m_dEndTime);
    // Both bounds are exclusive: a peak from scan 40 to 52 encloses 41 to 51. Otherwise the walk
    // goes on until position runs out.
    if (a < scan && scan < b) found.enclosing = peak;
  }
  return found;
}
