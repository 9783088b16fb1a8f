// CmassListDisplay: drawing, and reading the data: the scans of the
// requested range averaged, the background subtracted, smoothed and refined,
// then handed to the report.
#include <cmath>

#include "lists/CmassListDisplay.h"
#include "lists/MassListStrings.h"
#include "platform/afx/CDC.h"
#include "platform/analysis/CRefine.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CSmoother.h"

namespace {

// Distance of a scan that does not exist.
constexpr double kNoScanDistance = 99999999.9;

void DrawMessage(CDC* dc, const RECT& r, UINT id) {
  CString text;
  text.LoadString(id);
  dc->TextOut(r.left + 10, r.top + 10, text);
}

}  // namespace

void CmassListDisplay::Draw(CDC* dc) {
  if (!SimulatedScan()) {
    const VirtualDeviceType type = m_DataObj.DetectorType();
    CRawfile* file = m_DataObj.Rawfile();
    // The type and the file are both checked before the file is asked for its data. Streams other
    // than mass spectra and PDA get the message even when a file is attached.
    if ((type != MS_DEVICE && type != PDA_DEVICE) || file == nullptr) {
      DrawMessage(dc, m_rect, IDS_NO_SCAN_DATA_STREAM);
      return;
    }
    if (!file->IsThereDataOfType(type)) {
      DrawMessage(dc, m_rect, IDS_NO_DATA_FOR_STREAM);
      return;
    }
  } else if (m_pSimulatedScan == nullptr) {
    DrawMessage(dc, m_rect, IDS_NO_SCAN_DATA_STREAM);
    return;
  }
  // Update comes before Create because it hands the report its scan and heading values. While the
  // data stay valid, later draws skip both calls and only repeat the heading and the border.
  if (!m_bDataValid) {
    Update(*this);
    Create();
  }
  Heading();
  Cborder::Draw(dc);
}

// A scan outside the file takes the run's start or end time, as isStart tells. In a file of scans
// 1 to 500, scan 0 with isStart 1 gives the run's start time and scan 501 with isStart 0 its end
// time. A header is taken to mean that a raw file is attached, as the file is used without a
// check.
double CmassListDisplay::TimeOfScan(int scan, int isStart) {
  const runheader* header = Header();
  if (header == nullptr) return 1.0;
  if (scan >= header->firstScan && scan <= header->lastScan) return m_DataObj.Rawfile()->StartTime(scan);
  return isStart ? header->startTime : header->endTime;
}

// The target may be a report other than this display. The scan lists, averagers and resulting
// scans remain members of this display; the target receives the outcome through SetScans. With
// neither a simulated scan nor a file, the target is left as it was.
void CmassListDisplay::Update(CmassListReport& target) {
  if (SimulatedScan())
    UpdateSimulated(target);
  else if (m_DataObj.Rawfile())
    UpdateFromFile(target);
}

void CmassListDisplay::UpdateSimulated(CmassListReport& target) {
  delete m_pDisplayedScan;
  // The display works on its own copy and leaves the simulated scan untouched. The target stores
  // the pointer to this copy, which the next simulated update deletes.
  m_pDisplayedScan = m_pSimulatedScan ? new CRawScan(*m_pSimulatedScan) : nullptr;
  target.SetScans(1, 1, 1, 0.0, 10.0, 1, 0, 0, 0, 0.0, 0.0, 0, 0.0, 0.0, 0, m_SmoothingType, m_nSmoothingPoints,
                  m_bRefine, m_nRefineNoise, m_dRefineWindow, m_pDisplayedScan, &m_sFilterText,
                  m_bIncludeReference, m_Settings.decimals);
  m_bDataValid = 1;
}

