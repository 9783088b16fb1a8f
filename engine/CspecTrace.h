// Cspec: a spectrum trace of one or more segments (the first is the trace
// itself, each further one a Csegment it owns), drawn as a profile line, as
// coloured sticks or as a row of bands whose colour encodes intensity.  Also
// keeps the band table from which a nominal map paints many spectra as one
// picture.
#pragma once

#include <memory>
#include <vector>

#include "engine/CpeaksTrace.h"
#include "engine/Csegment.h"
#include "engine/IntensityColorRamp.h"

class Cspec : public CpeaksTrace {
public:
  enum Style : int {
    Profile = 0,  // a connected line in the profile colour
    Sticks = 1,   // sticks in the four stick colours
    Shades = 2,   // bands coloured by intensity
  };

  Cspec();
  ~Cspec() override;
  // A copy with segments of its own (see operator=).
  Cspec(const Cspec& other);
  // The peak-trace assignment and every member of the spectrum; each
  // further segment is copied into a new segment of this spectrum.
  Cspec& operator=(const Cspec& other);

  void SetColor(COLORREF colour) { m_Color = colour; }
  void SetStyle(Style style) { m_Style = style; }
  void SetProfileColor(COLORREF colour) { m_ProfileColor = colour; }
  // The six band colour stops, or grey from white to black; breaks even or
  // enhanced by factor.
  void SetShadeColors(COLORREF c0, COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5,
                      bool greyScale, bool enhance, double factor);
  void SetStickColors(COLORREF regular, COLORREF saturated, COLORREF rl, COLORREF e);
  void SetDisplayMode(int mode) { m_nDisplayMode = mode; }
  void SetScanIndex(int index) { m_nScanIndex = index; }

  COLORREF GetColor() const override { return m_Color; }
  CursorInputType GetXType() const override { return CURSOR_MASS; }
  // The locks of this trace and of every further segment.
  void LockBase(double base) override;
  void LockBase() override;
  void UnlockBase() override;
  // Number of segments, this trace included; 0 before the first SetPeaks.
  int GetNumSegments() const override { return m_nSegments; }
  // This trace for 0 (or with one segment), segment i otherwise; null for
  // an index beyond the segments.
  Ctrace* operator[](int i) override;
  double GetMinXData() override;
  double GetMaxXData() override;
  int DoSegmentedDisplay() override { return m_nDisplayMode; }
  int GetScanIndex() override { return m_nScanIndex; }

  // The first call gives the records to this trace; each later call adds a
  // segment.
  void SetPeaks(const _vx_data_peak* records, int count, LabelPeak* stream, int streamCount,
                CIsotopeList* isotopes) override;
  // These apply to this trace and to every further segment.
  void SetLabelling(int labelX, int decimals, int extraLabel, int scanNumber, int basePeak, int flags,
                    double offsetFactor, int rotate, int boxed, double threshold, int massDecimals, int baseline,
                    int charge, int noise, int resolution, int width) override;
  void SetExtraLabelling(int mode, double reference) override;
  void SetElemCompLabelling(int count, int mass, int rdbe, int error, int errorUnit, int displayUnit) override;
  void SetMassLabelOffset(double offset) override;

  // Lays the bands out over the window and rectangle (about 0.5 mm each, or
  // one per x unit); with allocate, a new zeroed table of one value per
  // band, which the caller deletes with delete[]; otherwise null.
  double* AllocateBandTable(CDC* dc, bool allocate);
  // Raises each band's value in the table to this spectrum's largest
  // normalised intensity in the band.
  void FillBandTable(double* table);
  // Paints the bands of a table laid out by AllocateBandTable.
  void DrawBand(CDC* dc, double* table);
  double GetBandWidth() const { return m_dBandWidth; }
  int GetBandCount() const { return m_nBandCount; }

  using CpeaksTrace::Draw;
  void Draw(CDC* dc) override;

private:
  void CreateColorTable();
  void ConvertToColor(double v, int& r, int& g, int& b) const { m_ramp.ConvertToColor(v, r, g, b); }
  // The bands of one segment's own records, painted at once.
  void DrawShades(CDC* dc, CpeaksTrace* segment);
  // Where the first band starts for a window from xFrom.
  double BandStart(double xFrom) const;

  COLORREF m_Color = 0;
  Style m_Style = Sticks;
  COLORREF m_ProfileColor = PALETTERGB(0, 0, 0);
  COLORREF m_ShadeColors[6];
  COLORREF m_StickColors[4];
  IntensityColorRamp m_ramp;
  bool m_bGreyScale = false;
  bool m_bEnhance = false;
  double m_dEnhanceFactor = 2.0;
  std::vector<std::unique_ptr<Csegment>> m_segments;  // the second and further segments
  int m_nSegments = 0;
  int m_nDisplayMode = 0;
  int m_nScanIndex = 0;
  double m_dBandWidth = 0.0;  // 0 until AllocateBandTable
  int m_nBandCount = 0;
};
