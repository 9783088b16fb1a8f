/*
 * Bounds-checked access to the controller list and user-text labels: reading outside the range
 * gives a neutral value, and writing a label outside it does nothing.
 */
#include "platform/rawfile/CRawfileInfo.h"

VirtualControllerInfo CRawfileInfo::VirtualControllerData(int index) const {
  if (index < 0 || index >= static_cast<int>(m_controllers.size())) return {NO_DEVICE, 0};
  return m_controllers[static_cast<size_t>(index)];
}

CString CRawfileInfo::UserLabel(int n) const {
  if (n < 0 || n >= kUserTextCount) return CString();
  return m_userLabels[n];
}

void CRawfileInfo::SetControllers(std::vector<VirtualControllerInfo> controllers) {
  m_controllers = std::move(controllers);
  // Counted from the member, since the parameter has been moved from.
  m_info.numberOfVirtualControllers = static_cast<int32_t>(m_controllers.size());
}

void CRawfileInfo::SetUserLabel(int n, const CString& label) {
  if (n >= 0 && n < kUserTextCount) m_userLabels[n] = label;
}
