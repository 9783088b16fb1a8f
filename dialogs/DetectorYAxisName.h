// The y-axis name the Axis pages show for a plot whose name comes from its
// detector: "Intensity" without a stream, the stream's own y label on an
// absolute scale where it has one, else the report's default name for the
// stream's device type (`defaultName(type)`).
#pragma once

#include "platform/rawfile/CVirtualData.h"

template <class DefaultName>
CString DetectorYAxisName(const CVirtualData* stream, int relative, DefaultName defaultName) {
  if (stream == nullptr) return CString(L"Intensity");
  if (!relative) {
    const CString& label = stream->GetInstID().Yaxis();
    if (!label.IsEmpty()) return label;
  }
  return defaultName(stream->DeviceType());
}
