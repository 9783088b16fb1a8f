#include "charts/StoredSchema.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CRuntimeClass.h"

namespace {

constexpr UINT kNoRecord = static_cast<UINT>(-1);  // no class record was read

}  // namespace

UINT LoadSchemaAndBaseRecord(CArchive& ar, UINT current, const CRuntimeClass* base) {
  UINT schema = ar.GetObjectSchema();
  if (schema == kNoRecord) schema = current;
  // A record of a later schema holds fields this code cannot place.
  if (schema > current) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  if (schema >= 1)
    ar.ReadClass(base);
  else
    ar.SetObjectSchema(0);
  return schema;
}
