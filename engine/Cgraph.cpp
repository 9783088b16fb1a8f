/*
 * Holds the settings of a graph and works out the ranges and intensity levels its traces are drawn
 * with. Traces are reached through a borrowed array, and a trace is handled as a set of segments,
 * so ranges are passed down to the segments and bases are gathered up from them. SetXRange keeps
 * the x axis and the traces on one range, while GetNormalizingLevel collects the scaling of each
 * trace and the extremes over all of them. Settings kept per position go through one bounds check,
 * so a bad position is ignored on writing and gives a neutral value on reading.
 */
#include "engine/Cgraph.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/CcursorInput.h"
#include "engine/CindexToData.h"

namespace {

constexpr UINT IDS_GRAPH_MAX_LABEL = 4462;   // "NL:"
constexpr UINT IDS_GRAPH_SCAN_LABEL = 4499;  // "Scan: %d"
// Starting value for maximum searches, low enough that ordinary negative bases still replace it.
// It is also what callers get when no segment was found.
constexpr double kNoBase = -1e50;

// Maps a position outside 0..7 to -1, so callers need only test for a result of 0 or more before
// indexing the per-position arrays.
int Position(int position) { return position >= 0 && position < Cgraph::kNamedPositions ? position : -1; }

}  // namespace

Cgraph::Cgraph(Ctrace** traces, int count, CcursorInput* cursor, Camplify* amplifier)
    : m_pCursorInput(cursor), m_pAmplifier(amplifier) {
  SetTrace(traces, count);
  LoadLabelStringsOnce(m_bLoadStrTblItems,
                       {{&m_MaxLabel, IDS_GRAPH_MAX_LABEL}, {&m_ScanIxLabel, IDS_GRAPH_SCAN_LABEL}});
}

// Members missing from this list and from the body take their in-class defaults, so a new setting
// that copies should carry over has to be added here by hand.
Cgraph::Cgraph(const Cgraph& other)
    : CdrawnRect(other),
      CgraphLabels(other),
      m_RightOfTrace(other.m_RightOfTrace),
      m_dTitleWidth(other.m_dTitleWidth),
      m_dYAxisWidth(other.m_dYAxisWidth),
      m_pXAxisName(other.m_pXAxisName),
      m_dLeftSpacing(other.m_dLeftSpacing),
      m_dBottomSpacing(other.m_dBottomSpacing),
      m_dTopSpacing(other.m_dTopSpacing),
      m_dRightSpacing(other.m_dRightSpacing),
      m_bDrawXAxis(other.m_bDrawXAxis),
      m_bDrawYAxis(other.m_bDrawYAxis),
      m_pYLabelFormat(other.m_pYLabelFormat),
      m_bUseYLabelFormat(other.m_bUseYLabelFormat),
      m_bGlobalYAxisLabel(other.m_bGlobalYAxisLabel),
      m_bRightAxisOverTrace(other.m_bRightAxisOverTrace),
      m_nTitleRows(other.m_nTitleRows),
      m_pSuperTrace(other.m_pSuperTrace),
      m_nXLargestLabel(other.m_nXLargestLabel),
      m_nYLargestLabel(other.m_nYLargestLabel),
      m_bOverlay(other.m_bOverlay),
      m_dElevation(other.m_dElevation),
      m_dSkew(other.m_dSkew),
      m_bTracesScaledSame(other.m_bTracesScaledSame),
      m_bExtraXAxes(other.m_bExtraXAxes),
      m_bTracesMustJoin(other.m_bTracesMustJoin),
      m_bStackUp(other.m_bStackUp),
      m_bBackdrop(other.m_bBackdrop),
      m_BackdropColor(other.m_BackdropColor),
      m_dScreenPercentageAllowed(other.m_dScreenPercentageAllowed),
      m_bRTClient(other.m_bRTClient),
      m_bRTDisplayActive(other.m_bRTDisplayActive),
      m_bRTClearGraphOnDraw(other.m_bRTClearGraphOnDraw),
      m_bEraseTraceArea(other.m_bEraseTraceArea),
      m_bShowPathName(other.m_bShowPathName) {
  // Built-in arrays cannot be initialised from another array in the list above, so they are copied
  // element by element. For the axis names only the pointers are copied, and both graphs then
  // refer to the same text.
  std::copy(std::begin(other.m_pYAxisName), std::end(other.m_pYAxisName), m_pYAxisName);
  std::copy(std::begin(other.m_bPercentYScale), std::end(other.m_bPercentYScale), m_bPercentYScale);
  std::copy(std::begin(other.m_bNameFromDetectorType), std::end(other.m_bNameFromDetectorType),
            m_bNameFromDetectorType);
}