// Replaces a single requested scan that yields nothing with the passing scan nearest in time, not
// in scan number. The request itself is changed, so later calls start from the scan found. The
// caller must have checked that a raw file is attached.
int CmassListDisplay::MoveToNearestScan(int mode) {
  CRawfile& file = *m_DataObj.Rawfile();
  Header();
  const int requested = m_nReqFirstScan;
  const double at = file.StartTime(requested);
  const int next = file.GetNextScanIndex(requested, &m_Filter);
  const int prev = file.GetPrevScanIndex(requested, &m_Filter);
  const double toNext = next >= 0 ? std::fabs(file.StartTime(next) - at) : kNoScanDistance;
  const double toPrev = prev >= 0 ? std::fabs(at - file.StartTime(prev)) : kNoScanDistance;
  // Ties go to the earlier scan. With the request at 5.00, the previous scan at 4.90 and the next
  // at 5.05, the distances are 0.10 and 0.05 and the next one wins. If neither exists, both
  // distances are the same large constant and the negative prev goes on to be clipped.
  const int nearest = toPrev <= toNext ? prev : next;
  SetScanRange(nearest, nearest);  // clips to the file
  return m_ScanList.SetScanRange(m_nReqFirstScan, m_nReqLastScan, &m_Filter, 1, mode, nullptr, m_bIncludeReference);
}

void CmassListDisplay::UpdateFromFile(CmassListReport& target) {
  DeletePeaks();
  m_ScanList.SetTheDataObjToPlot(m_DataObj);
  m_bDataValid = 1;
  // The filter is rebuilt from its text before scans are selected, as the selection below and the
  // background lists both use m_Filter.
  StrToFilter(m_sFilterText, &m_Filter);

  const int mode = m_sFilterText.IsEmpty() ? 3 : 2;
  int changed =
      m_ScanList.SetScanRange(m_nReqFirstScan, m_nReqLastScan, &m_Filter, 1, mode, nullptr, m_bIncludeReference);
  // Only a request for one scan moves to a neighbour; a wider range in which no scan passes stays
  // empty.
  if (m_ScanList.GetScansRead() == 0 && m_nReqFirstScan == m_nReqLastScan) changed = MoveToNearestScan(1);

  int count = 0;
  int bkgCount = 0;
  if (m_ScanList.GetScansRead() > 0) {
    int useUser = m_bUseUserResolution;
    double tolerance = m_dMassTolerance;
    ToleranceUnit unit = m_ToleranceUnit;
    // Without a user setting, the tolerance and its unit come from the stream's run header, or
    // from a default header when there is no stream.
    if (!useUser) {
      const CVirtualData* stream = m_DataObj.Rawfile()->GetVirtualDataObject(NO_DEVICE);
      const runheader header = stream ? stream->RunHeader() : runheader{};
      tolerance = header.massTolerance;
      unit = static_cast<ToleranceUnit>(header.toleranceUnit);
    }
    // When the selection is unchanged, the average already held is used again and only the later
    // steps run. AverageScansEx, which fills in the count, is then skipped, so the count comes
    // from the target.
    if (!changed && m_Averager.GetAverageScan()) {
      count = target.GetAveragedCount();  // the previous average
    } else {
      m_Averager.ClearScanArray();
      m_Averager.AddScansToArray(&m_ScanList);
      m_Averager.AverageScansEx(useUser, tolerance, unit, count);
    }
    const CRawScan* average = m_Averager.GetAverageScan();
    m_pBkgScan = GetAvgBkgScan(average, bkgCount, useUser, tolerance, unit);
    // Subtraction, smoothing and refining change the scan in place. They work on a copy so that
    // the averager's own scan stays unprocessed and can be used again by the next update; without
    // it the background would be subtracted twice.
    m_pDisplayedScan = average ? new CRawScan(*average) : nullptr;
    if (m_pDisplayedScan && m_pBkgScan) {
      // Set before the subtraction, with the same values that were passed for both averages.
      m_pDisplayedScan->SetUseUserResolution(useUser);
      m_pDisplayedScan->SetMassResolution(tolerance);
      m_pDisplayedScan->SetToleranceUnit(unit);
      *m_pDisplayedScan -= *m_pBkgScan;
    }
    // Smoothing follows the subtraction and precedes the refining, so the noise threshold acts on
    // smoothed data.
    if (m_pDisplayedScan && m_bSmoothing) {
      const SmootherType smoother = SmootherTypeOf(m_SmoothingType);
      if (smoother != SMOOTH_NONE) CSmoother(smoother, m_nSmoothingPoints).SmoothScan(*m_pDisplayedScan);
    }
    // The noise threshold first, then the window, in the order the raw
    // spectrum hands its refine settings over: with the same settings the
    // list keeps the peaks the spectrum keeps.
    if (m_pDisplayedScan && m_bRefine)
      CRefine(m_nRefineNoise, m_dRefineWindow).RefineScan(*m_pDisplayedScan, *m_DataObj.Rawfile());
  }

  Header();
  // These are the scans actually read, which a filter can make narrower than the range requested.
  // A number below 1 means none was read, and its time is reported as 0.0.
  const int first = m_ScanList.GetLowestScanIndexRead();
  const int last = m_ScanList.GetHighestScanIndexRead();
  const double start = first >= 1 ? m_DataObj.Rawfile()->StartTime(first) : 0.0;
  const double end = last >= 1 ? m_DataObj.Rawfile()->StartTime(last) : 0.0;
  const double r1Start = TimeOfScan(m_nRegionFirst[0], 1);
  const double r1End = TimeOfScan(m_nRegionLast[0], 0);
  const double r2Start = TimeOfScan(m_nRegionFirst[1], 1);
  const double r2End = TimeOfScan(m_nRegionLast[1], 0);
  // Subtraction is reported by whether a background scan exists, not by the region switches: a
  // region that is on but holds no matching scan is not reported as subtracted. The target keeps
  // the pointer to the displayed scan, so the scan must remain alive while that report uses it.
  target.SetScans(count, first, last, start, end, count, m_pBkgScan ? 1 : 0, bkgCount, m_bRegionOn[0], r1Start,
                  r1End, m_bRegionOn[1], r2Start, r2End, m_bSmoothing, m_SmoothingType, m_nSmoothingPoints,
                  m_bRefine, m_nRefineNoise, m_dRefineWindow, m_pDisplayedScan, &m_sFilterText,
                  m_bIncludeReference, m_Settings.decimals);
}

