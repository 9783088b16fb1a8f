/*
 * Defines the run-time class record of CPen, with CGdiObject as its base.
 */
#include "platform/afx/CPen.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)
