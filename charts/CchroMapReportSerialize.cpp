// CchroMapReport::Serialize: the graph page, then the map settings as one
// 128-byte block.  The title, the rows, the step and the map are not stored.
#include <bit>
#include <cstring>

#include "charts/CchroMapReport.h"
#include "charts/StoredSchema.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/StoredValues.h"

// The settings are copied to and from the archive as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr UINT kSchema = 1;
constexpr double kOldFactor = 3.0;  // the factor of records that stored none

}  // namespace

void CchroMapReport::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CgraphReport));
    CgraphReport::Serialize(ar);
    MapSettings block = m_MapSettings;
    std::memset(block.reserved75, 0, sizeof block.reserved75);
    std::memset(block.reserved88, 0, sizeof block.reserved88);
    ar.Write(&block, sizeof block);
    return;
  }

  const UINT schema = LoadSchemaAndBaseRecord(ar, kSchema, RUNTIME_CLASS(CgraphReport));
  CgraphReport::Serialize(ar);
  MapSettings block;
  ar.Read(&block, sizeof block);
  block.grayScale = block.grayScale ? 1 : 0;
  block.gridLines = block.gridLines ? 1 : 0;
  block.logScale = block.logScale ? 1 : 0;
  // Records of schema 0 numbered the 3-D styles two lower.  The styles,
  // layouts and normalisations are checked against their sets before use.
  const int32_t styleShift = schema == 0 ? 2 : 0;
  block.style3d = CheckStoredRange(ar, block.style3d, PlainLines - styleShift, ShadedFramed - styleShift) + styleShift;
  CheckStoredRange(ar, block.layout, static_cast<int32_t>(Stack), static_cast<int32_t>(Density));
  CheckStoredRange(ar, block.normalisation, static_cast<int32_t>(NormSubsection), static_cast<int32_t>(NormAllTimes));
  if (block.factor == 0.0) {
    block.logScale = 1;
    block.factor = kOldFactor;
  }
  m_MapSettings = block;
}
