// The stored form shared by the text displays: after the display's own class
// record, the report's class record and the report part (ClistReport's class
// record and fields), then the display's fixed-size block.
#pragma once

#include "platform/win32/wintypes.h"

class CArchive;
class ClistReport;
struct CRuntimeClass;

namespace textstore {

// The schema the display was stored with: its own when storing; when
// loading, the archive's object schema (read before anything else consumes
// it), or the display's own when no class record was read.
UINT DisplaySchema(CArchive& ar, const CRuntimeClass* displayClass);
// Storing: writes the report's class record. Loading: reads it when the
// display's stored schema is 1 or more (it then gives the report's schema).
void SerializeReportClass(CArchive& ar, const CRuntimeClass* reportClass, UINT displaySchema);
// ClistReport's class record (read only when the report's stored schema is
// 1 or more), then ClistReport's fields.
void SerializeListReportPart(CArchive& ar, ClistReport& report);
// A stored schema of at least `schema` ((UINT)-1 counts as none).
bool SchemaAtLeast(UINT stored, UINT schema);

}  // namespace textstore
