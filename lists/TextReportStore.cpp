/*
 * Reads and writes the class records and report fields that precede a display's own block, using
 * the stored schemas to decide on loading whether a class record is there to be read.
 */
#include "lists/TextReportStore.h"

#include "engine/ClistReport.h"
#include "platform/afx/CArchive.h"

namespace textstore {

namespace {

constexpr UINT kNoSchema = static_cast<UINT>(-1);

}  // namespace

// kNoSchema is the largest UINT, so the comparison alone would accept it for any schema.
bool SchemaAtLeast(UINT stored, UINT schema) { return stored != kNoSchema && stored >= schema; }

UINT DisplaySchema(CArchive& ar, const CRuntimeClass* displayClass) {
  if (ar.IsStoring()) return displayClass->GetStoredSchema();
  // No class record read by the caller: the form this code writes.
  const UINT stored = ar.GetObjectSchema();
  return stored == kNoSchema ? displayClass->GetStoredSchema() : stored;
}

void SerializeReportClass(CArchive& ar, const CRuntimeClass* reportClass, UINT displaySchema) {
  if (ar.IsStoring()) {
    ar.WriteClass(reportClass);
    return;
  }
  if (SchemaAtLeast(displaySchema, 1)) ar.ReadClass(reportClass);
}

void SerializeListReportPart(CArchive& ar, ClistReport& report) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(ClistReport));
  } else if (SchemaAtLeast(ar.GetObjectSchema(), 1)) {
    ar.ReadClass(RUNTIME_CLASS(ClistReport));
  }
  // The qualified call runs ClistReport's own Serialize even when the report is of a derived
  // class.
  report.ClistReport::Serialize(ar);
}

}  // namespace textstore
