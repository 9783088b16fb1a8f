// CchroMapReport: the graph page of a map: many rows of intensity over one
// shared x axis (a chromatogram per mass or wavelength band, or a product-ion
// row across precursors), drawn as a stack of traces, a 3-D overlay or a
// density map.  It keeps the map styles, colours and normalisation, builds
// one row trace over each of the caller's arrays and holds the fixed label
// texts the map displays print.  The base of the map and ion map displays,
// and drawn alone as the style preview of the map option pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/C3DMap.h"
#include "engine/Caxis.h"
#include "engine/CchroMapTrace.h"
#include "engine/CgraphReport.h"
#include "engine/CindexToData.h"
#include "engine/TraceType.h"
#include "module/LabelStrings.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/RawTypes.h"

class CMapAxisDlg;
class CMapColorDlg;
class CMapStyleDlg;
class CVirtualData;

class CchroMapReport : public CgraphReport, public CchroMapReportLabels {
  DECLARE_SERIAL(CchroMapReport)

public:
  // How the rows are laid out.
  enum MapLayout : int {
    Stack = 0,    // one trace above the other
    Overlay = 1,  // a 3-D overlay filled in the 3-D style
    Density = 2,  // a density map seen from above
  };
  // How the 3-D overlay is filled (the C3DMap styles 0 to 5).
  enum Map3dStyle : int {
    PlainLines = 0,     // a line down from each point
    ColouredLines = 1,  // the same, coloured by intensity
    NoFill = 2,         // the rows' lines joined to the row behind
    SolidColour = 3,    // quadrilaterals in the solid fill colour
    Shaded = 4,         // quadrilaterals coloured by intensity
    ShadedFramed = 5,   // the same, framed in the line colour
  };
  // Over which points each row finds its largest peak.
  enum NormMode : int {
    NormSubsection = 0,  // the largest peak in the subsection
    NormTimeRange = 1,   // in the displayed x range
    NormAllTimes = 2,    // over the whole row
  };

  // The map settings as they are stored: 128 bytes, little-endian, the
  // flags one byte each (0 or 1), reserved bytes zero.
  struct MapSettings {
    double angle1 = 30.0;  // first overlay angle (elevation), degrees
    double angle2 = 30.0;  // second overlay angle (skew), degrees
    int32_t backdrop = 1;  // a backdrop behind the 3-D overlay
    int32_t layout = Density;
    int32_t style3d = Shaded;
    int32_t normalisation = NormTimeRange;
    int32_t normValue = 1;  // 1 all rows on one scale, 0 each row alone (modes 1 and 2)
    COLORREF backdropColor = RGB(192, 192, 192);  // also the overlay's edge colour
    COLORREF lineColor = RGB(128, 0, 0);
    COLORREF shade0 = RGB(255, 255, 255);
    COLORREF shade100 = RGB(0, 0, 0);
    COLORREF solidColor = RGB(255, 0, 255);
    COLORREF shade20 = RGB(255, 255, 64);
    COLORREF shade40 = RGB(210, 0, 210);
    COLORREF shade60 = RGB(32, 192, 32);
    COLORREF shade80 = RGB(192, 0, 0);
    BYTE grayScale = 0;  // the density map in grey levels
    BYTE gridLines = 0;  // grid lines over the map
    BYTE logScale = 0;   // the density scale compressed by the factor
    BYTE reserved75[5] = {};
    double factor = 2.0;  // the compression factor of the density scale
    BYTE reserved88[40] = {};
  };
  static_assert(sizeof(MapSettings) == 128);
  static_assert(offsetof(MapSettings, backdrop) == 16 && offsetof(MapSettings, backdropColor) == 36 &&
                offsetof(MapSettings, shade20) == 56 && offsetof(MapSettings, grayScale) == 72 &&
                offsetof(MapSettings, factor) == 80 && offsetof(MapSettings, reserved88) == 88);

  // Maps a point index of the rows to its x value from the caller's array
  // (not owned; it must outlive the rows).
  class CindexToTime : public CindexToData {
  public:
    void SetValues(const double* values) { m_pValues = values; }
    double DataAt(int index) const override { return m_pValues[index]; }

  private:
    const double* m_pValues = nullptr;  // not owned
  };

  CchroMapReport();
  // The graph page, the map settings, the title and the step; no rows, a
  // fresh map and index converter.
  CchroMapReport(const CchroMapReport& other);
  CchroMapReport& operator=(const CchroMapReport&) = delete;
  ~CchroMapReport() override;

  // Schema 1; schema 0 loads.
  void Serialize(CArchive& ar) override;
  using CgraphReport::Draw;
  // The map in its layout; without rows only the no-match text.
  void Draw(CDC* dc) override;
  // The heading line; the map displays fill it, the report alone has none.
  virtual void Heading() {}

