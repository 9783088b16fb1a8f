// Cgraph: lays out and draws one set of traces in its rectangle: an x axis
// along the bottom (one per segment for segmented traces), a y axis per
// trace, the traces stacked or overlaid with a 3-D offset, an optional right
// column (a right axis, or the trace titles with a normalisation level or
// scan number), the amplified-range brackets, and the cursor regions through
// which the host turns mouse positions into data values.  It owns no trace
// and none of the objects it points to.
#pragma once

#include "engine/Caxis.h"
#include "engine/CdrawnRect.h"
#include "engine/CursorInputType.h"
#include "engine/Ctrace.h"
#include "module/LabelStrings.h"
#include "platform/afx/CString.h"

class CDC;
class CFont;
class Camplify;
class Cclashbox;
class Ccollision;
class CcursorInput;
class CfontAttributes;
class CindexToData;
class CsuperTrace;
struct CgraphLayout;

class Cgraph : public CdrawnRect, public CgraphLabels {
public:
  // What the column right of the traces shows.
  enum RightOfTrace : int {
    RightNothing = 0,
    RightAxis = 1,        // the caller's axis along the depth of the overlay
    RightLevelTitle = 2,  // per trace "NL:" and its normalisation level, and its title
    RightTitle = 3,       // per trace its title
    RightScanTitle = 4,   // per trace "Scan: %d" and its title
  };
  // How a super trace receives the traces.
  enum TraceGrouping : int {
    GroupAll = 0,   // all at once
    GroupRuns = 1,  // in runs of consecutive traces covering the group size
  };
  // Scaling of one trace, gathered before drawing.
  struct ScalingInfo {
    Ctrace::BaseMode baseMode = Ctrace::DisplayedWindow;
    Ctrace::NormalMode normalMode = Ctrace::PercentOfBase;
    double low = 0.0, high = 0.0;                 // intensity range
    double percentLow = 0.0, percentHigh = 100.0;
    double absBase = 0.0;
  };
  static constexpr int kNamedPositions = 8;

  // A null array or a count below 1 gives no traces.
  explicit Cgraph(Ctrace** traces = nullptr, int count = 0, CcursorInput* cursor = nullptr,
                  Camplify* amplifier = nullptr);
  // Copies the settings; traces, cursor input, amplifier, index converter,
  // right axis and font start null.
  Cgraph(const Cgraph& other);
  Cgraph& operator=(const Cgraph&) = delete;
  ~Cgraph() override = default;

  using CdrawnRect::Draw;
  // Lays out and draws everything; the caller has set the font, selected it
  // into dc, and set each trace's range and scaling.
  void Draw(CDC* dc) override;

  // Traces.
  void SetTrace(Ctrace** traces, int count);
  // The array with count 0; AddTrace counts one more.
  void SetTracePointer(Ctrace** traces);
  void AddTrace() { ++m_nTraces; }
  Ctrace** GetTrace() const { return m_ppTraces; }
  int GetNumTraces() const { return m_nTraces; }
  void SetSuperTrace(CsuperTrace* superTrace, TraceGrouping grouping, int groupSize);

  // The right column.
  void SetRightOfTrace(RightOfTrace mode, double titleWidth, double rightAxisWidth, Caxis* rightAxis,
                       CursorInputType rightType, int rightAxisOverTrace);
  RightOfTrace GetRightOfTrace() const { return m_RightOfTrace; }
  double GetTitleWidth() const { return m_dTitleWidth; }
  // Where titles may be broken, and the rows a title may take.
  void SetRightTitleSplit(const wchar_t* characters, int rows);
  int GetTitleRows() const { return m_nTitleRows; }

  // Stacking and overlay.
  void SetExtraXAxes(int on) { m_bExtraXAxes = on; }
  void SetTracesMustJoin(int on) { m_bTracesMustJoin = on; }
  void SetStackUp(int on) { m_bStackUp = on; }
  void SetTracesScaledSame(int on) { m_bTracesScaledSame = on; }
  int GetTracesScaledSame() const { return m_bTracesScaledSame; }
  // Both angles are clamped to 0..90 degrees.
  void SetOverlay(int on, double elevation, double skew);
  void GetOverlay(int* on, double* elevation, double* skew) const;
  void SetBackdrop(int on, COLORREF color) {
    m_bBackdrop = on;
    m_BackdropColor = color;
  }

  // Real-time drawing over an existing picture.
  void SetDisplayMode(int realTimeActive, int eraseTraceArea, int clearOnDraw);
  void EraseTheTraceArea(int on);
  int EraseTheTraceArea() const { return m_bEraseTraceArea; }
  void RTDisplayActive(int on) { m_bRTDisplayActive = on; }
  int RTDisplayActive() const { return m_bRTDisplayActive; }
  void RTClearGraphOnDraw(int on) { m_bRTClearGraphOnDraw = on; }
  int RTClearGraphOnDraw() const { return m_bRTClearGraphOnDraw; }
  int RTClient() const { return m_bRTClient; }

