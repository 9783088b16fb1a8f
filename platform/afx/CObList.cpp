/*
 * Defines the class record and factory that let archives store CObList.
 */
#include "platform/afx/CObList.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
