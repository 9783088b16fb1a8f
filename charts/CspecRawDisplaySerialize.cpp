// CspecRawDisplay's stored forms: the display's own record (schema 1: the
// spectrum display part, then the eight traces, each with its class record)
// and the host's shorter layout without traces.  No raw file is stored.
#include "charts/CspecRawDisplay.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

namespace {

constexpr UINT kSchema = 1;
constexpr UINT kNoRecord = static_cast<UINT>(-1);  // no class record was read

// The display's schema as loaded (-1 counts as 0); a newer one is refused.
UINT LoadedSchema(CArchive& ar) {
  UINT schema = ar.GetObjectSchema();
  if (schema == kNoRecord) schema = 0;
  if (schema > kSchema) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  return schema;
}

// A part's class record: always when storing, from schema 1 when loading.
void PartRecord(CArchive& ar, UINT schema, const CRuntimeClass* part) {
  if (ar.IsStoring())
    ar.WriteClass(part);
  else if (schema >= 1)
    ar.ReadClass(part);
  else
    ar.SetObjectSchema(kNoRecord);
}

}  // namespace

void CspecRawDisplay::Serialize(CArchive& ar) {
  const UINT schema = ar.IsStoring() ? kSchema : LoadedSchema(ar);
  // The traces' spectra go with a load: the report must not point into them.
  if (!ar.IsStoring()) ForgetScans();
  PartRecord(ar, schema, RUNTIME_CLASS(CspecDisplay));
  SerializeSpecDisplayPart(ar);
  for (auto& trace : m_Traces) {
    PartRecord(ar, schema, RUNTIME_CLASS(CSpecData));
    trace->Serialize(ar);
  }
  if (!IsTraceEnabled(m_nHighlight)) {
    for (int i = 0; i < kTraces; ++i)
      if (m_Traces[i]->IsTraceEnabled()) {
        m_nHighlight = i;
        break;
      }
  }
}

void CspecRawDisplay::SerializeTessera(CArchive& ar) {
  const UINT schema = ar.IsStoring() ? kSchema : LoadedSchema(ar);
  PartRecord(ar, schema, RUNTIME_CLASS(CspecDisplay));
  SerializeSpecDisplayPart(ar);
  if (!m_Processed.GetProcessingFunctionClassPointer(0)) return;
  PartRecord(ar, schema, RUNTIME_CLASS(CspecProcessed));
  m_Processed.Serialize(ar);
}
