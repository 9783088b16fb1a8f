// CionmapDisplay::Serialize: the map report, the product window and the
// filter text.  The raw file, the filter object, the limits and the tables
// are not stored.
#include "charts/CionmapDisplay.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/rawfile/CRawfile.h"

namespace {

constexpr UINT kSchema = 1;
constexpr UINT kNoRecord = static_cast<UINT>(-1);  // no class record was read

}  // namespace

void CionmapDisplay::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CchroMapReport));
    CchroMapReport::Serialize(ar);
    ar << m_dProductLow << m_dProductHigh << m_sFilterText;
    return;
  }

  UINT schema = ar.GetObjectSchema();
  if (schema == kNoRecord) schema = kSchema;
  // A display of a later schema holds fields this code cannot place.
  if (schema > kSchema) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  if (schema >= 1)
    ar.ReadClass(RUNTIME_CLASS(CchroMapReport));
  else
    ar.SetObjectSchema(0);
  CchroMapReport::Serialize(ar);
  ar >> m_dProductLow >> m_dProductHigh >> m_sFilterText;
  Clear();
  CRawfile* file = Rawfile();
  m_DataObj.DetectorType(file && file->IsThereMSData() ? MS_DEVICE : NO_DEVICE);
  StrToFilter(m_sFilterText, &m_Filter);
}
