/*
 * Construction and destruction rely on the header's member initialisers alone.
 */
#include "dialogs/CChroTraceInfo.h"

CChroTraceInfo::CChroTraceInfo() = default;

CChroTraceInfo::~CChroTraceInfo() = default;
