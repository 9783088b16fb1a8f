// The start of loading a display or report stored after its base: the
// record's schema (the current one when no class record was read), a later
// schema refused, and the base's class record read when the record has one.
#pragma once

#include "platform/win32/wintypes.h"

class CArchive;
struct CRuntimeClass;

// Returns the schema.  Records of schema 0 hold no base class record: the
// base then loads as schema 0 too.  A schema above `current` raises
// CArchiveException::badSchema.
UINT LoadSchemaAndBaseRecord(CArchive& ar, UINT current, const CRuntimeClass* base);
