// CspecProcDisplay::Serialize: the processing time, the second time and the
// mass limits, then the processed store with its class record (schema 1).
// The spectrum-display part is stored by the display's owner.
#include "charts/CspecProcDisplay.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

namespace {

constexpr UINT kSchema = 1;
constexpr UINT kNoRecord = static_cast<UINT>(-1);  // no class record was read

}  // namespace

void CspecProcDisplay::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_dProcessingTime << m_dSecondTime << m_dMassLimitLow << m_dMassLimitHigh;
    ar.WriteClass(RUNTIME_CLASS(CspecProcessed));
    m_Processed.Serialize(ar);
    return;
  }
  UINT schema = ar.GetObjectSchema();
  // Called without a class record, the display reads what a store writes.
  if (schema == kNoRecord) schema = kSchema;
  if (schema > kSchema) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  ar >> m_dProcessingTime >> m_dSecondTime >> m_dMassLimitLow >> m_dMassLimitHigh;
  if (schema >= 1)
    ar.ReadClass(RUNTIME_CLASS(CspecProcessed));
  else
    ar.SetObjectSchema(0);
  m_Processed.Serialize(ar);
}
