// Ctrace: the abstract curve of a graph.  It holds the plotting rectangle the
// graph gives it (its CdrawnRect rectangle), its title and label rectangle,
// the helpers it draws with (font, marker lists, skyline, clash boxes,
// amplifier) and the intensity-scaling state that every graph applies to it:
// the normal mode, the base mode and counted locks on its base and minimum.
// No pointer it holds is owned.
#pragma once

#include "engine/CdrawnRect.h"
#include "engine/CursorInputType.h"
#include "engine/TraceType.h"
#include "platform/afx/CString.h"

class CFilter;
class Camplify;
class Cclashbox;
class Ccollision;
class CfontAttributes;
class CmarkerList;

class Ctrace : public CdrawnRect {
public:
  // How the intensity axis is scaled.
  enum NormalMode : int {
    PercentOfBase = 0,  // a range in percent of the trace's absolute base
    FixedRange = 1,     // a fixed absolute range
    AutoRange = 2,      // the current minimum to the current base, frozen as percents when set
  };
  // Over which points the data maximum and minimum are taken.
  enum BaseMode : int {
    DisplayedWindow = 0,  // the points of the displayed window
    WholeTrace = 1,       // every point
    SecondRange = 2,      // a second selected range (peak-record traces)
  };

  // A placeholder rectangle (1, 1, 2, 2) until the graph places the trace.
  Ctrace();
  ~Ctrace() override = default;

  using CdrawnRect::Draw;

  // The displayed x range (x0..x1) and, for traces that use it, y0..y1.
  virtual void SetRange(double x0, double x1, double y0, double y1) = 0;
  // The index window of the displayed range; the base ignores it.
  virtual void SetIndexRange(int first, int last);
  virtual CursorInputType GetXType() const = 0;
  virtual CursorInputType GetYType() const = 0;
  // Palette-relative black unless a trace has a colour of its own.
  virtual COLORREF GetColor() const;
  // Counted locks: the first lock fixes the value (the given one, or the
  // current data maximum / minimum); nested locks keep it.  Callers balance
  // locks and unlocks; an unlock without a lock is ignored.
  virtual void LockBase(double base);
  virtual void LockBase();
  virtual void UnlockBase();
  virtual void LockMin(double minimum);
  virtual void LockMin();
  virtual void UnlockMin();
  // A trace of several segments (a spectrum) answers these so that the
  // graph sizes, ranges and draws each segment as a trace of its own.
  virtual int GetNumSegments() const;
  virtual Ctrace* operator[](int segment);
  virtual double GetMinXData();
  virtual double GetMaxXData();
  virtual int DoSegmentedDisplay();
  virtual int GetScanIndex();
  // The data maximum and minimum under the base mode.
  virtual double GetMaxYData() = 0;
  virtual double GetMinYData() = 0;

  void SetTitle(const CString& title, bool hasFormula) {
    m_sTitle = title;
    m_bTitleHasFormula = hasFormula;
  }
  const CString& GetTitle() const { return m_sTitle; }
  bool TitleHasFormula() const { return m_bTitleHasFormula; }
  void SetTraceNumber(int number) { m_nTraceNumber = number; }
  int GetTraceNumber() const { return m_nTraceNumber; }
  void SetHighlight(int highlight) { m_bHighlight = highlight; }
  int GetHighlight() const { return m_bHighlight; }
  void SetTraceType(TraceType type) { m_TraceType = type; }
  TraceType GetTraceType() const { return m_TraceType; }
  void SetLabelRect(const RECT& rect) { m_LabelRect = rect; }
  RECT GetLabelRect() const { return m_LabelRect; }

  void SetFontAttributes(CfontAttributes* font) { m_pFont = font; }
  void SetMarker(CmarkerList* markers) { m_pMarker = markers; }
  void SetDetectedMarker(CmarkerList* markers) { m_pDetectedMarker = markers; }
  void SetPurityMarker(CmarkerList* markers) { m_pPurityMarker = markers; }
  void SetNoiseRegionMarker(CmarkerList* markers) { m_pNoiseRegionMarker = markers; }
  void SetCollision(Ccollision* collision) { m_pCollision = collision; }
  void SetClashbox(Cclashbox* clashbox) { m_pClashbox = clashbox; }
  void SetFilter(const CFilter* filter) { m_pFilter = filter; }
  const CFilter* GetFilter() const { return m_pFilter; }
  void SetAmplifier(Camplify* amplifier) { m_pAmplifier = amplifier; }

  // Mode 1 takes low..high as the fixed range; mode 2 freezes the current
  // minimum and base as percents of the absolute base; mode 0 takes low and
  // high as percents.
  void SetScalingMode(NormalMode mode, double low, double high);
  void SetBaseMode(BaseMode mode) { m_BaseMode = mode; }
  // The modes and the intensity range (absolute values); the percents only
  // when their pointers are given.  Any pointer may be null.
  void GetScalingMode(NormalMode* mode, BaseMode* baseMode, double* low, double* high, double* percentLow,
                      double* percentHigh);
  // The same, first writing the base, the minimum and the absolute base.
  void GetScalingModeEx(NormalMode* mode, BaseMode* baseMode, double* low, double* high, double* percentLow,
                        double* percentHigh, double* minimum, double* base, double* absoluteBase);

  // The locked base, or the data maximum.
  double GetBase();
  // The locked minimum, or the data minimum.
  double GetMin();
  // The larger of |base| and |minimum|: a trace of negative values scales by
  // its magnitude.
  double GetAbsBase();

  // The highlight panel over the label rectangle, on screens only.
  void DrawHighlight(CDC* dc);

protected:
  // The intensity range of the current mode for an absolute base.
  void WriteRange(double absoluteBase, double* low, double* high) const;

  TraceType m_TraceType = TRACE_ORDINARY;
  RECT m_LabelRect{0, 0, 0, 0};
  CfontAttributes* m_pFont = nullptr;
  CmarkerList* m_pMarker = nullptr;
  CmarkerList* m_pDetectedMarker = nullptr;
  CmarkerList* m_pPurityMarker = nullptr;
  CmarkerList* m_pNoiseRegionMarker = nullptr;
  Ccollision* m_pCollision = nullptr;
  Cclashbox* m_pClashbox = nullptr;
  const CFilter* m_pFilter = nullptr;
  double m_dWholeMax = 0.0;   // cache of the maximum over every point
  double m_dWindowMax = 0.0;  // cache of the maximum over the window
  int m_bWholeMaxValid = 0;
  int m_bWindowMaxValid = 0;
  NormalMode m_NormalMode = PercentOfBase;
  BaseMode m_BaseMode = DisplayedWindow;
  double m_dFixedHigh = 1.0;
  double m_dFixedLow = 0.0;
  double m_dPercentLow = 0.0;
  double m_dPercentHigh = 100.0;
  Camplify* m_pAmplifier = nullptr;
  int m_nBaseLocks = 0;
  double m_dLockedBase = 0.0;
  int m_nMinLocks = 0;
  double m_dLockedMin = 0.0;
  CString m_sTitle;
  bool m_bTitleHasFormula = false;
  int m_nTraceNumber = 0;
  int m_bHighlight = 0;
};