// Pools the scans of the regions that are on into one array and averages them together. The result
// is a new scan that the caller owns, or null when no region is on, there is no reference or no
// scan matched. Count receives the number of scans read over both regions and is 0 when the answer
// is null for lack of scans.
CRawScan* CmassListDisplay::GetAvgBkgScan(const CRawScan* reference, int& count, int useUser, double tolerance,
                                          ToleranceUnit unit) {
  count = 0;
  if ((!m_bRegionOn[0] && !m_bRegionOn[1]) || reference == nullptr) return nullptr;
  for (int r = 0; r < 2; ++r) {
    if (!m_bRegionOn[r]) continue;
    CspecList& list = m_BkgList[r];
    list.SetTheDataObjToPlot(m_DataObj);
    // Only scans of the reference scan's data kind remain.
    const int changed = list.SetScanRange(m_nRegionFirst[r], m_nRegionLast[r], &m_Filter, 0, 1, reference, 0);
    if (changed || m_BkgAverager.GetAverageScan() == nullptr) {
      // Region 2 joins region 1's scans when that is on.
      if (r == 0 || !m_bRegionOn[0]) m_BkgAverager.ClearScanArray();
      m_BkgAverager.AddScansToArray(&list);
    }
    count += list.GetScansRead();
  }
  if (count == 0) return nullptr;
  m_BkgAverager.AverageScans(useUser, tolerance, unit);
  const CRawScan* average = m_BkgAverager.GetAverageScan();
  // A copy is returned because the averager keeps its own average for later calls.
  return average ? new CRawScan(*average) : nullptr;
}
