#include "lists/ScanTextDisplay.h"

#include <cstring>

#include "platform/afx/CArchive.h"
#include "platform/rawfile/CRawfile.h"

namespace {

// The stored block of the scan header and scan types displays.
struct ScanBlock {
  int32_t firstScan;
  int32_t lastScan;
  BYTE reserved[8];  // written as they stand, ignored on reading
};
static_assert(sizeof(ScanBlock) == 16);

}  // namespace

void ScanTextDisplay::SetDataFile(CRawfile* file, const CDataObj& object) {
  m_DataObj.Copy(object);
  m_pRawfile = file;
  m_bReportBuilt = 0;
  if (file != nullptr) ClipScanRangeToFiles(file, m_nFirstScan, m_nLastScan);
}

void ScanTextDisplay::SetTheDataObj(const CDataObj& object) {
  m_DataObj.Copy(object);
  m_pRawfile = m_DataObj.Rawfile();
}

int ScanTextDisplay::SetTimeRange(double start, double end) {
  if (m_pRawfile == nullptr) return 0;
  return SetScanRange(m_pRawfile->FindScanPosition(start), m_pRawfile->FindScanPosition(end));
}

int ScanTextDisplay::PanAbove() {
  if (m_pRawfile == nullptr || m_nLastScan >= m_pRawfile->GetRunHeader().lastScan) return 0;
  ++m_nFirstScan;
  ++m_nLastScan;
  m_bReportBuilt = 0;
  return 1;
}

bool ScanTextDisplay::SelectStreamWithScans() const {
  if (m_pRawfile == nullptr) return false;
  m_pRawfile->SetVirtualDataObject(m_DataObj.DetectorType(), 1);
  return m_pRawfile->NumScanIndexes() != 0;
}

void ScanTextDisplay::CopyScanRange(const ScanTextDisplay& source) {
  m_nFirstScan = source.m_nFirstScan;
  m_nLastScan = source.m_nLastScan;
  std::memcpy(m_Reserved, source.m_Reserved, sizeof m_Reserved);
}

void ScanTextDisplay::SerializeScanBlock(CArchive& ar) {
  ScanBlock block{};
  if (ar.IsStoring()) {
    block.firstScan = m_nFirstScan;
    block.lastScan = m_nLastScan;
    std::memcpy(block.reserved, m_Reserved, sizeof block.reserved);
    ar.Write(&block, sizeof block);
    return;
  }
  ar.Read(&block, sizeof block);
  m_nFirstScan = block.firstScan;
  m_nLastScan = block.lastScan;
  std::memcpy(m_Reserved, block.reserved, sizeof m_Reserved);
  m_bReportBuilt = 0;
}
