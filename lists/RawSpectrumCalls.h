// The raw spectrum display's own commands that the display set calls.  Each
// call goes to the display's operation of that name when the display has
// one; a display without it is left as it is (and answers 0, its one
// detector kind, its one file or its averaging switch).
#pragma once

#include "charts/CspecRawDisplay.h"

namespace RawSpectrumCalls {

template <class D>
void SetDetector(D& d, VirtualDeviceType type) {
  if constexpr (requires { d.SetDetector(type); }) d.SetDetector(type);
}

template <class D>
void SetDataValid(D& d, int valid) {
  if constexpr (requires { d.SetDataValid(valid); }) d.SetDataValid(valid);
}

template <class D>
VirtualDeviceType DetectorType(D& d, int shown) {
  if constexpr (requires { d.DetectorType(shown); })
    return d.DetectorType(shown);
  else
    return d.DetectorType();
}

template <class D>
CRawfile* GetDataFile(D& d, int shown) {
  if constexpr (requires { d.GetDataFile(shown); })
    return d.GetDataFile(shown);
  else
    return d.GetDataFile();
}

template <class D>
int IsAveraged(D& d) {
  if constexpr (requires { d.IsAveraged(nullptr); })
    return d.IsAveraged(nullptr);
  else
    return d.GetAverage();
}

template <class D>
int InsertTrace(D& d) {
  if constexpr (requires { d.InsertTrace(); })
    return d.InsertTrace();
  else
    return 0;
}

template <class D>
void SwitchToANewRawfile(D& d, const CDataObj& object, int trace) {
  if constexpr (requires { d.SwitchToANewRawfile(object, trace); })
    d.SwitchToANewRawfile(object, trace);
  else
    d.SetTheDataObjToPlot(CDataObj(object.Rawfile()), trace, 1);
}

template <class D>
void CopyData(D& d, const D& source) {
  if constexpr (requires { d.CopyData(source); }) d.CopyData(source);
}

template <class D>
int SetDelay(D& d, double delay) {
  if constexpr (requires { d.SetDelay(delay); })
    return d.SetDelay(delay);
  else
    return 0;
}

// Background region 1 or 2: whether it is used, and its time range.
template <class D>
void SetBkgRgnUsage(D& d, int region, int used) {
  if constexpr (requires {
                  d.SetBkgRgn1Usage(used);
                  d.SetBkgRgn2Usage(used);
                }) {
    if (region == 1)
      d.SetBkgRgn1Usage(used);
    else
      d.SetBkgRgn2Usage(used);
  }
}

template <class D>
void SetBkgRgnTimeRange(D& d, int region, double start, double end) {
  if constexpr (requires {
                  d.SetBkgRgn1TimeRange(start, end);
                  d.SetBkgRgn2TimeRange(start, end);
                }) {
    if (region == 1)
      d.SetBkgRgn1TimeRange(start, end);
    else
      d.SetBkgRgn2TimeRange(start, end);
  }
}

template <class D>
void ForceAllDetectorsAlike(D& d, VirtualDeviceType type) {
  if constexpr (requires { d.ForceAllDetectorsAlike(type); }) d.ForceAllDetectorsAlike(type);
}

}  // namespace RawSpectrumCalls
