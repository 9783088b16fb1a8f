/*
 * Defines the run-time class record of CBrush, whose methods are inline.
 */
#include "platform/afx/CBrush.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