void Cgraph::SetTrace(Ctrace** traces, int count) {
  // Pointer and count are reset together, so a null array cannot be left with a positive count,
  // nor a count below 1 with an array.
  if (traces == nullptr || count < 1) {
    m_ppTraces = nullptr;
    m_nTraces = 0;
    return;
  }
  m_ppTraces = traces;
  m_nTraces = count;
}

// With the count at 0, HasTraces stays false and the loops over the traces do nothing until
// AddTrace is called.
void Cgraph::SetTracePointer(Ctrace** traces) {
  m_ppTraces = traces;
  m_nTraces = 0;
}

void Cgraph::SetSuperTrace(CsuperTrace* superTrace, TraceGrouping grouping, int groupSize) {
  m_pSuperTrace = superTrace;
  m_TraceGrouping = grouping;
  m_nGroupSize = groupSize;
}

void Cgraph::SetRightOfTrace(RightOfTrace mode, double titleWidth, double rightAxisWidth, Caxis* rightAxis,
                             CursorInputType rightType, int rightAxisOverTrace) {
  m_RightOfTrace = mode;
  m_dTitleWidth = titleWidth;
  m_dRightAxisWidth = rightAxisWidth;
  m_pRightAxis = rightAxis;
  m_RightCursorType = rightType;
  m_bRightAxisOverTrace = rightAxisOverTrace;
}

void Cgraph::SetRightTitleSplit(const wchar_t* characters, int rows) {
  m_sTitleSplit = characters;
  m_nTitleRows = rows;
}

void Cgraph::SetOverlay(int on, double elevation, double skew) {
  m_bOverlay = on;
  m_dElevation = std::clamp(elevation, 0.0, 90.0);
  m_dSkew = std::clamp(skew, 0.0, 90.0);
}

void Cgraph::GetOverlay(int* on, double* elevation, double* skew) const {
  *on = m_bOverlay;
  *elevation = m_dElevation;
  *skew = m_dSkew;
}

void Cgraph::SetDisplayMode(int realTimeActive, int eraseTraceArea, int clearOnDraw) {
  // Uses the clear setting from before this call, as the new one is stored further down. Turning
  // clearOnDraw on here therefore reaches m_bRTClient only at the next call of this method or of
  // EraseTheTraceArea(int). The |= keeps the flag set once it has been.
  m_bRTClient |= m_bRTClearGraphOnDraw;
  m_bRTDisplayActive = realTimeActive;
  m_bEraseTraceArea = eraseTraceArea;
  m_bRTClearGraphOnDraw = clearOnDraw;
}

void Cgraph::EraseTheTraceArea(int on) {
  m_bEraseTraceArea = on;
  m_bRTClient |= m_bRTClearGraphOnDraw;
}

void Cgraph::SetFontAttributes(CfontAttributes* font) {
  m_pFont = font;
  m_XAxis.SetFontAttributes(font);
  m_YAxis.SetFontAttributes(font);
}

void Cgraph::SetAxisNames(const wchar_t* x, const wchar_t* y, int position) {
  m_pXAxisName = x;
  SetYAxisName(position, y);
}

void Cgraph::SetYAxisName(int position, const wchar_t* name) {
  if (Position(position) >= 0) m_pYAxisName[position] = name;
}

void Cgraph::GetAxisNames(const wchar_t*& x, const wchar_t*& y, int position) const {
  x = m_pXAxisName;
  y = YAxisNamePointer(position);
}

const wchar_t* Cgraph::YAxisNamePointer(int position) const {
  return Position(position) >= 0 ? m_pYAxisName[position] : nullptr;
}

