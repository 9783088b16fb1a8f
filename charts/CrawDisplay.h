// CrawDisplay: the interface every display cell offers the host and the
// display set: drawing, capability queries, pans, ranges, zooms, vertical
// scaling, options, annotations, markers, amplified ranges, background
// subtraction and processing hooks, as virtual operations in a fixed order.
// A display derives from its report class first and from CrawDisplay second.
//
// It also keeps the per-process default mass limits ("Mass Range" of the
// mass-spectrometry defaults key) and the helpers that clamp a range to a
// raw file's run header and turn annotation and marker requests into graph
// labels and markers.
#pragma once

#include "engine/CmarkerList.h"
#include "engine/Csymbol.h"
#include "engine/CtextLabel.h"
#include "engine/Ctrace.h"
#include "engine/CursorInputType.h"
#include "platform/afx/CRect.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"
#include "platform/win32/wintypes.h"

class CDC;
class CInfoString;
class CMarker;
class CRawFileManager;
class CRawfile;
class CScrollBar;
class CcursorRegion;
struct stTesPeakInfo;

class CrawDisplay {
public:
  // A display axis, the argument of IsExpandX and IsExpandY; no display
  // answers differently for the two.
  enum Axis : int {
    XAxis = 0,
    YAxis = 1,
  };

  // A mass range in m/z.
  struct massrange {
    double low;
    double high;
  };

  // A text label the host asks a display to place on its graph.
  struct Annotation {
    CtextLabel::XAnchor xAnchor = CtextLabel::xLeft;   // where the marked point lies on the text
    int heightMode = 0;                                // 0 just above the graph, 1 above the
                                                       // marked point, 2 below it
    CtextLabel::TextAlign align = CtextLabel::alignLeft;  // alignment of several lines
    CString text;                                      // lines separated by CR (CR LF counts as one)
    BOOL boxed = FALSE;                                // a box around the text
    BOOL rotated = FALSE;                              // the text turned 90 degrees
    BOOL pointer = FALSE;  // a line from the text (mouse down) to the second point (mouse up)
  };

  // A line or box the host asks a display to draw on its graph.
  struct Marker {
    int kind = 0;  // 0 horizontal line, 1 vertical line, 2 diagonal line, 3 box, 4 filled box
    COLORREF lineColour = 0;  // pen of the line or of the box outline
    COLORREF fillColour = 0;  // brush of a filled box
    BOOL behindGraph = FALSE;  // drawn behind the traces
    Csymbol::SymbolType endSymbol = Csymbol::none;  // drawn at the marker's ends
  };

  // The background-subtraction state of a display; times in minutes.
  struct SubtractSettings {
    int useRegion1 = 0;
    int useRegion2 = 0;
    double region1Start = 0.0;
    double region1End = 0.0;
    double region2Start = 0.0;
    double region2End = 0.0;
  };

  // The default mass limits, read from the registry by the first display
  // constructed while m_bInitialized is 0 (10.0 .. 2000.0 until then).
  static massrange m_RegLimits;
  // 1 once m_RegLimits has been read from the registry.
  static int m_bInitialized;

  // Use limits from file 1, processing-filters flag 0, no filters; reads the
  // registry limits while they have not been read.
  CrawDisplay();
  // A copy starts as a new display: none of the other's settings are taken.
  CrawDisplay(const CrawDisplay& other);
  CrawDisplay& operator=(const CrawDisplay&) = delete;

  // The virtual operations, in their fixed order. Operations that change
  // what is shown return non-zero when something changed, else 0; so do
  // those that a display kind does not support. Ranges are (low, high) or
  // (start, end): masses in m/z (nm on a wavelength axis), times in
  // minutes, scans as scan numbers. Annotation and marker operations take
  // the point where the mouse button went down (x1, y1), where it went up
  // (x2, y2), and the number of the trace they belong to.

