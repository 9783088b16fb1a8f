// CmassListDisplay: the display interface's range operations.  A change of
// what is read (scans, background, processing) clears data valid; a change
// of what is listed from the scan already read (mass range, intensity
// window) rebuilds the rows at once when the data are valid.
#include <algorithm>

#include "lists/CmassListDisplay.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"

namespace {

constexpr double kNoFileLow = 0.0;
constexpr double kNoFileHigh = 200.0;

// Each end moves out by half the width, held within min .. max.
void Widen(double& low, double& high, double min, double max) {
  // Half is taken before either end moves. 100..500 within 50..2000 becomes 50..700: the low end
  // stops at 50, and the 150 it could not move is not added to the high end.
  const double half = (high - low) / 2.0;
  low = std::max(low - half, min);
  high = std::min(high + half, max);
}

// The middle half: each end moves in by a quarter of the width.
void Narrow(double& low, double& high) {
  // 400..800 gives a quarter of 100 and becomes 500..700. Widen on that result moves each end out
  // by 100 and restores 400..800, unless a limit stops it.
  const double quarter = (high - low) / 4.0;
  low += quarter;
  high -= quarter;
}

}  // namespace

// Mass range.

void CmassListDisplay::GetMassRange(double* low, double* high) {
  if (low) *low = m_Settings.low;
  if (high) *high = m_Settings.high;
}

int CmassListDisplay::SetMassRange(double low, double high) {
  // A simulated scan takes the range as given. With a file the range is clipped first, and the
  // clipped ends are what is stored.
  if (SimulatedScan()) {
    m_Settings.low = low;
    m_Settings.high = high;
    return 1;
  }
  CRawfile* file = m_DataObj.Rawfile();
  if (file == nullptr) return 0;
  Header();
  ClipMassRangeToFiles(file, low, high);
  m_Settings.low = low;
  m_Settings.high = high;
  Rebuild();
  return 1;
}

void CmassListDisplay::GetMassLimits(double* low, double* high) {
  // These defaults stand when there is neither a run header nor a simulated scan. A header takes
  // precedence over the simulated scan.
  double lo = kNoFileLow, hi = kNoFileHigh;
  if (const runheader* header = Header()) {
    lo = header->lowMass;
    hi = header->highMass;
  } else if (SimulatedScan() && m_pSimulatedScan) {
    m_pSimulatedScan->GetSegmentMassRange(lo, hi, 0);
  }
  if (low) *low = lo;
  if (high) *high = hi;
}

int CmassListDisplay::RangeFull() {
  if (SimulatedScan()) {
    m_Settings.low = 0.5;
    m_Settings.high = 1000.0;
    // The two values set above are only a fallback: with a scan present, the range of its segment
    // 0 overwrites them.
    if (m_pSimulatedScan) m_pSimulatedScan->GetSegmentMassRange(m_Settings.low, m_Settings.high, 0);
    return 1;
  }
  const runheader* header = Header();
  if (header == nullptr) return 0;
  // Exact comparison works here because the full range is copied from this same header, so a
  // repeated call finds equal values, returns 0 and skips the rebuild.
  if (m_Settings.low == header->lowMass && m_Settings.high == header->highMass) return 0;
  m_Settings.low = header->lowMass;
  m_Settings.high = header->highMass;
  Rebuild();
  return 1;
}

int CmassListDisplay::RangeExpand() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  // Only a range with both ends at the limits is refused. With one end there the other still
  // moves: 50..1000 in a file of 50..2000 becomes 50..1475.
  if (m_Settings.low == header->lowMass && m_Settings.high == header->highMass) return 0;
  Widen(m_Settings.low, m_Settings.high, header->lowMass, header->highMass);
  Rebuild();
  return 1;
}

// No header is needed, since moving both ends inward cannot pass a limit. With the flag cleared,
// the next Draw goes through Update before it draws.
int CmassListDisplay::RangeZoom() {
  Narrow(m_Settings.low, m_Settings.high);
  m_bDataValid = 0;
  return 1;
}

