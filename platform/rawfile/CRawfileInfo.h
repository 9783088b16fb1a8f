// File-wide information of a raw file: whether it carries instrument methods,
// its controllers in file order, and the labels of the five user texts of its
// sequence row.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/win32/wintypes.h"

// The information record.
struct rawfileinfo {
  int32_t methodFilePresent;           // non-zero: the file carries instrument methods
  int32_t numberOfVirtualControllers;  // controllers (streams) of the file
};
static_assert(sizeof(rawfileinfo) == 8);

// One controller as the information lists it.
struct VirtualControllerInfo {
  int32_t virtualDeviceType;  // VirtualDeviceType
  int32_t controllerNumber;   // 1-based among the controllers of its type
};
static_assert(sizeof(VirtualControllerInfo) == 8);

inline constexpr int kUserTextCount = 5;

class CRawfileInfo {
public:
  CRawfileInfo() : m_info{} {}

  const rawfileinfo& RawfileInfo() const { return m_info; }
  int NumberOfVirtualControllers() const { return m_info.numberOfVirtualControllers; }
  // Controller `index` (0-based, file order); type -1 and number 0 outside.
  VirtualControllerInfo VirtualControllerData(int index) const;
  // Label of user text n (0 .. 4); empty outside.
  CString UserLabel(int n) const;

  void SetMethodFilePresent(bool present) { m_info.methodFilePresent = present ? 1 : 0; }
  void SetControllers(std::vector<VirtualControllerInfo> controllers);
  void SetUserLabel(int n, const CString& label);

private:
  rawfileinfo m_info;
  std::vector<VirtualControllerInfo> m_controllers;
  CString m_userLabels[kUserTextCount];
};