  // Draws the display into its rectangle, reading data that are not valid.
  virtual void Draw(CDC* dc) = 0;
  virtual ~CrawDisplay();
  // Fills the text items describing a trace; non-zero when done.
  virtual int GetTraceDescription(int trace, CInfoString& info);
  virtual int IsAnnotation();
  virtual int IsExpandY(Axis axis);
  virtual int IsExpandX(Axis axis);
  virtual int IsPanDrag();
  virtual int IsPanScan();
  virtual int IsAmplify();
  virtual int IsSubtractReg();
  virtual int IsAutoFilter();
  virtual int IsOther();
  virtual int IsRange();
  virtual Ctrace::NormalMode GetNormMode();
  virtual int IsPercent0To100();
  virtual int PanHigher() = 0;
  virtual int PanLower() = 0;
  // Steps forward (the following scans, entries, segment or method).
  virtual int PanAbove() = 0;
  // Steps back.
  virtual int PanBelow() = 0;
  virtual int RangeFull() = 0;
  virtual int RangeExpand() = 0;
  virtual int RangeZoom() = 0;
  virtual int ExpandVertical();
  virtual int ContractVertical();
  virtual int ResetVertical();
  virtual int SetMassRange(double low, double high) = 0;
  virtual int SetTimeRange(double start, double end) = 0;
  virtual int SetScanRange(int first, int last) = 0;
  virtual int SetIntensityRange(double low, double high) = 0;
  virtual void GetMassRange(double* low, double* high) = 0;
  virtual void GetTimeRange(double* start, double* end) = 0;
  virtual void GetIntensityRange(double* low, double* high) = 0;
  // The mass range that can be shown.
  virtual void GetMassLimits(double* low, double* high) = 0;
  // The time range that can be shown.
  virtual void GetTimeLimits(double* start, double* end) = 0;
  // A vertical scroll bar event of a text display.
  virtual int VScroll(UINT code, UINT position, CScrollBar* bar, int* out);
  // Opens the display's range sheet or dialog.
  virtual int OptionsRanges(int, CRawFileManager* manager, int) = 0;
  // Opens the display's option pages.
  virtual int Options() = 0;
  virtual void AnnotateAtMass(const Annotation& annotation, double x1, double y1, double x2, double y2,
                              int trace) = 0;
  virtual void AnnotateAtTime(const Annotation& annotation, double x1, double y1, double x2, double y2,
                              int trace) = 0;
  // Deletes the annotations and markers whose x lies in the range.
  virtual void DeleteAnnotsInRange(double from, double to, int trace) = 0;
  virtual int MarkerTimeIntensity(const Marker& marker, double x1, double y1, double x2, double y2,
                                  int trace) = 0;
  virtual int MarkerMassIntensity(const Marker& marker, double x1, double y1, double x2, double y2,
                                  int trace) = 0;
  // The marker under a point: non-zero with *found and *edge filled.
  virtual int HitTestMarker(CDC* dc, CPoint point, CcursorRegion* region, CMarker* found,
                            CmarkerList::Edge* edge);
  virtual int HitTestDetectedMarker(CDC* dc, CPoint point, CcursorRegion* region, CMarker* found,
                                    CmarkerList::Edge* edge, int trace);
  virtual void ClearAmplifiers() = 0;
  virtual void ClearAnnotations() = 0;
  // Splits the traces by scan filter.
  virtual int AutoFilter();
  // Uses background region 1 or 2 over start .. end.
  virtual int SubtractReg(int region, double start, double end);
  virtual int ClearSubtract(int region);
  // Fills the subtraction state; non-zero when the display has one.
  virtual int GetSubtractSettings(SubtractSettings* settings);
  // Amplified ranges take (low, high, factor), whatever order callers of
  // other displays may know.
  virtual void AmplifyMassRange(double low, double high, double factor) = 0;
  virtual void AmplifyTimeRange(double start, double end, double factor) = 0;
  virtual void ClearMassAmplifiers(double low, double high) = 0;
  virtual void ClearTimeAmplifiers(double start, double end) = 0;
  // The kind of the display's main x axis.
  virtual CursorInputType DisplayMainDataType() = 0;
  // The highest peak in an x range into `position`; non-zero when found.
  virtual int GetHighestPeakInRange(double low, double high, double& position);
  // The processed-peak records and their count; null when there are none.
  virtual stTesPeakInfo* GetProcessedPeakLabelData(int& count);
  virtual int GetCalculatedMassAndStdDeviation(double& mass, double& deviation);
  virtual void LabelMassPeakWithCharge();
  virtual void SetProcessingFiltersFlag(int flag);
  // Replaces the processing filters by a copy of `filters` (null: none).
  virtual void SetProcessingFilters(CStringArray* filters);
  virtual int GetProcessingFiltersFlag();
  // The display's own list.
  virtual CStringArray* GetProcessingFilters();

  // The "Add Text" / "Add Graphics" dialog on a copy of the request: on OK
  // the request takes the edited fields (the marker's end symbol is not
  // edited) and the answer is 1; otherwise 0 and the request is unchanged.
  int OptionsAddAnnotation(Annotation& annotation);
  int OptionsAddMarker(Marker& marker);

  // 1: ranges are clipped to the raw file's run header; 0: mass ranges are
  // clipped to m_RegLimits.
  void UseLimitsFromFile(int use) { m_bUseLimitsFromFile = use; }
  int PanUpValid() { return 1; }

protected:
  // Adds the annotation as one label of `labels`.
  void AddAnnotation(const Annotation& annotation, CtextLabel& labels, double x1, double y1, double x2,
                     double y2, int trace);
  // Adds the marker to `list`; a kind outside 0 .. 4 adds nothing.
  void AddMarker(const Marker& marker, CmarkerList& list, double x1, double y1, double x2, double y2,
                 int trace);
  // Clamp a range to the file's run header (mass: to m_RegLimits when
  // limits are not taken from files).
  void ClipMassRangeToFiles(CRawfile* file, double& low, double& high);
  void ClipTimeRangeToFiles(CRawfile* file, double& start, double& end);
  void ClipScanRangeToFiles(CRawfile* file, int& first, int& last);

  int m_bUseLimitsFromFile = 1;
  int m_bProcessingFilters = 0;
  CStringArray m_ProcessingFilters;

private:
  // Reads m_RegLimits; 1 when read, 0 when the defaults were set.
  static int Initialize();
};
