// CionmapDisplay::Serialize: the map report, the product window and the
// filter text.  The raw file, the filter object, the limits and the tables
// are not stored.
#include "charts/CionmapDisplay.h"

#include <cmath>

#include "charts/StoredSchema.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/StoredValues.h"
#include "platform/rawfile/CRawfile.h"

namespace {

constexpr UINT kSchema = 1;

}  // namespace

void CionmapDisplay::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CchroMapReport));
    CchroMapReport::Serialize(ar);
    ar << m_dProductLow << m_dProductHigh << m_sFilterText;
    return;
  }

  LoadSchemaAndBaseRecord(ar, kSchema, RUNTIME_CLASS(CchroMapReport));
  CchroMapReport::Serialize(ar);
  ar >> m_dProductLow >> m_dProductHigh >> m_sFilterText;
  // The rows are numbered from the product window: ends that are not finite
  // numbers mean the record is damaged, as for the map's mass range.
  if (!std::isfinite(m_dProductLow) || !std::isfinite(m_dProductHigh)) AfxThrowDamagedRecord(ar);
  Clear();
  CRawfile* file = Rawfile();
  m_DataObj.DetectorType(file && file->IsThereMSData() ? MS_DEVICE : NO_DEVICE);
  StrToFilter(m_sFilterText, &m_Filter);
}
