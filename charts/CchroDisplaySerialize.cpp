// CchroDisplay::Serialize: the report, the settings block and the eight
// traces, each with its class record (schema 4).  Older schemas: 0 and 1
// have no settings block, 0 to 2 no class records before the report and the
// traces but one of the display after the report, 2 and 3 no mass-tolerance
// fields in the block.  No raw file is stored.
#include "charts/CchroDisplay.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

namespace {

constexpr UINT kSchema = 4;
constexpr UINT kNoRecord = static_cast<UINT>(-1);  // no class record was read

}  // namespace

void CchroDisplay::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CchroReport));
    CchroReport::Serialize(ar);
    m_Block.Store(ar);
    for (auto& trace : m_Traces) {
      ar.WriteClass(RUNTIME_CLASS(CchroData));
      trace->Serialize(ar);
    }
    return;
  }

  UINT schema = ar.GetObjectSchema();
  if (schema == kNoRecord) schema = kSchema;
  if (schema > kSchema) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  // The traces' chromatograms go with the load: the report must not point
  // into them.
  ClearTraceList();
  // Parts stored without a class record are read in their current form.
  if (schema >= 3)
    ar.ReadClass(RUNTIME_CLASS(CchroReport));
  else
    ar.SetObjectSchema(kNoRecord);
  CchroReport::Serialize(ar);
  if (schema <= 2) {
    UINT unused = 0;
    ar.ReadClass(RUNTIME_CLASS(CchroDisplay), &unused);
  }
  m_Block.Load(ar, schema);
  for (auto& trace : m_Traces) {
    if (schema >= 3)
      ar.ReadClass(RUNTIME_CLASS(CchroData));
    else
      ar.SetObjectSchema(kNoRecord);
    trace->Serialize(ar);
  }
  if (ValidSlot(m_nHighLight) && Slot(m_nHighLight).IsTraceEnabled()) return;
  for (int k = 0; k < kSlots; ++k) {
    if (Slot(k).IsTraceEnabled()) {
      m_nHighLight = k;
      return;
    }
  }
}
