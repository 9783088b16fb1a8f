/*
 * Defines the run-time class record of CPtrList, with CObject as its base.
 */
#include "platform/afx/CPtrList.h"

IMPLEMENT_DYNAMIC(CPtrList, CObject)
