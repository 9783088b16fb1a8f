// CionmapDisplay::Serialize: the map report, the product window and the
// filter text.  The raw file, the filter object, the limits and the tables
// are not stored.
#include "charts/CionmapDisplay.h"
#include "charts/StoredSchema.h"
#include "platform/afx/CArchive.h"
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
  Clear();
  CRawfile* file = Rawfile();
  m_DataObj.DetectorType(file && file->IsThereMSData() ? MS_DEVICE : NO_DEVICE);
  StrToFilter(m_sFilterText, &m_Filter);
}
