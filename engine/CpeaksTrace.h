// CpeaksTrace: the trace over an array of peak records sorted by ascending
// position (the points of a chromatogram, the peaks of a spectrum, the points
// of a calibration curve), with apex labels, flag letters, composition labels
// from a label stream and a composition engine, processed-peak regions and
// detected-peak shading.  It owns none of the records.  It is never drawn
// itself: the derived traces draw it as sticks (DrawLines), as a connected
// line (DrawConnected) or as one symbol per point (DrawSymbols).
#pragma once

#include <vector>

#include "engine/ApexLabelLines.h"
#include "engine/Csymbol.h"
#include "engine/Ctrace.h"
#include "engine/ElemCompLabels.h"
#include "engine/PeakLabel.h"
#include "platform/afx/CRect.h"
#include "platform/analysis/PeakInfo.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/stTesPeakInfo.h"

class CIsotopeList;
class CcursorInput;
class CmarkerList;
class CtextLabel;

class CpeaksTrace : public Ctrace {
  friend class Cspec;  // draws the bands of its segments

public:
  using PeakLabel = ::PeakLabel;
  static constexpr int kTesPeakColors = 16;

  CpeaksTrace();
  ~CpeaksTrace() override = default;
  CpeaksTrace(const CpeaksTrace&) = delete;
  // Copies the records and the window, the annotations and the labelling
  // options of the record labels with the extra line and the mass label
  // offset (not the label stream, the composition options or the Ctrace
  // state).
  CpeaksTrace& operator=(const CpeaksTrace& other);

  // The window xFrom..xTo (xTo below xFrom taken as xFrom) and the second
  // range of base mode 2 (both 0.0: not in force, the old one kept).
  void SetRange(double xFrom, double xTo, double secondFrom, double secondTo) override;
  CursorInputType GetYType() const override { return CURSOR_INTENSITY; }
  // Position of the first and last record; 0.0 without records.
  double GetMinXData() override;
  double GetMaxXData() override;
  // The largest intensity in the window, over all records or in the second
  // range by the base mode (cached); 0.0 without records.
  double GetMaxYData() override;
  // The smallest intensity in the window; 0.0 without one.  Not cached.
  double GetMinYData() override;

  // The records (and label stream and composition engine, all may be null).
  virtual void SetPeaks(const _vx_data_peak* records, int count, LabelPeak* stream, int streamCount,
                        CIsotopeList* isotopes);
  // Records the chromatogram draws over itself as its baseline.
  virtual void SetBaselinePeaks(const _vx_data_peak* records, int count);
  // decimals are held within 0..10 and the offset factor at 0 or above.
  virtual void SetLabelling(int labelX, int decimals, int extraLabel, int scanNumber, int basePeak, int flags,
                            double offsetFactor, int rotate, int boxed, double threshold, int massDecimals,
                            int baseline, int charge, int noise, int resolution, int width);
  // mode 1: reference - position; other non-zero: position - reference.
  virtual void SetExtraLabelling(int mode, double reference);
  // Also trims the composition engine's result count.
  virtual void SetElemCompLabelling(int count, int mass, int rdbe, int error, int errorUnit, int displayUnit);
  virtual void SetMassLabelOffset(double offset);

  void GetRange(double* from, double* to) const;
  const _vx_data_peak* GetPeaks(int* count) const;
  void TesPeakInformation(stTesPeakInfo* records) { m_pTesPeakInfo = records; }
  stTesPeakInfo* TesPeakInformation() const { return m_pTesPeakInfo; }
  // 1 and stored for index 0..15, else 0.  kBuiltInPen keeps the ramp pen.
  int TesPeakColor(int index, COLORREF colour);
  // 0 for an index outside 0..15.
  COLORREF TesPeakColor(int index) const;
  int IsLabelStreamData() const { return m_pLabelStream && m_nLabelStream ? 1 : 0; }
  // Not owned.
  void SetAnnotation(CtextLabel* labels) { m_pAnnotation = labels; }
  void SetDetectedAnnotation(CtextLabel* labels, int mode) {
    m_pDetectedAnnotation = labels;
    m_nDetectedAnnotationMode = mode;
  }
  void SetLabelRegions(CcursorInput* regions) { m_pLabelRegions = regions; }
  // 0: DrawConnected draws markers and labels but neither line nor shading.
  void ShowTrace(int show) { m_bShowTrace = show; }
  void SetBaseline(int on) { m_labelling.baseline = on; }

  // Searches over records sorted by position (PeakSearch.h).
  const _vx_data_peak* FindFirstPeak(const _vx_data_peak* records, int count, double x) const;
  const _vx_data_peak* FindFirstPeakInRange(const _vx_data_peak* records, int count, double x, double xEnd) const;
  // The first of the trace's records at or after x from.
  const _vx_data_peak* FindFirstPeak() const;
  // The trace's record nearest to x.
  const _vx_data_peak* FindPeak(double x) const;

