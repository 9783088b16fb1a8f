// CrawDisplaySet::Serialize: every display in its fixed order, each after
// its class record, then the current kind and the link flag (schema 1).
// The processed display's spectrum-display part comes first, and only in
// the browser's layout files.  Schema 0, from before the ion map, has no
// class records and no ion map.  No raw file and nothing of the base
// classes is stored: the host attaches its files again after loading.
#include "lists/CrawDisplaySet.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/rawfile/TraceTypes.h"

namespace {

constexpr UINT kNoRecord = static_cast<UINT>(-1);
// The layout of the processed display's spectrum-display fields as stored.
constexpr UINT kSpectrumDisplaySchema = 4;

// Reads a class record that must name exactly `expected`.
void ExpectClass(CArchive& ar, CRuntimeClass* expected) {
  if (ar.ReadClass(expected) != expected)
    AfxThrowArchiveException(CArchiveException::badClass, ar.GetArchiveName());
}

}  // namespace

void CrawDisplaySet::Serialize(CArchive& ar) {
  const bool layoutFile = IsTesRoamerLayoutFile(ar.GetArchiveName()) != 0;
  // The displays after the processed one, in their stored order.
  CObject* const displays[] = {&m_SpecDisplay,      &m_ChroDisplay,      &m_MapDisplay,        &m_IonmapDisplay,
                               &m_MassListDisplay,  &m_ScanHeaderDisplay, &m_TuneMethodDisplay, &m_StatusLogDisplay,
                               &m_ScanTypeDisplay,  &m_RunHeaderDisplay, &m_ExpMethodDisplay,  &m_ErrorLogDisplay};
  if (ar.IsStoring()) {
    if (layoutFile) {
      ar.WriteClass(RUNTIME_CLASS(CspecProcDisplay));
      m_ProcDisplay.SerializeSpecDisplayPart(ar);
    }
    for (CObject* display : displays) {
      ar.WriteClass(display->GetRuntimeClass());
      display->Serialize(ar);
    }
    ar << static_cast<BYTE>(m_Report);
    ar << static_cast<LONG>(m_bAddTraceWhenLinked);
    return;
  }

  UINT schema = ar.GetObjectSchema();
  if (schema == kNoRecord) schema = kSchema;
  if (schema > kSchema) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  if (layoutFile) {
    if (schema >= 1) {
      ExpectClass(ar, RUNTIME_CLASS(CspecProcDisplay));
      ar.SetObjectSchema(kSpectrumDisplaySchema);
    } else {
      ar.SetObjectSchema(0);
    }
    m_ProcDisplay.SerializeSpecDisplayPart(ar);
  }
  for (CObject* display : displays) {
    if (schema >= 1) {
      ExpectClass(ar, display->GetRuntimeClass());
    } else {
      if (display == &m_IonmapDisplay) continue;
      ar.SetObjectSchema(0);
    }
    display->Serialize(ar);
  }
  BYTE kind = 0;
  LONG addTrace = 0;
  ar >> kind >> addTrace;
  if (kind >= kKinds) AfxThrowArchiveException(CArchiveException::genericException, ar.GetArchiveName());
  m_bAddTraceWhenLinked = addTrace;
  m_pCurrentDisplay = nullptr;  // the stored kind, without carry-over
  SetReport(static_cast<Report>(kind));
}
