// CspecReport's axis names: the x-axis name and the default y-axis names per
// detector type (the absorbance names for the PDA and UV detectors), and the
// y-axis settings the registry gives a device.
#include "charts/CspecReport.h"
#include "platform/registry/QuarrionDefaults.h"

namespace {

bool Absorbance(VirtualDeviceType device) { return device == PDA_DEVICE || device == UV_DEVICE; }

// The name tables hold modes 0..1 and traces 0..7.
bool InTable(int mode, int trace) { return mode >= 0 && mode < 2 && trace >= 0 && trace < CspecReport::kTraceColors; }

}  // namespace

CString CspecReport::SetXLabelString(VirtualDeviceType device) {
  SetXAxisName(Absorbance(device) ? m_DefXUVname : m_DefXname);
  return GetXAxisName();
}

void CspecReport::SetLabelStrings(VirtualDeviceType device, int trace, int mode) {
  SetXLabelString(device);
  if (!InTable(mode, trace)) return;
  SetYAxisName(trace, Absorbance(device) ? m_DefYnameUV[mode][trace] : m_DefYnameMS[mode][trace]);
}

void CspecReport::SetDefYName(VirtualDeviceType device, CString name, int mode, int trace) {
  if (!InTable(mode, trace)) return;
  (Absorbance(device) ? m_DefYnameUV : m_DefYnameMS)[mode][trace] = name;
}

CString CspecReport::GetDefYName(VirtualDeviceType device, int mode, int trace) const {
  if (!InTable(mode, trace)) return CString();
  if (device == MS_DEVICE) return m_DefYnameMS[mode][trace];
  if (Absorbance(device)) return m_DefYnameUV[mode][trace];
  return CString();
}

void CspecReport::SetScaleAndLabelsBasedOnQuarrionConfig(VirtualDeviceType device, int trace) {
  SetLabelStrings(device, trace, 1);
  NameFromDetectorType(trace, GetQuarrionDefaultIsLabelFromDetectorForDevice(device));
  SetPercentYScale(trace, GetQuarrionDefaultScalingForDevice(device) == 0);
  // Without a configured label the name just set stays.
  CString label = GetYAxisName(trace);
  GetQuarrionDefaultUserLabelForDevice(device, label);
  SetYAxisName(trace, label);
}
