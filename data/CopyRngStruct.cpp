/*
 * Replaces the destination's contents; the self-check is needed because RemoveAll would empty the
 * source as well.
 */
#include "data/CopyRngStruct.h"

void CopyRngStruct(const VX_RngStruct<double>& source, VX_RngStruct<double>& destination) {
  if (&source == &destination) return;
  destination.m_Limits = source.m_Limits;
  destination.m_Ranges.RemoveAll();
  for (INT_PTR i = 0; i < source.m_Ranges.GetSize(); ++i) destination.m_Ranges.Add(source.m_Ranges[i]);
}
