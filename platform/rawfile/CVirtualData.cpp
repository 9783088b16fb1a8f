#include "platform/rawfile/CVirtualData.h"

#include <algorithm>
#include <cmath>

#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/RawFileStore.h"
#include "platform/rawfile/ReaderUse.h"

namespace {

// What is wrong with an index row's values (null when nothing).
const char* IndexRowDamage(const rawdb::IndexRow& row) {
  switch (row.packetType & 0xFFFF) {
    case PACKET_CENTROID:
    case PACKET_PROFILE:
    case PACKET_CHANNELS:
    case PACKET_FT_PROFILE: break;
    default: return "packet type";
  }
  if (row.numSegments < 0 || row.numSegments > UINT16_MAX) return "segment count";
  if (row.tuneSegment < 0 || row.tuneSegment > UINT16_MAX) return "tune segment";
  if (row.numPeaks < 0 || row.numChannels < 0) return "peak count";
  if (!std::isfinite(row.tic) || !std::isfinite(row.basePeakIntensity) || !std::isfinite(row.basePeakMass) ||
      !std::isfinite(row.lowMass) || !std::isfinite(row.highMass))
    return "value not finite";
  return nullptr;
}

}  // namespace

CVirtualData::CVirtualData(const rawdb::RawFileStore* store, int64_t id, const runheader& header,
                           CInstID inst)
    : CRunHeader(header), m_store(store), m_id(id), m_inst(std::move(inst)) {}

CVirtualData::~CVirtualData() = default;

bool CVirtualData::LoadExtras(std::string&) const { return true; }

void CVirtualData::EnsureIndex() const {
  if (!m_store) return;
  const rawdb::ReaderUse use(m_store->User());
  if (m_indexLoaded) return;
  m_indexLoaded = true;
  if (m_header.lastScan == 0) return;
  std::vector<rawdb::IndexRow> rows;
  std::string error;
  if (!m_store->ReadScanIndex(m_id, rows, error) || !LoadExtras(error) ||
      !BuildIndex(rows, error)) {
    m_index.clear();
    m_uvIndex.clear();
    SetReadError(error);
  }
}

bool CVirtualData::BuildIndex(const std::vector<rawdb::IndexRow>& rows, std::string& error) const {
  const size_t expected = static_cast<size_t>(m_header.lastScan - m_header.firstScan + 1);
  if (rows.size() != expected) {
    error = "scan index does not match the run header";
    return false;
  }
  const bool ms = DeviceType() == MS_DEVICE;
  double previous = -INFINITY;
  for (size_t i = 0; i < rows.size(); ++i) {
    const rawdb::IndexRow& row = rows[i];
    if (row.scanNumber != m_header.firstScan + static_cast<int>(i) || !std::isfinite(row.startTime) ||
        row.startTime < previous) {
      error = "damaged scan index";
      return false;
    }
    if (const char* damage = IndexRowDamage(row)) {
      error = "damaged scan index: scan " + std::to_string(row.scanNumber) + ": " + damage;
      return false;
    }
    previous = row.startTime;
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
    if (ms && !GetScanEvent(index)) {
      error = "scan refers to a missing scan event";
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

int CVirtualData::FindScanPosition(double time) const {
  EnsureIndex();
  if (m_index.empty()) return -1;
  auto it = std::lower_bound(m_index.begin(), m_index.end(), time,
                             [](const _vx_scan_index& s, double t) { return s.startTime < t; });
  if (it == m_index.begin()) return m_index.front().scanNumber;
  if (it == m_index.end()) return m_index.back().scanNumber;
  const _vx_scan_index& before = *(it - 1);
  return it->startTime - time < time - before.startTime ? it->scanNumber : before.scanNumber;
}

bool CVirtualData::ScanPasses(int scan, const CFilter* filter) const {
  const _vx_scan_index* index = GetScanIndex(scan);
  if (!index) return false;
  if (!filter || filter->AllScansPass()) return true;
  const CScanEvent* event = GetScanEvent(*index);
  if (!event) return true;
  const CRawScan tester(this);
  return tester.TestScan(*filter, *index, nullptr, *event) != 0;
}

int CVirtualData::GetNextScanIndex(int scan, const CFilter* filter) const {
  if (NumScanIndexes() == 0 || scan >= m_header.lastScan) return -1;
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

int CVirtualData::CountScans(const CFilter* filter, int first, int last) const {
  if (NumScanIndexes() == 0) return 0;
  int count = 0;
  for (int s = std::max(first, m_header.firstScan); s <= std::min(last, m_header.lastScan); ++s)
    if (ScanPasses(s, filter)) ++count;
  return count;
}
