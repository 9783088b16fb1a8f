// The raw-file library's real-time spectrum record: how an acquisition
// client shows its spectra while the run is being acquired.  Blocks of
// style, colours, fixed scale, labelling, normalisation, splits, mass range,
// processing and the three axes, and the scan filter of the shown spectra.
// A spectrum display takes its settings from it and writes them back.
#pragma once

#include <cstdint>

#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CRealTimeChro.h"
#include "platform/win32/wintypes.h"

class CRealTimeSpec {
public:
  struct Style {
    int32_t overlay = 0;      // 0 stack, 1 overlay (3-D)
    double elevation = 30.0;  // degrees
    double skew = 0.0;        // degrees
    int32_t backdrop = 1;
    int32_t style = 0;        // 0 automatic, 1 point to point, 2 stick, 3 shade
  };
  struct Colors {
    COLORREF profile = 0x000000;
    COLORREF shade0 = 0xFFFFFF;
    COLORREF shade100 = 0x004000;
    COLORREF regular = 0x000000;
    COLORREF saturated = 0x800000;
    COLORREF reference = 0x6E3296;
    COLORREF exception = 0x1E78D2;
    COLORREF backdrop = 0xFFFFFF;
  };
  struct FixedScale {
    int32_t on = 0;
    double value = 1.0e6;  // absolute intensity
  };
  struct Labels {
    int32_t mass = 1;
    int32_t decimals = 1;
    int32_t rotated = 0;
    int32_t boxed = 0;
    int32_t offset = 1;
    double offsetSize = 2.0;  // characters
    int32_t flags = 0;
    double threshold = 0.0;   // percent
  };
  struct Normalization {
    double low = 0.0;         // percent
    double high = 100.0;
    int32_t autoRange = 0;
    int32_t normaliseTo = 1;  // 0 subsection, 1 displayed range, 2 scan
    int32_t allTheSame = 0;
  };
  struct Split {
    int32_t split = 0;
    int32_t sections = 2;
  };
  struct MassRange {
    double low = 0.0;
    double high = 1000.0;
    int32_t lowFull = 1;   // the low end follows the data
    int32_t highFull = 1;  // the high end follows the data
  };
  struct Processing {
    int32_t average = 1;
    int32_t smoothing = 0;
    int32_t smoothingType = 0;  // 0 boxcar, 1 Gaussian
    int32_t smoothingPoints = 7;
  };

  Style m_Style;
  Colors m_Colors;
  FixedScale m_FixedScale;
  Labels m_Labels;
  Normalization m_Normalization;
  Split m_Split;
  MassRange m_MassRange;
  Processing m_Processing;
  // Mode: the graph page's axis option; the offset flag and value; the name.
  CAxisParm m_XAxis;
  CAxisParm m_YAxis;
  CAxisParm m_ZAxis;
  CFilter m_ScanFilter;
};