CString Cgraph::GetYAxisName(int position) const { return CString(YAxisNamePointer(position)); }

void Cgraph::SetPercentYScale(int position, int on) {
  if (Position(position) >= 0) m_bPercentYScale[position] = on;
}

// A bad position reads as 0, although the valid positions start out as 1.
int Cgraph::GetPercentYScale(int position) const {
  return Position(position) >= 0 ? m_bPercentYScale[position] : 0;
}

void Cgraph::NameFromDetectorType(int trace, int on) {
  if (Position(trace) >= 0) m_bNameFromDetectorType[trace] = on;
}

int Cgraph::NameFromDetectorType(int trace) const {
  return Position(trace) >= 0 ? m_bNameFromDetectorType[trace] : 0;
}

void Cgraph::SetSpacing(double bottom, double left, double top, double right) {
  m_dBottomSpacing = std::max(bottom, 0.0);
  m_dLeftSpacing = std::max(left, 0.0);
  m_dTopSpacing = std::max(top, 0.0);
  m_dRightSpacing = std::max(right, 0.0);
}

void Cgraph::GetSpacing(double* bottom, double* left, double* top, double* right) const {
  *bottom = m_dBottomSpacing;
  *left = m_dLeftSpacing;
  *top = m_dTopSpacing;
  *right = m_dRightSpacing;
}

void Cgraph::ClearCursorInput() {
  if (m_pCursorInput) m_pCursorInput->Clear(m_rect);
}

// The x axis takes the range before the trace is checked, so it changes even when the trace index
// is bad or its entry is null. Without a converter the index window is left alone and only the x
// range is passed on.
void Cgraph::SetXRange(int trace, double x0, double x1, double y0, double y1) {
  int first = 0, last = 0;
  if (m_pIndexToData) m_pIndexToData->RangeToIndex(x0, x1, &first, &last);
  m_XAxis.SetDataRange(x0, x1, 0);
  if (!HasTraces() || trace < 0 || trace >= m_nTraces || TraceAt(trace) == nullptr) return;
  Ctrace* t = TraceAt(trace);
  const int segments = t->GetNumSegments();
  for (int j = 0; j < segments; ++j) {
    Ctrace* segment = (*t)[j];
    // In segmented display each segment shows its own full data range, and x0..x1 reaches only the
    // axis. Otherwise all segments share the requested range, and the index window is set on the
    // trace itself.
    if (t->DoSegmentedDisplay() == 0) {
      segment->SetRange(x0, x1, y0, y1);
      if (m_pIndexToData) t->SetIndexRange(first, last);
    } else {
      segment->SetRange(segment->GetMinXData(), segment->GetMaxXData(), 0.0, 0.0);
    }
  }
}

void Cgraph::SetXRange(double x0, double x1, double y0, double y1) {
  // Needed for a graph without traces, where the loop below does not run and the axis would keep
  // its old range.
  m_XAxis.SetDataRange(x0, x1, 0);
  for (int t = 0; t < m_nTraces; ++t) SetXRange(t, x0, x1, y0, y1);
}

void Cgraph::GetXRange(double* x0, double* x1) const { m_XAxis.GetDataRange(x0, x1); }

double Cgraph::GetBase() { return GetBase(-1); }

// Here -1 selects all traces, so it must pass the range check that rejects other negative indexes.
// Null entries are skipped.
double Cgraph::GetBase(int trace) {
  if (!HasTraces()) return 0.0;
  if (trace != -1 && (trace < 0 || trace >= m_nTraces)) return 0.0;
  double base = kNoBase;
  for (int t = 0; t < m_nTraces; ++t) {
    if ((trace != -1 && t != trace) || TraceAt(t) == nullptr) continue;
    for (int j = 0; j < TraceAt(t)->GetNumSegments(); ++j) base = std::max(base, (*TraceAt(t))[j]->GetAbsBase());
  }
  return base;
}

double Cgraph::GetBaseForTrace(int trace) {
  if (!HasTraces() || trace < 0 || trace >= m_nTraces || TraceAt(trace) == nullptr) return 0.0;
  double base = 0.0;
  for (int j = 0; j < TraceAt(trace)->GetNumSegments(); ++j) base = std::max(base, (*TraceAt(trace))[j]->GetAbsBase());
  return base;
}