  void SetCursorInput(CcursorInput* cursor) { m_pCursorInput = cursor; }
  void SetAmplifier(Camplify* amplifier) { m_pAmplifier = amplifier; }
  Camplify* GetAmplifier() const { return m_pAmplifier; }
  void SetIndexToData(CindexToData* converter) { m_pIndexToData = converter; }
  // The graph font, given to both axes too.
  void SetFontAttributes(CfontAttributes* font);
  CfontAttributes* GetFontAttributes() const { return m_pFont; }

  // Axes and their names (positions 0..7; the names are not owned).
  void SetAxes(int x, int y) {
    m_bDrawXAxis = x;
    m_bDrawYAxis = y;
  }
  void GetAxes(int* x, int* y) const {
    *x = m_bDrawXAxis;
    *y = m_bDrawYAxis;
  }
  // Values below 1.0 store 1.0.
  void SetYAxisWidth(double width) { m_dYAxisWidth = width < 1.0 ? 1.0 : width; }
  double GetYAxisWidth() const { return m_dYAxisWidth; }
  void SetAxisNames(const wchar_t* x, const wchar_t* y, int position);
  void SetXAxisName(const wchar_t* name) { m_pXAxisName = name; }
  void SetYAxisName(int position, const wchar_t* name);
  void GetAxisNames(const wchar_t*& x, const wchar_t*& y, int position) const;
  CString GetXAxisName() const { return CString(m_pXAxisName); }
  CString GetYAxisName(int position) const;
  const wchar_t* XAxisNamePointer() const { return m_pXAxisName; }
  const wchar_t* YAxisNamePointer(int position) const;
  void GlobalYAxisLabel(int on) { m_bGlobalYAxisLabel = on; }
  int GlobalYAxisLabel() const { return m_bGlobalYAxisLabel; }
  void SetPercentYScale(int position, int on);
  int GetPercentYScale(int position) const;
  void NameFromDetectorType(int trace, int on);
  int NameFromDetectorType(int trace) const;
  void SetYAxisLabelFormat(const wchar_t* format, int use) {
    m_pYLabelFormat = format;
    m_bUseYLabelFormat = use;
  }
  int GetYAxisLabelFormat(const wchar_t*& format) const {
    format = m_pYLabelFormat;
    return m_bUseYLabelFormat;
  }
  // Gaps below and above every trace (character heights) and left and right
  // of the trace area (character widths); negative values store 0.0.
  void SetSpacing(double bottom, double left, double top, double right);
  void GetSpacing(double* bottom, double* left, double* top, double* right) const;
  void SetScreenPercentageAllowed(double percent) { m_dScreenPercentageAllowed = percent; }
  double GetScreenPercentageAllowed() const { return m_dScreenPercentageAllowed; }
  void ShowPathName(int on) { m_bShowPathName = on; }
  int IsShowPathName() const { return m_bShowPathName; }
  int GetXAxisLargestLabelLength() const { return m_nXLargestLabel; }
  int GetYAxisLargestLabelLength() const { return m_nYLargestLabel; }
  // Removes the cursor regions inside the graph's rectangle.
  void ClearCursorInput();

  // Ranges and levels.
  // The x range of trace t (its segments); with an index converter, the
  // index window of x0..x1 too.
  void SetXRange(int trace, double x0, double x1, double y0, double y1);
  void SetXRange(double x0, double x1, double y0, double y1);
  void GetXRange(double* x0, double* x1) const;
  // The largest absolute base over every trace and segment; 0.0 without traces.
  double GetBase();
  // The same over one trace (-1: all); -1e50 when the selection holds no
  // segment, 0.0 for a bad index or without traces.
  double GetBase(int trace);
  double GetBaseForTrace(int trace);
  // The largest locked base or data maximum over the trace's segments.
  double GetMaxForTrace(int trace);

private:
  // The normalisation levels of the traces, from GetNormalizingLevel.
  struct Levels {
    double min = 0.0, max = 0.0, maxAbs = 0.0;
    double low = 0.0, high = 0.0, abs = 0.0;
  };
  // What one pass of DrawTracesEx works with.
  struct Pass {
    const CgraphLayout* layout;
    double xLow, xHigh;
    Ccollision* collision;
    Cclashbox* clashbox;
    bool measure;
    Levels* levels;
    ScalingInfo* info;
  };
  // Where one segment of one position goes.
  struct SegmentPlace {
    int k, i, j;
    int y0, stripTop;
    int x1, x2;
    RECT traceRect;
    int segmentPitch, segmentWidth, segments;
  };

  void GetNormalizingLevel(double* min, double* max, double* maxAbs, double* low, double* high, double* abs,
                           ScalingInfo* info);
  Levels NormalizingLevels(ScalingInfo* info);

  // Layout steps of Draw.
  void SetUpYAxis(CgraphLayout& layout);
  void SetUpXAxis(CgraphLayout& layout);
  int RightWidth(CDC* dc, bool& multiLine, bool& wrap, bool& rightColumn);
  void GetSegmentSpacing(int left, int right, int n, int* pitch, int* width) const;
  void ClearGraph(CDC* dc);
  void DrawXAxes(CDC* dc, const CgraphLayout& layout);
  void DrawRightAxis(CDC* dc, const CgraphLayout& layout);
  void DrawAmplifier(CDC* dc, const CgraphLayout& layout, double xLow, double xHigh);

