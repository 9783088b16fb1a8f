/*
 * Keeps a scan range tied to one detector stream of a shared raw file. Reads of the file go
 * through StreamFile(), which makes that stream current first, because another user of the file
 * may have switched it. Attaching a file, panning and loading clear m_bReportBuilt, so a table
 * made for the earlier range is not kept.
 */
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
// The block is archived as raw bytes, so its layout is the stored format: 4 + 4 + 8 bytes.
static_assert(sizeof(ScanBlock) == 16);

}  // namespace

void ScanTextDisplay::SetDataFile(CRawfile* file, const CDataObj& object) {
  m_DataObj.Copy(object);
  m_pRawfile = file;
  m_bReportBuilt = 0;
  // StreamFile() selects the stream from the object and file stored above, so both must be set
  // first.
  if (file != nullptr) ClipScanRangeToFiles(StreamFile(), m_nFirstScan, m_nLastScan);
}

void ScanTextDisplay::SetTheDataObj(const CDataObj& object) {
  m_DataObj.Copy(object);
  m_pRawfile = m_DataObj.Rawfile();
}

int ScanTextDisplay::SetTimeRange(double start, double end) {
  CRawfile* file = StreamFile();
  if (file == nullptr) return 0;
  return SetScanRange(file->FindScanPosition(start), file->FindScanPosition(end));
}

int ScanTextDisplay::PanAbove() {
  CRawfile* file = StreamFile();
  // With a run ending at scan 500, the range 491 to 499 moves to 492 to 500 and then stays there.
  if (file == nullptr || m_nLastScan >= file->GetRunHeader().lastScan) return 0;
  ++m_nFirstScan;
  ++m_nLastScan;
  m_bReportBuilt = 0;
  return 1;
}

CRawfile* ScanTextDisplay::StreamFile() const {
  if (m_pRawfile != nullptr) m_pRawfile->SetVirtualDataObject(m_DataObj.DetectorType(), 1);
  return m_pRawfile;
}

bool ScanTextDisplay::SelectStreamWithScans() const {
  CRawfile* file = StreamFile();
  return file != nullptr && file->NumScanIndexes() != 0;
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
