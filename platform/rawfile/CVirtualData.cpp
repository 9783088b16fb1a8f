/*
 * Serves the scan index of one controller and loads it from the store on first use. Lookups reach
 * EnsureIndex directly or through InRun and NumScanIndexes, so callers need no load step.
 * BuildIndex fills m_index and, for devices other than MS, a parallel m_uvIndex; both are
 * addressed by scan number minus firstScan. An index found damaged is refused as a whole and then
 * reads as empty. Searches and counts with a filter test each scan through ScanPasses.
 */
#include "platform/rawfile/CVirtualData.h"

#include <algorithm>

#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/RawFileStore.h"
#include "platform/rawfile/ReaderUse.h"
#include "platform/rawfile/ScanIndexRules.h"

CVirtualData::CVirtualData(const rawdb::RawFileStore* store, int64_t id, const runheader& header,
                           CInstID inst)
    : CRunHeader(header), m_store(store), m_id(id), m_inst(std::move(inst)) {}

CVirtualData::~CVirtualData() = default;

// Default step that loads nothing and reports success, so EnsureIndex goes on to BuildIndex.
bool CVirtualData::LoadExtras(std::string&) const { return true; }

void CVirtualData::EnsureIndex() const {
  if (!m_store) return;
  const rawdb::ReaderUse use(m_store->User());
  if (m_indexLoaded) return;
  // Set before the work starts, so a failed load is not tried again on each lookup. A run whose
  // lastScan is 0 then stays empty without counting as refused.
  m_indexLoaded = true;
  if (m_header.lastScan == 0) return;
  std::vector<rawdb::IndexRow> rows;
  std::string error;
  // The order matters: extras are loaded before BuildIndex, which looks up the scan event of each
  // MS row.
  if (!m_store->ReadScanIndex(m_id, rows, error) || !LoadExtras(error) || !BuildIndex(rows, error) ||
      !m_store->CanReadSegments(error)) {
    // BuildIndex may have added rows before it met a bad one, so both lists are emptied.
    m_index.clear();
    m_uvIndex.clear();
    m_indexRefused = true;
    SetReadError(error);
  }
}

bool CVirtualData::IsIndexRefused() const {
  EnsureIndex();
  return m_indexRefused;
}

// Checks the rows as a whole first, because later lookups use scan numbers as offsets and would
// return the wrong scan if one were absent.
bool CVirtualData::BuildIndex(const std::vector<rawdb::IndexRow>& rows, std::string& error) const {
  if (std::string damage = rawdb::ScanIndexDamage(rows, m_header.firstScan, m_header.lastScan); !damage.empty()) {
    error = "damaged scan index of controller " + std::to_string(m_id) + ": " + damage;
    return false;
  }
  const bool ms = DeviceType() == MS_DEVICE;
  for (const rawdb::IndexRow& row : rows) {
    _vx_scan_index index{};
    index.scanNumber = row.scanNumber;
    index.packetType = row.packetType;
    index.startTime = row.startTime;
    index.tic = row.tic;
    index.basePeakIntensity = row.basePeakIntensity;
    index.basePeakMass = row.basePeakMass;
    index.lowMass = row.lowMass;
    index.highMass = row.highMass;
    index.numPeaks = row.numPeaks;
    index.segmentNumber = static_cast<uint16_t>(row.tuneSegment);
    index.numSegments = static_cast<uint16_t>(row.numSegments);
    index.scanEvent = ms ? row.eventIndex : -1;
    // An MS scan must resolve to an event; other devices carry -1 and skip this test.
    if (ms && !GetScanEvent(index)) {
      error = "damaged scan index of controller " + std::to_string(m_id) + ": scan " +
              std::to_string(row.scanNumber) + " refers to a missing scan event " + std::to_string(row.eventIndex);
      return false;
    }
    m_index.push_back(index);
    if (ms) continue;
    _vx_uv_scan_index uv{};
    uv.scanNumber = row.scanNumber;
    uv.packetType = row.packetType;
    uv.startTime = row.startTime;
    uv.total = row.tic;
    uv.lowWavelength = row.lowMass;
    uv.highWavelength = row.highMass;
    uv.basePeakIntensity = row.basePeakIntensity;
    uv.basePeakWavelength = row.basePeakMass;
    uv.numPoints = row.numPeaks;
    uv.numChannels = row.numChannels;
    m_uvIndex.push_back(uv);
  }
  return true;
}

