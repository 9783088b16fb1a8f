// Clamping of mass, time and scan ranges to a raw file's run header.
#include "charts/CrawDisplay.h"

#include "platform/rawfile/CRawfile.h"

namespace {

// Clamps low .. high to the limits lo .. hi: a range wholly outside them on
// one side becomes the whole of them; otherwise each end is clamped and the
// high end raised to the low one.
void ClipToLimits(double lo, double hi, double& low, double& high) {
  if ((lo > low && lo > high) || (hi < low && hi < high)) {
    low = lo;
    high = hi;
    return;
  }
  if (lo > low) low = lo;
  if (hi < low) low = hi;
  if (low > high) high = low;
  if (hi < high) high = hi;
}

}  // namespace

void CrawDisplay::ClipMassRangeToFiles(CRawfile* file, double& low, double& high) {
  if (m_bUseLimitsFromFile == 0) {
    ClipToLimits(m_RegLimits.low, m_RegLimits.high, low, high);
    return;
  }
  if (file == nullptr) return;
  const runheader& header = file->GetRunHeader();
  ClipToLimits(header.lowMass, header.highMass, low, high);
}

void CrawDisplay::ClipTimeRangeToFiles(CRawfile* file, double& start, double& end) {
  if (m_bUseLimitsFromFile == 0 || file == nullptr) return;
  const runheader& header = file->GetRunHeader();
  ClipToLimits(header.startTime, header.endTime, start, end);
}

void CrawDisplay::ClipScanRangeToFiles(CRawfile* file, int& first, int& last) {
  if (m_bUseLimitsFromFile == 0 || file == nullptr) return;
  const runheader& header = file->GetRunHeader();
  const int f = header.firstScan;
  const int l = header.lastScan;
  // A range wholly outside the run becomes its first scan alone.
  if ((first < f && last < f) || (first > l && last > l)) {
    first = last = f;
    return;
  }
  if (first < f) first = f;
  if (first > l) first = l;
  if (last <= first) last = first;
  if (last > l) last = l;
}
