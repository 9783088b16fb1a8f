// CchroReport::Serialize: the graph page, then the report's settings as one
// 256-byte block (144 bytes of settings, zeros after them).
#include <bit>
#include <cstddef>
#include <cstring>

#include "charts/CchroReport.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

// The settings are copied to and from the archive as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr UINT kSchema = 2;
constexpr UINT kStoredBlock = 256;
constexpr UINT kNoRecord = static_cast<UINT>(-1);  // no class record was read

}  // namespace

void CchroReport::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CgraphReport));
    CgraphReport::Serialize(ar);
    BYTE block[kStoredBlock] = {};
    std::memcpy(block, &m_ChroSettings, sizeof m_ChroSettings);
    // Reserved words are written as 0, whatever a loaded block held there.
    std::memset(block + offsetof(ChroSettings, reserved4), 0, sizeof m_ChroSettings.reserved4);
    std::memset(block + offsetof(ChroSettings, reserved116), 0, sizeof m_ChroSettings.reserved116);
    ar.Write(block, kStoredBlock);
    return;
  }

  UINT schema = ar.GetObjectSchema();
  if (schema == kNoRecord) schema = kSchema;
  // A report of a later schema holds fields this code cannot place.
  if (schema > kSchema) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  if (schema >= 1)
    ar.ReadClass(RUNTIME_CLASS(CgraphReport));
  else
    ar.SetObjectSchema(0);
  CgraphReport::Serialize(ar);
  BYTE block[kStoredBlock];
  ar.Read(block, kStoredBlock);
  std::memcpy(&m_ChroSettings, block, sizeof m_ChroSettings);
  m_ChroSettings.offsetSize = LabelOffsetWithin(m_ChroSettings.offsetSize, kMaxLabelOffset);
  m_bComponentNamesAllowed = true;
}
