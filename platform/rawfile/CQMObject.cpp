/*
 * Default saving hooks that ignore their argument and always report success.
 */
#include "platform/rawfile/CQMObject.h"

int CQMObject::OnSave(IStream*) { return 1; }

int CQMObject::OnSave(void*) { return 1; }
