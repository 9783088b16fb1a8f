/*
 * Looks up channel labels with a bounds check on the index.
 */
#include "platform/rawfile/CInstID.h"

CString CInstID::ChannelLabel(int k) const {
  if (k < 0 || k >= NumChannelLabels()) return CString();
  return m_channelLabels[static_cast<size_t>(k)];
}
