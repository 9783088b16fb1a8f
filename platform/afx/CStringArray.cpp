/*
 * Supplies the run-time class and serialization support for CStringArray, with schema number 0.
 */
#include "platform/afx/CStringArray.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)
