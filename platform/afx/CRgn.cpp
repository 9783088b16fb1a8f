/*
 * Defines the run-time class record of CRgn, with CGdiObject as its base.
 */
#include "platform/afx/CRgn.h"

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