  // The traces, in a measuring or a drawing pass.
  void DrawTraces(CDC* dc, const CgraphLayout& layout, double xLow, double xHigh, Ccollision* collision,
                  Cclashbox* clashbox, bool measure);
  void DrawTracesEx(CDC* dc, const Pass& pass);
  SegmentPlace PlaceSegment(const Pass& pass, int k, int j, int prevTop) const;
  void PlaceYAxis(CDC* dc, const Pass& pass, const SegmentPlace& place);
  void YAxisRange(const Pass& pass, int k, int i, double* low, double* high, int* labelEnd) const;
  void YAxisName(const Pass& pass, int k);
  void PrepareSegment(CDC* dc, const Pass& pass, const SegmentPlace& place, Ctrace* segment);
  void AddTraceRegions(const Pass& pass, const SegmentPlace& place, Ctrace* segment);
  void AddRegion(const Pass& pass, const SegmentPlace& place, Ctrace* segment, bool rightAxisCase);
  RECT OuterRect(const Pass& pass, const SegmentPlace& place) const;
  void DrawTraceObjects(CDC* dc, const Pass& pass);
  void DrawSuperTrace(CDC* dc, const Pass& pass);
  void RestoreScaling(const Pass& pass);
  void PlotBackdrop(CDC* dc, int x0, int y0, int height, int topGap, int xOffset, int verticalOffset, int left,
                    int right);

  // The title column.
  int AutoSetTitleWidth(bool& multiLine, bool& wrap, CDC* dc);
  void DrawTitleColumn(CDC* dc, const CgraphLayout& layout, bool multiLine, bool wrap, double maxLevel);
  // The scale of the title font, and whether the level takes a line of its own.
  double TitleScale(CDC* dc, const CgraphLayout& layout, double rowsPerTrace, bool* separateLevel);
  // Writes a one-line title cut into lines no wider than width; the y after it.
  int WriteTitle(CDC* dc, const CString& title, int titleX, int y, int width, int lineHeight);
  int WriteWrappedTitle(CDC* dc, CString title, int titleX, int y, int lineHeight, bool wrap, int rightWidth,
                        CfontAttributes& small, CFont& smallFont);
  bool HasTraces() const { return m_ppTraces != nullptr && m_nTraces > 0; }
  Ctrace* TraceAt(int i) const { return m_ppTraces[i]; }

  Caxis m_XAxis;
  Caxis m_YAxis;
  Caxis* m_pRightAxis = nullptr;  // not owned
  RightOfTrace m_RightOfTrace = RightNothing;
  double m_dTitleWidth = 0.0;      // character widths
  double m_dRightAxisWidth = 0.0;  // character widths, truncated before use
  double m_dYAxisWidth = 3.1;      // character widths
  CursorInputType m_RightCursorType = CURSOR_MASS;
  const wchar_t* m_pXAxisName = nullptr;
  const wchar_t* m_pYAxisName[kNamedPositions] = {};
  double m_dLeftSpacing = 0.0, m_dBottomSpacing = 0.0, m_dTopSpacing = 0.0, m_dRightSpacing = 0.0;
  int m_bDrawXAxis = 1;
  int m_bDrawYAxis = 1;
  const wchar_t* m_pYLabelFormat = nullptr;
  int m_bUseYLabelFormat = 0;
  int m_bGlobalYAxisLabel = 1;
  int m_bRightAxisOverTrace = 0;
  int m_bPercentYScale[kNamedPositions] = {1, 1, 1, 1, 1, 1, 1, 1};
  int m_bNameFromDetectorType[kNamedPositions] = {1, 1, 1, 1, 1, 1, 1, 1};
  CcursorInput* m_pCursorInput = nullptr;  // not owned
  Camplify* m_pAmplifier = nullptr;        // not owned
  CindexToData* m_pIndexToData = nullptr;  // not owned
  CString m_sTitleSplit;
  int m_nTitleRows = 1;
  Ctrace** m_ppTraces = nullptr;  // not owned
  int m_nTraces = 0;
  CsuperTrace* m_pSuperTrace = nullptr;  // not owned
  TraceGrouping m_TraceGrouping = GroupAll;
  int m_nGroupSize = 0;
  int m_nXLargestLabel = 0;
  int m_nYLargestLabel = 0;
  int m_bOverlay = 0;
  double m_dElevation = 30.0;
  double m_dSkew = 0.0;
  int m_bTracesScaledSame = 0;
  int m_bExtraXAxes = 1;
  int m_bTracesMustJoin = 0;
  int m_bStackUp = 1;
  int m_bBackdrop = 0;
  COLORREF m_BackdropColor = 0xFFFFFF;
  double m_dScreenPercentageAllowed = 50.0;
  int m_bRTClient = 0;
  int m_bRTDisplayActive = 0;
  int m_bRTClearGraphOnDraw = 0;
  int m_bEraseTraceArea = 0;
  int m_bShowPathName = 0;
  CfontAttributes* m_pFont = nullptr;  // not owned
};