int CmassListDisplay::PanHigher() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  double step = (m_Settings.high - m_Settings.low) / 10.0;
  // The last step is shortened rather than the window, so the width stays the same: 1500..1900 in
  // a file ending at 1920 moves by 20, not 40, to 1520..1920.
  if (m_Settings.high + step > header->highMass) step = header->highMass - m_Settings.high;
  // At (or past) the file's end there is nothing further up.
  if (step <= 0.0) return 0;
  m_Settings.low += step;
  m_Settings.high += step;
  Rebuild();
  return 1;
}

int CmassListDisplay::PanLower() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  double step = (m_Settings.high - m_Settings.low) / 10.0;
  if (m_Settings.low - step < header->lowMass) step = m_Settings.low - header->lowMass;
  // A window that starts at or below the file's low end gives a step of zero or less. Returning
  // here keeps such a step from moving the window upwards.
  if (step <= 0.0) return 0;
  m_Settings.low -= step;
  m_Settings.high -= step;
  Rebuild();
  return 1;
}

// Relative-intensity window.

int CmassListDisplay::ExpandVertical() {
  if (m_DataObj.Rawfile() == nullptr) return 0;
  if (m_Settings.relLow == 0.0 && m_Settings.relHigh == 100.0) return 0;
  Widen(m_Settings.relLow, m_Settings.relHigh, 0.0, 100.0);
  Rebuild();
  return 1;
}

int CmassListDisplay::ContractVertical() {
  Narrow(m_Settings.relLow, m_Settings.relHigh);
  m_bDataValid = 0;
  return 1;
}

// Unlike ExpandVertical, this rebuilds and returns 1 even when the window is already 0 to 100.
int CmassListDisplay::ResetVertical() {
  m_Settings.relLow = 0.0;
  m_Settings.relHigh = 100.0;
  Rebuild();
  return 1;
}

// Scans and times.

int CmassListDisplay::SetScanRange(int first, int last) {
  CRawfile* file = m_DataObj.Rawfile();
  if (file == nullptr) return 0;
  Header();
  ClipScanRangeToFiles(file, first, last);
  // The comparison comes after clipping, so a request beyond the file's ends that clips to the
  // current range returns 0 and does not force another read.
  if (first == m_nReqFirstScan && last == m_nReqLastScan) return 0;
  m_nReqFirstScan = first;
  m_nReqLastScan = last;
  m_bDataValid = 0;
  return 1;
}

void CmassListDisplay::ScansOfTimes(double start, double end, int& first, int& last) {
  CRawfile* file = m_DataObj.Rawfile();
  if (file == nullptr) {
    // With no file both ends become scan 1, so callers such as SetRegionTimes still store defined
    // scan numbers.
    first = last = 1;
    return;
  }
  Header();
  first = file->FindScanPosition(start);
  last = file->FindScanPosition(end);
}

// Times are turned into scans first, so times that fall on the scans already requested return 0
// and leave the data valid.
int CmassListDisplay::SetTimeRange(double start, double end) {
  if (m_DataObj.Rawfile() == nullptr) return 0;
  int first = 0, last = 0;
  ScansOfTimes(start, end, first, last);
  return SetScanRange(first, last);
}

// There are three answers: 0 to 200 without a file, a fixed 1.0 to 1.001 while the data are
// invalid, and otherwise the times of the requested scans. A caller that needs the requested range
// must therefore ask while the data are valid.
void CmassListDisplay::GetTimeRange(double* start, double* end) {
  double s = kNoFileLow, e = kNoFileHigh;
  if (m_DataObj.Rawfile() && !m_bDataValid) {
    s = 1.0;
    e = 1.001;
  } else if (m_DataObj.Rawfile()) {
    s = TimeOfScan(m_nReqFirstScan, 1);
    e = TimeOfScan(m_nReqLastScan, 0);
  }
  if (start) *start = s;
  if (end) *end = e;
}

void CmassListDisplay::GetTimeLimits(double* start, double* end) {
  const runheader* header = Header();
  if (start) *start = header ? header->startTime : kNoFileLow;
  if (end) *end = header ? header->endTime : kNoFileHigh;
}

