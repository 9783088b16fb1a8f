/*
 * Defines the run-time class record of CPtrArray, with CObject as its base.
 */
#include "platform/afx/CPtrArray.h"

IMPLEMENT_DYNAMIC(CPtrArray, CObject)