  // Settings.
  void SetStyles(double angle1, double angle2, int backdrop, MapLayout layout, Map3dStyle style);
  void SetColors(COLORREF backdrop, COLORREF line, COLORREF shade0, COLORREF shade20, COLORREF shade40,
                 COLORREF shade60, COLORREF shade80, COLORREF shade100, COLORREF solid, bool grayScale,
                 bool logScale, double factor);
  // Mode and value here; low, high and the normal mode in the graph page.
  void SetNormalization(NormMode mode, int value, double low, double high, Ctrace::NormalMode normalMode);
  using CgraphReport::SetNormalization;
  void SetGrid(bool on) { m_MapSettings.gridLines = on ? 1 : 0; }
  // The row width in row units; values of 0 or less are ignored.
  void StepSize(double step);
  double StepSize() const { return m_dStep; }
  int GetOverlay() const { return m_MapSettings.layout == Overlay ? 1 : 0; }
  int GetBackdrop() const { return m_MapSettings.backdrop; }
  MapLayout GetLayout() const { return static_cast<MapLayout>(m_MapSettings.layout); }
  NormMode GetMapNormMode() const { return static_cast<NormMode>(m_MapSettings.normalisation); }
  const MapSettings& GetMapSettings() const { return m_MapSettings; }
  const CString& GetTitle() const { return m_sTitle; }

  // Axis names and the mass label for a detector; relative picks the
  // relative Y-axis name.
  void SetLabelStrings(VirtualDeviceType device, int relative);
  // Index 0 the absolute name, 1 the relative one (empty for others).
  static CString GetDefYName(VirtualDeviceType device, int index);
  // SetLabelStrings(device, 1), then the first Y axis's name-from-detector
  // flag, scale and name from the registry's defaults for the device.
  void SetScaleAndLabelsBasedOnQuarrionConfig(VirtualDeviceType device);

  // The number of rows for a value range with the step, and the row range
  // they cover; a step that is not a whole number is evened out over the
  // range.  Callers pass low <= high.  A range that is no number has no rows;
  // one of more than kMostRows rows has kMostRows (whole steps from low, or
  // a step evened out over the range).
  int NumberOfTraces(double low, double high);
  // More rows than any cell has pixel rows to show.
  static constexpr int kMostRows = 1 << 16;
  // Replaces the rows: `rows` rows of `points` values each over the x
  // values (neither array is copied: both must outlive the rows); xFirst and
  // xLast are the rows' value range the heading shows; the fifth argument
  // is not used.  A non-zero type makes the rows' x axis the ion map's.
  void SetTraces(int points, int rows, double xFirst, double xLast, double, float* const* data,
                 const double* x, TraceType type, const CString* title);
  int GetNumberOfTraces() const { return m_nRows; }
  const CchroMapTrace* GetRow(int row) const;
  void GetRowRange(double* low, double* high) const {
    *low = m_dRowLow;
    *high = m_dRowHigh;
  }
  void GetXRangeOfRows(double* first, double* last) const {
    *first = m_dXFirst;
    *last = m_dXLast;
  }
  // Locks (and unlocks) every row's base at the value.
  void SetTracesFixScale(double base);
  void ResetTracesFixScale();

  // The Style and Color option pages the map displays share: filled from
  // the map settings (angles as whole degrees, truncated) with the preview
  // copy they draw, and read back into them.  withScales: the grey-scale,
  // log-scale and factor settings too (the ion map does not offer them).
  void FillStyleDialog(CMapStyleDlg& page, CchroMapReport* preview) const;
  void ReadStyleDialog(const CMapStyleDlg& page);
  void FillColorDialog(CMapColorDlg& page, CchroMapReport* preview, bool withScales) const;
  void ReadColorDialog(const CMapColorDlg& page, bool withScales);
  // The Axis page likewise, with the detector stream whose name the
  // intensity axis may show; the custom name is the second Y-axis name
  // (the first when that is empty).
  void FillAxisDialog(CMapAxisDlg& page, CchroMapReport* preview, const CVirtualData* stream,
                      VirtualDeviceType detector) const;
  void ReadAxisDialog(const CMapAxisDlg& page);

protected:
  // Deletes the rows.
  void ClearTraceList();
  // The normalisation into the split graph, the page and every row.
  void SetTraceBaseModes();
  // The depth axis and the right column for the row count.
  void SetUpDepthAxis(const wchar_t* depthName);
  // The map's drawing settings for the layout.
  void SetUpLayout();

  MapSettings m_MapSettings;
  CString m_sTitle;
  C3DMap m_Map;
  int m_nRows = 0;
  std::vector<std::unique_ptr<CchroMapTrace>> m_Rows;
  std::vector<Ctrace*> m_RowPointers;  // the same rows, as the graph's array
  CindexToTime m_IndexToTime;
  int m_nPoints = 0;
  double m_dRowLow = 0.0;   // value range covered by the rows (NumberOfTraces)
  double m_dRowHigh = 0.0;
  double m_dXFirst = 0.0;   // the rows' value range given with them
  double m_dXLast = 0.0;
  double m_dStep = 1.0;     // row width in row units (mass or wavelength)
  std::unique_ptr<Caxis> m_pDepthAxis;  // built by each drawing of two rows or more
  CString m_sDepthName;                 // the name it shows

private:
  void LoadLabels();
};
