/*
 * Defines the class record and factory that let archives store CObArray.
 */
#include "platform/afx/CObArray.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
