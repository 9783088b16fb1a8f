// CgraphReport: the page every chart is drawn on.  It owns one graph with
// everything around it (the heading block, annotation and peak-label sets,
// four marker lists, the amplified x ranges, the page font and the axis
// names), keeps the page's display settings, scales each trace's segments to
// one intensity scale before drawing, and stores itself in the layout
// archive.  The base of every graph report and graph display.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Camplify.h"
#include "engine/Cborder.h"
#include "engine/CfontAttributes.h"
#include "engine/Cgraph.h"
#include "engine/CgraphSplit.h"
#include "engine/CmarkerList.h"
#include "engine/CtextBlock.h"
#include "engine/CtextLabel.h"
#include "engine/Ctile.h"
#include "engine/Ctrace.h"
#include "module/LabelStrings.h"
#include "platform/afx/CString.h"

class CcursorInput;

class CgraphReport : public CdrawnRect, public CgraphReportFontName {
  DECLARE_SERIAL(CgraphReport)

public:
  // When an axis name is drawn.
  enum Named : int {
    NeverNamed = 0,
    NamedWhenPrinting = 1,  // only on a printer or into a metafile
    AlwaysNamed = 2,
  };
  static constexpr int kTraceNames = 8;  // per-trace settings of traces 0..7

  // The display settings, stored as one block: 152 bytes, little-endian,
  // padded with zeros to 256 in the archive.
  struct Settings {
    int32_t xNamed = AlwaysNamed;
    int32_t yNamed = AlwaysNamed;
    int32_t zNamed = AlwaysNamed;
    int32_t xOption = 1;
    int32_t yOption = 1;
    int32_t zOption = 1;
    int32_t xOffsetOn = 0;
    int32_t yOffsetOn = 0;
    double xOffset = 0.2;
    double yOffset = 1.0;
    double rangeLow = 0.0;
    double rangeHigh = 1.0;
    int32_t splitOn = 0;
    int32_t splitCount = 2;
    int32_t baseMode = Ctrace::DisplayedWindow;
    int32_t normalMode = Ctrace::PercentOfBase;
    int32_t scaledSame = 1;
    int32_t padding1 = 0;
    double normalLow = 0.0;
    double normalHigh = 100.0;
    double firstGap = 1.0;
    double secondGap = 1.0;
    int32_t lowFollowsData = 1;
    int32_t highFollowsData = 1;
    double realTimeLow = 0.0;
    double realTimeHigh = 0.0;
    int32_t lastWord = 1;
    int32_t padding2 = 0;
  };
  static_assert(sizeof(Settings) == 152);
  static_assert(offsetof(Settings, xOffset) == 32 && offsetof(Settings, splitOn) == 64 &&
                offsetof(Settings, normalLow) == 88 && offsetof(Settings, lowFollowsData) == 120 &&
                offsetof(Settings, lastWord) == 144);

  // The tile's font bounds read from the registry, once per process.
  static double dMinFontSize;
  static double dMaxFontSize;

  CgraphReport();
  // Copies labels, markers (the other marker lists start empty), amplifiers,
  // names, per-trace flags, font, graph, tile layout and settings; the
  // process box is off and printing not suppressed.
  CgraphReport(const CgraphReport& other);
  CgraphReport& operator=(const CgraphReport&) = delete;
  ~CgraphReport() override;

  // Schema 3; schemas 0 to 2 load.
  void Serialize(CArchive& ar) override;
  using CdrawnRect::Draw;
  void Draw(CDC* dc) override;

  // Axes.
  void SetXAxis(int option, CString& name, Named named);
  void SetYAxis(int option, CString& name, Named named, int trace);
  void SetZAxis(int option, CString& name, Named named);
  void SetXAxisName(const wchar_t* name);
  void SetYAxisName(int trace, const wchar_t* name);
  CString GetXAxisName() const { return m_sXAxisName; }
  CString GetYAxisName(int trace) const;
  CString GetZAxisName() const { return m_sZAxisName; }
  void SetPercentYScale(int trace, int on);
  int GetPercentYScale(int trace) const;
  void NameFromDetectorType(int trace, int on);
  int NameFromDetectorType(int trace) const;
  void SetGlobalYAxisLabel(int on);
  int GetGlobalYAxisLabel() const { return m_bGlobalYAxisLabel; }
  void SetAxisOffsets(int xOn, double x, int yOn, double y);
  void SetAxisOffsetsFlags(int xOn, int yOn);
  void SetLabellingGaps(double first, double second);