// With firstScan 5 and three index rows, scans 5 to 7 are in the run.
bool CVirtualData::InRun(int scan) const {
  EnsureIndex();
  return !m_index.empty() && scan >= m_header.firstScan &&
         scan < m_header.firstScan + static_cast<int>(m_index.size());
}

int CVirtualData::NumScanIndexes() const {
  EnsureIndex();
  return static_cast<int>(m_index.size());
}

const _vx_scan_index* CVirtualData::GetScanIndex(int scan) const {
  return InRun(scan) ? &m_index[static_cast<size_t>(scan - m_header.firstScan)] : nullptr;
}

const _vx_uv_scan_index* CVirtualData::GetUVScanIndex(int scan) const {
  // m_uvIndex stays empty for MS devices, so they get null even for a scan in the run.
  if (!InRun(scan) || m_uvIndex.empty()) return nullptr;
  return &m_uvIndex[static_cast<size_t>(scan - m_header.firstScan)];
}

const CScanEvent* CVirtualData::GetScanEvent(const _vx_scan_index&) const { return nullptr; }

int CVirtualData::GetScanEvent(CScanEvent& event, const _vx_scan_index& index) const {
  const CScanEvent* found = GetScanEvent(index);
  if (!found) return 0;
  event = *found;
  return 1;
}

double CVirtualData::StartTime(int scan) const {
  const _vx_scan_index* index = GetScanIndex(scan);
  return index ? index->startTime : 0.0;
}

// Returns a scan number, not a position, or -1 for an empty index. Times outside the run give the
// first or last scan. Start times must be in ascending order for the binary search.
int CVirtualData::FindScanPosition(double time) const {
  EnsureIndex();
  if (m_index.empty()) return -1;
  auto it = std::lower_bound(m_index.begin(), m_index.end(), time,
                             [](const _vx_scan_index& s, double t) { return s.startTime < t; });
  if (it == m_index.begin()) return m_index.front().scanNumber;
  if (it == m_index.end()) return m_index.back().scanNumber;
  const _vx_scan_index& before = *(it - 1);
  // The nearer scan wins and a tie goes to the earlier one: between 1.0 and 2.0, time 1.5 gives
  // the scan at 1.0.
  return it->startTime - time < time - before.startTime ? it->scanNumber : before.scanNumber;
}

bool CVirtualData::ScanPasses(int scan, const CFilter* filter) const {
  const _vx_scan_index* index = GetScanIndex(scan);
  if (!index) return false;
  if (!filter || filter->AllScansPass()) return true;
  const CScanEvent* event = GetScanEvent(*index);
  // A scan without an event has nothing to test the filter against, so it passes.
  if (!event) return true;
  const CRawScan tester(this);
  return tester.TestScan(*filter, *index, nullptr, *event) != 0;
}

int CVirtualData::GetNextScanIndex(int scan, const CFilter* filter) const {
  if (NumScanIndexes() == 0 || scan >= m_header.lastScan) return -1;
  // The search may start outside the run: with firstScan 1, scan -3 begins at 1. GetPrevScanIndex
  // clips at lastScan in the same way.
  for (int s = std::max(scan + 1, m_header.firstScan); s <= m_header.lastScan; ++s)
    if (ScanPasses(s, filter)) return s;
  return -1;
}

int CVirtualData::GetPrevScanIndex(int scan, const CFilter* filter) const {
  if (NumScanIndexes() == 0 || scan <= m_header.firstScan) return -1;
  for (int s = std::min(scan - 1, m_header.lastScan); s >= m_header.firstScan; --s)
    if (ScanPasses(s, filter)) return s;
  return -1;
}

// Both ends are inclusive and clipped to the run: for scans 1 to 10, the range -5 to 3 tests three
// scans. A reversed range counts 0.
int CVirtualData::CountScans(const CFilter* filter, int first, int last) const {
  if (NumScanIndexes() == 0) return 0;
  int count = 0;
  for (int s = std::max(first, m_header.firstScan); s <= std::min(last, m_header.lastScan); ++s)
    if (ScanPasses(s, filter)) ++count;
  return count;
}
