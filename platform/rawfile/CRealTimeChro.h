// The raw-file library's real-time chromatogram record: how an acquisition
// client shows its chromatograms while the run is being acquired.  Fixed
// blocks of style, labelling, normalisation, time range and smoothing, time
// axis splits and axis parameters, and one trace definition per plot.  A
// chromatogram display takes its settings from it and writes them back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/afx/CString.h"
#include "platform/rawfile/CChroTrace.h"
#include "platform/win32/wintypes.h"

// The time range, smoothing and backdrop colour.
class CRTChroOther {
public:
  void TimeRangeStart(double minutes) { m_dTimeRangeStart = minutes; }
  void TimeRangeEnd(double minutes) { m_dTimeRangeEnd = minutes; }

  double m_dTimeRangeStart = 0.0;  // 0
  double m_dTimeRangeEnd = 0.0;    // 8
  int32_t m_bSmoothing = 0;        // 16
  int32_t m_nSmoothingType = 0;    // 20: 0 boxcar, 1 Gaussian
  int32_t m_nSmoothingPoints = 7;  // 24
  COLORREF m_BackdropColor = 0xFFFFFF;  // 28
};
static_assert(offsetof(CRTChroOther, m_bSmoothing) == 16 && offsetof(CRTChroOther, m_BackdropColor) == 28);

// One axis: its mode, offset and label.
class CAxisParm {
public:
  void Label(const CString& label) { m_sLabel = label; }
  const CString& Label() const { return m_sLabel; }

  int32_t m_nMode = 1;        // 0: the axis option of the graph page
  int32_t m_bOffset = 0;      // 4
  double m_dOffset = 0.0;     // 8
  CString m_sLabel;
};

class CRealTimeChro {
public:
  static constexpr int kTraces = 8;

  struct Style {
    int32_t overlay = 0;  // 0
    int32_t reserved4 = 0;
    double elevation = 30.0;  // 8, degrees
    double skew = 0.0;        // 16, degrees
    int32_t backdrop = 1;     // 24
    int32_t style = 0;        // 28: 0 point to point, 1 sticks
  };
  struct Labels {
    int32_t retentionTime = 1;  // 0
    int32_t scanNumber = 0;     // 4
    int32_t basePeak = 0;       // 8
    int32_t flags = 0;          // 12
    int32_t offset = 1;         // 16
    int32_t rotated = 0;        // 20
    int32_t boxed = 0;          // 24
    int32_t reserved28 = 0;
    double offsetSize = 3.5;    // 32, characters
    double threshold = 0.0;     // 40, percent
    int32_t area = 0;           // 48
    int32_t signalToNoise = 0;  // 52
    int32_t height = 0;         // 56
    int32_t retentionTimeDecimals = 2;  // 60
  };
  struct Normalization {
    double low = 0.0;           // 0
    double high = 100.0;        // 8
    int32_t normalisation = 1;  // 16: 0 subsection, 1 selected range, 2 all times
    int32_t fixScale = 0;       // 20
  };
  struct Split {
    int32_t split = 0;      // 0
    int32_t divisions = 2;  // 4
  };

  // Trace k of 0 .. 7 (any other k gives trace 0).
  CChroTrace& operator[](int k) { return m_Traces[Index(k)]; }
  const CChroTrace& operator[](int k) const { return m_Traces[Index(k)]; }

  Style m_Style;
  Labels m_Labels;
  Normalization m_Normalization;
  CRTChroOther m_Other;
  Split m_Split;
  CAxisParm m_XAxis;
  CAxisParm m_YAxis;

private:
  static int Index(int k) { return k >= 0 && k < kTraces ? k : 0; }

  CChroTrace m_Traces[kTraces];
};
static_assert(offsetof(CRealTimeChro::Style, backdrop) == 24 && offsetof(CRealTimeChro::Style, style) == 28);
static_assert(offsetof(CRealTimeChro::Labels, offsetSize) == 32 && offsetof(CRealTimeChro::Labels, area) == 48 &&
              offsetof(CRealTimeChro::Labels, retentionTimeDecimals) == 60);
static_assert(offsetof(CRealTimeChro::Normalization, normalisation) == 16);