  // Normalisation and ranges.
  void SetNormalization(Ctrace::NormalMode mode, double low, double high);
  void SetNormalization(Ctrace::NormalMode mode, Ctrace::BaseMode baseMode, int scaledSame, double low,
                        double high);
  void GetNormalization(Ctrace::NormalMode* mode, double* low, double* high) const;
  void ResetNormalization();
  void SetRange(double low, double high);
  void SetRTRange(double low, double high);
  // Whether each end of the x range follows the data (the files' limits).
  void SetRangeFollowsData(int low, int high) {
    m_Settings.lowFollowsData = low;
    m_Settings.highFollowsData = high;
  }
  // The count is kept within 1 .. kMaxSplits.
  void SetSplits(int on, int count);
  // More strips than the tallest printed page has room for: each would be
  // lower than its own axis labels.
  static constexpr int kMaxSplits = 256;
  // Vertical zoom on the normalisation window; 0 (with a beep) at the limits.
  int ExpandVertical(double factor);
  int ContractVertical(double factor);
  // Lets the x range follow the data again; 0 when it already did.
  int RangeFull();
  // The process box over low..high, drawn with the markers.
  void ProcessBoxRequired(double low, double high);

  // Font: the tile's size bounds and the face; neither the registry nor the
  // class-wide values change.
  void SetFontAttributes(const CString& face, double minSize, double maxSize);
  // Non-zero: Draw draws nothing, on any device.
  void SuppressPrint(int suppress) { m_bSuppressPrint = suppress; }
  void ShowPathName(int on) { m_Graph.ShowPathName(on); }
  int IsShowPathName() const { return m_Graph.IsShowPathName(); }
  void SetCursorInput(CcursorInput* cursor) { m_Graph.SetCursorInput(cursor); }
  void ClearCursorInput() { m_Graph.ClearCursorInput(); }

  // The graph's real-time flags.
  int RTClient() const { return m_Graph.RTClient(); }
  int RTDisplayActive() const { return m_Graph.RTDisplayActive(); }
  void RTDisplayActive(int on) { m_Graph.RTDisplayActive(on); }
  int RTClearGraphOnDraw() const { return m_Graph.RTClearGraphOnDraw(); }
  void RTClearGraphOnDraw(int on) { m_Graph.RTClearGraphOnDraw(on); }
  int EraseTheTraceArea() const { return m_Graph.EraseTheTraceArea(); }
  void EraseTheTraceArea(int on) { m_Graph.EraseTheTraceArea(on); }

  CtextLabel& Annotations() { return m_Annotations; }
  CmarkerList& Markers() { return m_Markers; }
  CmarkerList& DetectedMarkers() { return m_DetectedMarkers; }
  CmarkerList& NoiseRegionMarker() { return m_NoiseRegionMarkers; }
  Camplify& Amplifiers() { return m_Amplifiers; }
  CfontAttributes& Font() { return m_Font; }
  const Settings& GetSettings() const { return m_Settings; }

protected:
  // The name to draw under a name mode: null for none.
  const wchar_t* GetAxisName(CDC* dc, Named named, CString& name) const;
  // A stored label offset (characters) as a derived page loads it: from 0
  // (also for one that is not a number) to `largest`. Labels are tried at
  // every pixel step of their offset, so a larger one only costs time.
  static double LabelOffsetWithin(double offset, double largest) {
    return offset > 0.0 ? (offset < largest ? offset : largest) : 0.0;
  }

  CtextLabel m_Annotations;
  CtextLabel m_PeakLabels;
  CmarkerList m_Markers;
  CmarkerList m_DetectedMarkers;
  CmarkerList m_PurityMarkers;
  CmarkerList m_NoiseRegionMarkers;
  Camplify m_Amplifiers;
  CString m_sXAxisName;
  CString m_sYAxisName[kTraceNames];
  CString m_sZAxisName;
  CfontAttributes m_Font;
  int m_bPercentYScale[kTraceNames] = {1, 1, 1, 1, 1, 1, 1, 1};
  int m_bGlobalYAxisLabel = 1;
  int m_bNameFromDetectorType[kTraceNames] = {1, 1, 1, 1, 1, 1, 1, 1};
  Settings m_Settings;
  Cgraph m_Graph;
  Ctile m_Tile;
  CgraphSplit m_Split;
  CtextBlock m_Heading;
  Cborder m_Border;
  int m_bProcessBoxOff = 1;
  double m_dProcessBoxLow = 0.0;
  double m_dProcessBoxHigh = 0.0;
  int m_bSuppressPrint = 0;

private:
  // Reads the face and the font bounds once per process and gives them to
  // this page.
  void UseRegistryFont();
  static void ReadRegistryFont();
  // Every segment of a trace on the scale of its largest segment.
  void ScaleSegments();
  void ApplyAxisNames(CDC* dc);
  // The per-trace flags and the global label, into the graph.
  void MirrorIntoGraph();
  void LoadNames(CArchive& ar, UINT schema);
  void StoreNames(CArchive& ar);
  // The process box over the process range, height the graph's base.
  void AddProcessBox(double* base);
};