// Takes each segment's GetBase rather than its GetAbsBase, and starts from kNoBase, so negative
// values survive and a trace without segments gives -1e50.
double Cgraph::GetMaxForTrace(int trace) {
  if (!HasTraces() || trace < 0 || trace >= m_nTraces || TraceAt(trace) == nullptr) return 0.0;
  double base = kNoBase;
  for (int j = 0; j < TraceAt(trace)->GetNumSegments(); ++j) base = std::max(base, (*TraceAt(trace))[j]->GetBase());
  return base;
}

// A caller's info array needs an entry for each trace, as it is indexed by trace number. Entries
// of null traces are left untouched. If no segment is found, min stays 1e50 and max -1e50, while
// low, high and abs are not written at all.
void Cgraph::GetNormalizingLevel(double* min, double* max, double* maxAbs, double* low, double* high, double* abs,
                                 ScalingInfo* info) {
  std::vector<ScalingInfo> own;
  if (info == nullptr) {
    // At least one element is kept so that info points at real storage even when there are no
    // traces.
    own.resize(static_cast<size_t>(std::max(m_nTraces, 1)));
    info = own.data();
  }
  *min = 1e50;
  *max = -1e50;
  *maxAbs = 0.0;
  bool first = true;  // the first segment of all starts low, high and abs
  for (int i = 0; i < m_nTraces; ++i) {
    Ctrace* t = TraceAt(i);
    if (t == nullptr) continue;
    ScalingInfo& s = info[i];
    bool any = false;
    double tMin = 0.0, tBase = 0.0, tLow = 0.0, tHigh = 0.0, tAbs = 0.0;
    for (int j = 0; j < t->GetNumSegments(); ++j) {
      // The modes and percentages go straight into the trace's entry, so with several segments the
      // last one's values remain. The other values are merged below.
      double lo = 0.0, hi = 0.0, segMin = 0.0, segBase = 0.0, segAbs = 0.0;
      (*t)[j]->GetScalingModeEx(&s.normalMode, &s.baseMode, &lo, &hi, &s.percentLow, &s.percentHigh, &segMin,
                                &segBase, &segAbs);
      if (first) {
        *low = lo;
        *high = hi;
        *abs = segAbs;
        first = false;
      }
      *low = std::min(*low, lo);
      *high = std::max(*high, hi);
      *abs = std::max(*abs, segAbs);
      // The first segment sets the trace's values instead of being compared with the zeros above;
      // otherwise a smallest value of 40 would come out as 0.
      tMin = any ? std::min(tMin, segMin) : segMin;
      tBase = any ? std::max(tBase, segBase) : segBase;
      tLow = any ? std::min(tLow, lo) : lo;
      tHigh = any ? std::max(tHigh, hi) : hi;
      tAbs = any ? std::max(tAbs, segAbs) : segAbs;
      any = true;
    }
    // Without this a trace that has no segments would feed its zeros into the overall minimum and
    // maximum.
    if (!any) continue;
    s.low = tLow;
    s.high = tHigh;
    s.absBase = tAbs;
    *min = std::min(*min, tMin);
    *max = std::max(*max, tBase);
    *maxAbs = std::max({*maxAbs, std::fabs(tMin), std::fabs(tBase)});
  }
  // Traces scaled alike in percent share one range, taken from the first trace's percentages of
  // the largest absolute level. With maxAbs 2000 and percentages 0 and 50, min becomes 0 and max
  // 1000.
  if (m_nTraces > 1 && m_bTracesScaledSame && info[0].normalMode == Ctrace::PercentOfBase) {
    *max = info[0].percentHigh * *maxAbs / 100.0;
    *min = info[0].percentLow * *maxAbs / 100.0;
  }
}

Cgraph::Levels Cgraph::NormalizingLevels(ScalingInfo* info) {
  // The zero defaults matter: low, high and abs keep them when no trace has a segment.
  Levels l;
  GetNormalizingLevel(&l.min, &l.max, &l.maxAbs, &l.low, &l.high, &l.abs, info);
  return l;
}
