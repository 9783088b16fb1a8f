#include "engine/DrawnRectRecord.h"

#include "engine/CdrawnRect.h"
#include "platform/afx/CArchive.h"

void SerializeDrawnRectRecord(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CdrawnRect));
    return;
  }
  const UINT schema = ar.GetObjectSchema();
  // The unknown schema, -1, is the largest UINT and would pass the < 1 test, so it is compared
  // separately.
  if (schema == static_cast<UINT>(-1) || schema < 1) return;
  UINT baseSchema = 0;
  ar.ReadClass(RUNTIME_CLASS(CdrawnRect), &baseSchema);
}
