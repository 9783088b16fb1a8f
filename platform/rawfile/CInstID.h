// Identification of the instrument behind one controller: its names and
// versions, the y-axis label of its data and the labels of its channels.
#pragma once

#include <vector>

#include "platform/afx/CString.h"

class CInstID {
public:
  const CString& InstName() const { return m_name; }
  const CString& Model() const { return m_model; }
  const CString& SerialNumber() const { return m_serialNumber; }
  const CString& SoftwareVersion() const { return m_softwareVersion; }
  const CString& HardwareVersion() const { return m_hardwareVersion; }
  // Y-axis label of the detector's data ("Intensity", "mAU", ...); may be empty.
  const CString& Yaxis() const { return m_yAxis; }
  int NumChannelLabels() const { return static_cast<int>(m_channelLabels.size()); }
  // Label of channel k (0-based); empty outside 0 .. NumChannelLabels() - 1.
  CString ChannelLabel(int k) const;

  void SetInstName(const CString& text) { m_name = text; }
  void SetModel(const CString& text) { m_model = text; }
  void SetSerialNumber(const CString& text) { m_serialNumber = text; }
  void SetSoftwareVersion(const CString& text) { m_softwareVersion = text; }
  void SetHardwareVersion(const CString& text) { m_hardwareVersion = text; }
  void SetYaxis(const CString& text) { m_yAxis = text; }
  void SetChannelLabels(std::vector<CString> labels) { m_channelLabels = std::move(labels); }
  const std::vector<CString>& ChannelLabels() const { return m_channelLabels; }

private:
  CString m_name;
  CString m_model;
  CString m_serialNumber;
  CString m_softwareVersion;
  CString m_hardwareVersion;
  CString m_yAxis;
  std::vector<CString> m_channelLabels;
};
