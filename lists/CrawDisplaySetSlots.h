// The display-interface operations that a display set passes on, unchanged,
// to its current display: one list, from which the set declares and defines
// its forwarders.  Each entry: result, name, parameters, arguments.
//
// Not in the list, in slot order:
//   0  Draw                   the set sizes the current report to the cell first
//   1  destructor
//   2  GetTraceDescription    the set answers 0
//   35 OptionsRanges          hands the set's processing filters on first
//   42 HitTestMarker          the set answers 0 (the host uses the set's
//   43 HitTestDetectedMarker  forms that find the cursor region themselves)
//   59 .. 62 the processing-filter flag and list: the set's own
#pragma once

// Each entry becomes a member whose body tests m_pCurrentDisplay and passes the call on;
// RangeFull, for one, returns 0 without a display. Parameters and arguments keep their own
// parentheses so that their commas do not split the macro argument, and both must list the same
// names in the same order. Swapped doubles such as low and high would still compile. A result type
// may hold no bare comma and, unless void, must be constructible from empty braces. Every line but
// the last ends in a backslash, so a line comment inside the list would swallow the entries after
// it.
#define KSTRL_DISPLAY_SET_FORWARDED(X)                                                                      \
  X(int, IsAnnotation, (), ())                                                                              \
  X(int, IsExpandY, (Axis axis), (axis))                                                                    \
  X(int, IsExpandX, (Axis axis), (axis))                                                                    \
  X(int, IsPanDrag, (), ())                                                                                 \
  X(int, IsPanScan, (), ())                                                                                 \
  X(int, IsAmplify, (), ())                                                                                 \
  X(int, IsSubtractReg, (), ())                                                                             \
  X(int, IsAutoFilter, (), ())                                                                              \
  X(int, IsOther, (), ())                                                                                   \
  X(int, IsRange, (), ())                                                                                   \
  X(Ctrace::NormalMode, GetNormMode, (), ())                                                                \
  X(int, IsPercent0To100, (), ())                                                                           \
  X(int, PanHigher, (), ())                                                                                 \
  X(int, PanLower, (), ())                                                                                  \
  X(int, PanAbove, (), ())                                                                                  \
  X(int, PanBelow, (), ())                                                                                  \
  X(int, RangeFull, (), ())                                                                                 \
  X(int, RangeExpand, (), ())                                                                               \
  X(int, RangeZoom, (), ())                                                                                 \
  X(int, ExpandVertical, (), ())                                                                            \
  X(int, ContractVertical, (), ())                                                                          \
  X(int, ResetVertical, (), ())                                                                             \
  X(int, SetMassRange, (double low, double high), (low, high))                                              \
  X(int, SetTimeRange, (double start, double end), (start, end))                                            \
  X(int, SetScanRange, (int first, int last), (first, last))                                                \
  X(int, SetIntensityRange, (double low, double high), (low, high))                                         \
  X(void, GetMassRange, (double* low, double* high), (low, high))                                           \
  X(void, GetTimeRange, (double* start, double* end), (start, end))                                         \
  X(void, GetIntensityRange, (double* low, double* high), (low, high))                                      \
  X(void, GetMassLimits, (double* low, double* high), (low, high))                                          \
  X(void, GetTimeLimits, (double* start, double* end), (start, end))                                        \
  X(int, VScroll, (UINT code, UINT position, CScrollBar* bar, int* out), (code, position, bar, out))        \
  X(int, Options, (), ())                                                                                   \
  X(void, AnnotateAtMass, (const Annotation& a, double x1, double y1, double x2, double y2, int trace),     \
    (a, x1, y1, x2, y2, trace))                                                                             \
  X(void, AnnotateAtTime, (const Annotation& a, double x1, double y1, double x2, double y2, int trace),     \
    (a, x1, y1, x2, y2, trace))                                                                             \
  X(void, DeleteAnnotsInRange, (double from, double to, int trace), (from, to, trace))                      \
  X(int, MarkerTimeIntensity, (const Marker& m, double x1, double y1, double x2, double y2, int trace),     \
    (m, x1, y1, x2, y2, trace))                                                                             \
  X(int, MarkerMassIntensity, (const Marker& m, double x1, double y1, double x2, double y2, int trace),     \
    (m, x1, y1, x2, y2, trace))                                                                             \
  X(void, ClearAmplifiers, (), ())                                                                          \
  X(void, ClearAnnotations, (), ())                                                                         \
  X(int, AutoFilter, (), ())                                                                                \
  X(int, SubtractReg, (int region, double start, double end), (region, start, end))                         \
  X(int, ClearSubtract, (int region), (region))                                                             \
  X(int, GetSubtractSettings, (SubtractSettings * settings), (settings))                                    \
  X(void, AmplifyMassRange, (double low, double high, double factor), (low, high, factor))                  \
  X(void, AmplifyTimeRange, (double start, double end, double factor), (start, end, factor))                \
  X(void, ClearMassAmplifiers, (double low, double high), (low, high))                                      \
  X(void, ClearTimeAmplifiers, (double start, double end), (start, end))                                    \
  X(CursorInputType, DisplayMainDataType, (), ())                                                           \
  X(int, GetHighestPeakInRange, (double low, double high, double& position), (low, high, position))         \
  X(stTesPeakInfo*, GetProcessedPeakLabelData, (int& count), (count))                                       \
  X(int, GetCalculatedMassAndStdDeviation, (double& mass, double& deviation), (mass, deviation))            \
  X(void, LabelMassPeakWithCharge, (), ())
