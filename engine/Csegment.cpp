/*
 * Lets the parent's display mode decide whether the window or the segment's own records bound x.
 */
#include "engine/Csegment.h"

#include "engine/CspecTrace.h"

double Csegment::GetMinXData() { return DoSegmentedDisplay() ? m_dXFrom : CpeaksTrace::GetMinXData(); }

double Csegment::GetMaxXData() { return DoSegmentedDisplay() ? m_dXTo : CpeaksTrace::GetMaxXData(); }

int Csegment::DoSegmentedDisplay() { return m_pParent ? m_pParent->DoSegmentedDisplay() : 0; }