int CmassListDisplay::RangeTimeFull() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  // Copied out because GetTimeRange and SetTimeRange call Header() again; the comparison and the
  // request below then use the same two values.
  const double runStart = header->startTime;
  const double runEnd = header->endTime;
  double start = 0.0, end = 0.0;
  GetTimeRange(&start, &end);
  if (start == runStart && end == runEnd) return 0;
  SetTimeRange(runStart, runEnd);
  return 1;
}

// Background subtraction.

void CmassListDisplay::SetRegionTimes(int region, double start, double end) {
  int first = 0, last = 0;
  ScansOfTimes(start, end, first, last);
  const bool changed = first != m_nRegionFirst[region] || last != m_nRegionLast[region];
  m_nRegionFirst[region] = first;
  m_nRegionLast[region] = last;
  if (m_bRegionOn[region] && changed) m_bDataValid = 0;
}

void CmassListDisplay::SetBkgRgn1TimeRange(double start, double end) { SetRegionTimes(0, start, end); }

void CmassListDisplay::SetBkgRgn2TimeRange(double start, double end) { SetRegionTimes(1, start, end); }

void CmassListDisplay::EnableBkgSubRegion(int region, int on) {
  if (region == 1 || region == 2) m_bRegionOn[region - 1] = on;
}

// Region 1 starts a new subtraction and switches region 2 off; region 2 leaves region 1 as it is.
// To subtract both, call with 1 and then 2: the reverse order ends with region 1 alone.
int CmassListDisplay::SubtractReg(int region, double start, double end) {
  if (region == 1) {
    SetBkgRgn1TimeRange(start, end);
    m_bRegionOn[1] = 0;
    // Cleared here as well because SetRegionTimes skips it when the region was off or its scans
    // are unchanged, yet switching the regions changes the result too.
    m_bDataValid = 0;
    m_bRegionOn[0] = 1;
    return 1;
  }
  if (region == 2) {
    SetBkgRgn2TimeRange(start, end);
    m_bRegionOn[1] = 1;
    m_bDataValid = 0;
    return 1;
  }
  return 0;
}

int CmassListDisplay::ClearSubtract(int region) {
  // The number is checked before it is used as an index, so a region other than 1 or 2 returns 0
  // without touching the array.
  if ((region != 1 && region != 2) || !m_bRegionOn[region - 1]) return 0;
  m_bRegionOn[region - 1] = 0;
  m_bDataValid = 0;
  return 1;
}

// A region that is off reports 0.0 for both times, although its scans are still remembered.
int CmassListDisplay::GetSubtractSettings(SubtractSettings* settings) {
  if (settings == nullptr) return 1;
  settings->useRegion1 = m_bRegionOn[0];
  settings->useRegion2 = m_bRegionOn[1];
  settings->region1Start = m_bRegionOn[0] ? TimeOfScan(m_nRegionFirst[0], 1) : 0.0;
  settings->region1End = m_bRegionOn[0] ? TimeOfScan(m_nRegionLast[0], 1) : 0.0;
  settings->region2Start = m_bRegionOn[1] ? TimeOfScan(m_nRegionFirst[1], 1) : 0.0;
  settings->region2End = m_bRegionOn[1] ? TimeOfScan(m_nRegionLast[1], 1) : 0.0;
  return 1;
}

// Processing settings.

void CmassListDisplay::SetSmoothingUsage(int on, SmoothingTypes type) {
  // Compared before the new values are stored; setting the same smoothing again costs no read.
  if (on != m_bSmoothing || type != m_SmoothingType) m_bDataValid = 0;
  m_bSmoothing = on;
  m_SmoothingType = type;
}

void CmassListDisplay::SetNumSmoothingPoints(int points) {
  if (points != m_nSmoothingPoints) m_bDataValid = 0;
  m_nSmoothingPoints = points;
}

void CmassListDisplay::SetRefineUsage(int on, int noise, double window) {
  m_bRefine = on;
  m_nRefineNoise = noise;
  m_dRefineWindow = window;
}
