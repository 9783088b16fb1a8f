/*
 * Supplies the defaults of a grid client: no copy, no link change.
 */
#include "engine/CgridClient.h"

IMPLEMENT_SERIAL(CgridClient, CdrawnRect, 0)

CgridClient* CgridClient::Copy(int /*withData*/) const { return nullptr; }

int CgridClient::UpdateLink(const void* /*link*/, int /*visible*/) { return 0; }