  // Sticks in four pens chosen by the records' flags.
  void DrawLines(CDC* dc, COLORREF regular, COLORREF saturated, COLORREF rl, COLORREF e);
  // A line through the records, with the detected peaks shaded under it.
  // The DC's pen, brush, font and clip are kept.
  void DrawConnected(CDC* dc, COLORREF colour);
  void DrawSymbols(CDC* dc, COLORREF colour, Csymbol::SymbolType type);
  // Non-zero when point lies on the symbol of a record drawn over low..high;
  // x and y then get its position and intensity.
  int HitTestSymbols(CDC* dc, CPoint point, double low, double high, double& x, double& y);

protected:
  void FillDetectedPeak(CDC* dc, const _vx_data_peak* start, const _vx_data_peak* end, double y1, double y2,
                        double xFrom, double xTo, Camplify* amplifier, double low, double high, CRect rect,
                        eFillDirection direction);

  // What one drawing call works with: the rectangle, the intensity range and
  // the scales between data and pixels.
  struct Plot {
    int left = 0, top = 0, right = 0, bottom = 0;
    double low = 0.0, high = 0.0;
    double xScale = 0.0, yScale = 0.0;  // yScale 0.0 for an empty intensity range
    Camplify* amplifier = nullptr;      // the trace's, when it holds ranges
    CSize charSize;
  };
  Plot MakePlot();
  // The amplifier when it holds ranges, else null.
  Camplify* FilledAmplifier() const;

  int m_nDetectedAnnotationMode = 0;
  ApexLabelling m_labelling;
  double m_dOffsetFactor = 2.0;  // character widths a label may move sideways
  int m_bRotateLabels = 0;
  int m_bBoxedLabels = 0;
  double m_dLabelThreshold = 0.0;
  double m_dSymbolDiameter = 0.0834;  // inches
  int m_bLabellingOff = 0;  // DrawConnected labels nothing (the baseline overlay)
  const _vx_data_peak* m_pPeaks = nullptr;
  const _vx_data_peak* m_pBaselinePeaks = nullptr;
  int m_nPeaks = 0;
  int m_nBaselinePeaks = 0;
  double m_dXFrom = 0.0;
  double m_dXTo = 1000.0;
  int m_bSecondRange = 0;
  double m_dSecondFrom = 0.0;
  double m_dSecondTo = 0.0;
  CtextLabel* m_pAnnotation = nullptr;
  CtextLabel* m_pDetectedAnnotation = nullptr;
  LabelPeak* m_pLabelStream = nullptr;
  int m_nLabelStream = 0;
  CIsotopeList* m_pIsotopeList = nullptr;
  ElemCompLabelling m_elemComp;
  CcursorInput* m_pLabelRegions = nullptr;
  stTesPeakInfo* m_pTesPeakInfo = nullptr;
  COLORREF m_TesPeakColors[kTesPeakColors];
  int m_bShowTrace = 1;

private:
  // Largest intensity of the records from x0 to x1; -1e50 when none.
  double WindowMaximum(double x0, double x1) const;

  // Shared steps of the two drawing operations.
  bool LabellingOn() const;
  // Room for the candidates of one call that walks `walked` records.
  size_t CandidateCapacity(const Plot& plot, int walked) const;
  void SetUpApexLabels(CtextLabel& labels, const Plot& plot) const;
  void DrawMarkers(CDC* dc, CmarkerList* markers, int layer, const Plot& plot) const;
  void AddStreamCandidates(std::vector<PeakLabel>& candidates, size_t capacity, const Plot& plot) const;
  void DrawAnnotations(CDC* dc, const Plot& plot, bool forceOnGraph);
  // Fills the apex labels: with compositions in two passes around a test
  // draw (then true), else in one.
  bool FillApexLabels(CDC* dc, CtextLabel& labels, std::vector<PeakLabel>& candidates, const Plot& plot,
                      bool connected);
  // Draws them (only the placed ones after two passes) and makes their
  // cursor regions.
  void DrawApexLabels(CDC* dc, CtextLabel& labels, bool twoPasses);
  void ShadeDetectedPeaks(CDC* dc, CmarkerList* markers, const Plot& plot);
  // The line of DrawConnected over the walked records; collects apex
  // candidates and saturation letters.
  void WalkConnected(CDC* dc, const _vx_data_peak* start, int walked, const Plot& plot, class TesPeakPenSet* pens,
                     bool labelling, std::vector<PeakLabel>& candidates, size_t capacity, CtextLabel& flagLabels);

  // Apex labels.
  void MakeApexLabelList(CDC* dc, CtextLabel& labels, PeakLabel* begin, PeakLabel* end,
                         const wchar_t* decimalsFormat, const CSize& charSize, bool labelStream,
                         bool skipCompositions, bool secondPass, bool thinOut);
  // Width of 2.0 written with the format; *limit becomes 10.0.
  int InitialLabelWidth(CDC* dc, const wchar_t* format, double* limit) const;
  int TextWidth(CDC* dc, const CString& text) const;
  void DrawFlags(CDC* dc, CtextLabel& flagLabels);
  void CreateCursorRegionsForPeakLabels(bool labelStream);
  // The record a label key names, checked to lie in the records (or the
  // label stream); false for a key that is not one of them.
  bool KeyedPoint(const void* key, bool labelStream, double* x, double* y) const;
};
