/*
 * Gathers borrowed scan pointers and combines them into one average scan that the object owns.
 * AddScansToArray collects the pointers and creates the average scan; AverageScansEx then lets the
 * first gathered scan choose among Fourier-transform averaging, centroid merging and profile
 * summing. The last two leave a running sum that AverageScansEx divides, while the
 * Fourier-transform result is used as returned. Averaging does not empty the array, so
 * ClearScanArray must come before gathering an unrelated set.
 */
#include "data/CspecListAverager.h"

#include <cmath>
#include <cstdlib>

#include "data/CspecList.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/FTSpectrumAverager.h"
#include "platform/rawfile/ScanKinds.h"
#include "platform/registry/CKRegKey.h"
#include "platform/win32/CodePages.h"

namespace {

// Bytes of the conversion of the switch's text.
constexpr int kSwitchBuffer = 100;

// The text as a number: converted to the ANSI code page, then atof; 0 when
// it does not fit the buffer with its terminator.
double WideToDouble(const CString& text) {
  char buffer[kSwitchBuffer] = {};
  if (WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, kSwitchBuffer, nullptr, nullptr) == 0) return 0.0;
  return std::atof(buffer);
}

double TicOf(const CRawScan& scan) {
  const _vx_scan_index* index = scan.GetScanIndex();
  return index ? index->tic : 0.0;
}

int PacketOf(const CRawScan& scan) {
  const _vx_scan_index* index = scan.GetScanIndex();
  return index ? index->packetType : -1;
}

}  // namespace

CspecListAverager::CspecListAverager() = default;

CspecListAverager::CspecListAverager(const CspecListAverager&) {}

CspecListAverager::~CspecListAverager() { ClearScanArray(); }

void CspecListAverager::ClearScanArray() { m_Scans.RemoveAll(); }

void CspecListAverager::AddScansToArray(const CspecList* list) {
  if (!list) {
    // The gathered pointers stay in the array; a later averaging makes a new average scan from the
    // first of them.
    m_pAverageScan.reset();
    return;
  }
  for (int i = 0; i < list->GetScansRead(); ++i) m_Scans.Add((*list)[i]);
  if (!m_pAverageScan)
    m_pAverageScan = std::make_unique<CRawScan>(list->Rawfile() ? list->GetVirtualData() : nullptr);
}

int CspecListAverager::UseFTAveraging() {
  const CKRegKey key(HKEY_LOCAL_MACHINE, L"Global", 1, 0);
  CString value;
  // A value that cannot be read leaves the averaging on. Text is judged by its whole part: "1.5"
  // gives 1 and is on, "0.9" and non-numeric text give 0 and are off.
  if (!key.ReadStr(L"WithNewAveraging", value)) return 1;
  // Truncated toward zero; any value that does not truncate to 0 is on.
  return std::trunc(WideToDouble(value)) != 0.0 ? 1 : 0;
}

void CspecListAverager::TakeSettings(int useUserResolution, double resolution, ToleranceUnit unit) {
  m_pAverageScan->SetToleranceUnit(unit);
  m_pAverageScan->SetMassResolution(resolution);
  m_pAverageScan->SetUseUserResolution(useUserResolution);
}

int CspecListAverager::AverageFT(int n) {
  // One scan is copied as it is. Otherwise the averager's return value becomes the count; the
  // user's resolution settings play no part on this path.
  if (n == 1) {
    *m_pAverageScan = *m_Scans[0];
    return 1;
  }
  const Quarrion::FTMS::FTSpectrumAverager averager;
  return averager.GetAverage(m_Scans.GetData(), n, m_pAverageScan.get());
}

int CspecListAverager::AverageCentroids(int n, int useUserResolution, double resolution, ToleranceUnit unit) {
  int start = 0;
  double largest = 0.0;
  for (int i = 0; i < n; ++i) {
    // On equal TICs the earlier scan stays the start; if no TIC is above 0, scan 0 is used.
    if (TicOf(*m_Scans[i]) <= largest) continue;
    largest = TicOf(*m_Scans[i]);
    start = i;
  }
  *m_pAverageScan = *m_Scans[start];
  TakeSettings(useUserResolution, resolution, unit);
  int count = 1;
  const auto merge = [&](int i) {
    if (i < 0 || i >= n || !m_pAverageScan->CanMergeScan(*m_Scans[i])) return;
    *m_pAverageScan += *m_Scans[i];
    ++count;
  };
  // The reach is the distance to the farther end, and merge skips positions outside the array.
  // With n = 5 and start = 1 the reach is 4 and the merge order is 0, 2, 3, 4.
  const int reach = start > n - start ? start : n - start;
  for (int k = 1; k <= reach; ++k) {
    merge(start - k);
    merge(start + k);
  }
  return count;
}

int CspecListAverager::SumProfiles(int n, int useUserResolution, double resolution, ToleranceUnit unit) {
  *m_pAverageScan = *m_Scans[n - 1];
  TakeSettings(useUserResolution, resolution, unit);
  for (int i = n - 2; i >= 0; --i) *m_pAverageScan += *m_Scans[i];
  return n;
}

void CspecListAverager::AverageScansEx(int useUserResolution, double resolution, ToleranceUnit unit, int& count) {
  count = 0;
  const int useFT = UseFTAveraging();
  const int n = static_cast<int>(m_Scans.GetSize());
  if (n == 0) return;
  // Scans lent after the average scan was deleted: bind a new one to them.
  if (!m_pAverageScan) m_pAverageScan = std::make_unique<CRawScan>(m_Scans[0]->GetVirtualData());
  const CRawScan& first = *m_Scans[0];
  if (useFT && (PacketOf(first) & 0xFFFF) == PACKET_FT_PROFILE) {
    count = AverageFT(n);
    return;
  }
  // The first scan decides for the whole array; a profile packet whose filter says centroid is
  // still merged as centroids.
  const bool centroid = !IsProfileScan(PacketOf(first)) || first.GetFilter().IsCentroid();
  count = centroid ? AverageCentroids(n, useUserResolution, resolution, unit)
                   : SumProfiles(n, useUserResolution, resolution, unit);
  // The count can be below n when centroid scans are refused: 5 gathered and 3 taken divides by
  // 3.0. A single scan needs no division.
  if (count >= 2) *m_pAverageScan = *m_pAverageScan / static_cast<double>(count);
}

void CspecListAverager::AverageScans(int useUserResolution, double resolution, ToleranceUnit unit) {
  int count = 0;
  AverageScansEx(useUserResolution, resolution, unit, count);
}

const _vx_data_peak* CspecListAverager::GetAverageData(int segment) const {
  return m_pAverageScan ? m_pAverageScan->GetPeaks(segment) : nullptr;
}

int CspecListAverager::GetNumDataPoints(int segment) const {
  return m_pAverageScan ? m_pAverageScan->GetNumPeaks(segment) : 0;
}

int CspecListAverager::GetNumSegments() const { return m_pAverageScan ? m_pAverageScan->GetNumSegments() : 0; }
