// CmapDisplay: the map cell of a display set.  It shows one mass-spectrometer
// or PDA stream of a raw file as a map: each row a band of m/z values (or of
// wavelengths), each column one scan that passes the display's scan filter,
// each cell that band's intensity in that scan.  It builds the band tables
// for its cell, reads the scans lazily as they come into the shown time
// range, hands the rows to its map report and answers the display
// interface's range, pan, zoom, scaling, annotation and amplifier
// operations.  Its band width lives in the module's side table
// (ExtDataRegistry), one block per display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "charts/CchroMapReport.h"
#include "charts/CrawDisplay.h"
#include "data/CDataObj.h"
#include "module/ExtDataRegistry.h"
#include "platform/afx/CString.h"
#include "platform/registry/CDoubleRangeValKey.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/PeakRecords.h"

class CMapNormDlg;
class CRawfile;
class CTR_FilterStruct;
class CVirtualData;
struct runheader;

class CmapDisplay : public CchroMapReport, public CrawDisplay {
  DECLARE_SERIAL(CmapDisplay)

public:
  // The display's extra block in the side table: its band width.
  using ExtData_t = MapDisplayExtData;

  // The display's settings as they are stored: 64 bytes, little-endian.
  struct MapDisplaySettings {
    double massLow = 0.0;   // mass (or wavelength) range shown, m/z or nm
    double massHigh = 0.0;
    int16_t stackSize[2] = {400, 50};     // kept for the layouts, HIMETRIC; not used
    int16_t overlaySize[2] = {150, 150};
    int16_t densitySize[2] = {50, 50};
    BYTE basePeak = 1;    // 1 the base peak of each band, 0 the sum of its peaks
    BYTE entireFile = 0;  // fix the scale to the largest base peak (mass spectrometer only)
    BYTE fixScale = 0;    // fix the scale to the user scale
    BYTE reserved31 = 0;
    int32_t intensityRangeMode = 1;  // 1 an intensity range in percent, 0 auto range
    int32_t reserved36 = 0;
    double userScale = 10000.0;
    BYTE reserved48[16] = {};
  };
  static_assert(sizeof(MapDisplaySettings) == 64);
  static_assert(offsetof(MapDisplaySettings, stackSize) == 16 && offsetof(MapDisplaySettings, basePeak) == 28 &&
                offsetof(MapDisplaySettings, intensityRangeMode) == 32 &&
                offsetof(MapDisplaySettings, userScale) == 40 && offsetof(MapDisplaySettings, reserved48) == 48);
  // Bytes of the settings a copy takes (the reserved tail is not copied).
  static constexpr size_t kCopiedSettings = 48;

  // Which end of which range follows the raw file when one is attached.
  enum RangeFromFile : int {
    MassLowFromFile = 0,
    MassHighFromFile = 1,
    TimeLowFromFile = 2,
    TimeHighFromFile = 3,
  };

  CmapDisplay();
  // The data object, the settings, the filter, the expansion factor, the
  // mass-range key, the range-from-file flags and the band width; no tables.
  CmapDisplay(const CmapDisplay& other);
  CmapDisplay& operator=(const CmapDisplay&) = delete;
  ~CmapDisplay() override;

  // Schema 5; schemas 0 to 4 load.
  void Serialize(CArchive& ar) override;

  // Drawing.
  using CchroMapReport::Draw;
  void Draw(CDC* dc) override;
  void Heading() override;

  // The display interface.
  int IsAnnotation() override { return 0; }
  int IsExpandY(Axis) override { return 1; }
  int IsExpandX(Axis) override { return 1; }
  int IsPanDrag() override { return 1; }
  int IsPanScan() override { return 1; }
  int IsAmplify() override { return 1; }
  int IsOther() override { return 1; }
  int IsRange() override { return 1; }
  Ctrace::NormalMode GetNormMode() override;
  int IsPercent0To100() override;
  int PanHigher() override;
  int PanLower() override;
  int PanAbove() override;
  int PanBelow() override;
  int RangeFull() override;
  int RangeExpand() override;
  int RangeZoom() override;
  int ExpandVertical() override;
  int ContractVertical() override;
  int ResetVertical() override;
  int SetMassRange(double low, double high) override;
  int SetTimeRange(double start, double end) override;
  int SetScanRange(int first, int last) override;
  int SetIntensityRange(double low, double high) override;
  void GetMassRange(double* low, double* high) override;
  void GetTimeRange(double* start, double* end) override;
  void GetIntensityRange(double*, double*) override {}
  void GetMassLimits(double* low, double* high) override;
  void GetTimeLimits(double* start, double* end) override;
  int OptionsRanges(int useFileLimits, CRawFileManager* manager, int) override;
  int Options() override;
  void AnnotateAtMass(const Annotation&, double, double, double, double, int) override {}
  void AnnotateAtTime(const Annotation& annotation, double x1, double y1, double x2, double y2,
                      int trace) override;
  void DeleteAnnotsInRange(double from, double to, int trace) override;
  int MarkerTimeIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  int MarkerMassIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  void ClearAmplifiers() override;
  void ClearAnnotations() override;
  void AmplifyMassRange(double, double, double) override {}
  void AmplifyTimeRange(double start, double end, double factor) override;
  void ClearMassAmplifiers(double, double) override {}
  void ClearTimeAmplifiers(double start, double end) override;
  CursorInputType DisplayMainDataType() override { return CURSOR_TIME; }

  // The data object and its raw file.
  // Takes a copy of the object; with a file, the ranges are clipped to it.
  // Returns the object's stream.
  CVirtualData* SetTheDataObj(CDataObj& object);
  // Takes the object's raw file (keeping a detector that can be mapped, or
  // the file's first one that can); the ranges follow the file where their
  // range-from-file flags say so, else are clipped to it.
  CVirtualData* SwitchToANewRawfile(const CDataObj& object);
  // Lets the file go; returns it.
  CRawfile* ReleaseTheRawfile();
  CRawfile* Rawfile() const { return m_DataObj.Rawfile(); }
  CRawfile* GetDataFile() const { return m_DataObj.Rawfile(); }
  const CDataObj& GetDataObj() const { return m_DataObj; }
  VirtualDeviceType DetectorType() const { return m_DataObj.DetectorType(); }
  void DetectorType(VirtualDeviceType type);
  int DetectorTypeIs(VirtualDeviceType type) const { return m_DataObj.DetectorTypeIs(type); }
  int DetectorIndex() const { return m_DataObj.DetectorIndex(); }
  void DetectorIndex(int controller);

  // The scan filter.
  const CFilter& Filter() const { return m_Filter; }
  const CString& GetFilterText() const { return m_sFilterText; }
  // Null means the empty filter; 1 when the filter changed (its text is
  // written again and the tables rebuilt), else 0.
  int SetFilter(const CFilter* filter);
  // The filter text of a filter structure.
  void ReadFilter(const CTR_FilterStruct& structure, CString* text) const;
  // A filter from its text; a text that is no filter gives the empty one.
  void StrToFilter(const CString& text, CFilter* filter) const;
  // A filter structure from a text.
  void FillFilter(const CString& text, CTR_FilterStruct* structure) const;

  // The band width (m/z or nm) in the side table.
  ExtData_t* GetExtData();
  const ExtData_t* GetExtData() const;

  // Settings the option pages and the range dialog edit.
  const MapDisplaySettings& GetDisplaySettings() const { return m_DisplaySettings; }
  // Base peak (1) or sum (0) per band; a change rebuilds the tables.
  void SetBasePeak(int basePeak);
  void SetEntireFile(int entireFile) { m_DisplaySettings.entireFile = entireFile ? 1 : 0; }
  void SetFixScale(int fixScale) { m_DisplaySettings.fixScale = fixScale ? 1 : 0; }
  void SetUserScale(double scale) { m_DisplaySettings.userScale = scale; }
  // A new band width rebuilds the tables; values of 0 or less are ignored.
  void SetBandWidth(double width);
  int GetExpansionFactor() const { return m_nExpansionFactor; }
  int GetRangeFromFile(RangeFromFile which) const { return m_bRangeFromFile[which]; }
  void SetRangeFromFile(RangeFromFile which, int on) { m_bRangeFromFile[which] = on; }
  const CDoubleRangeValKey& GetMassRangeKey() const { return m_MassRangeKey; }

  // The band tables, for the drawing and its tests.
  int GetNumberOfPoints() const { return m_nPoints; }
  int GetNumberOfRows() const { return m_nRows; }
  int TablesValid() const { return m_bTablesValid; }
  double GetFirstLowerEdge() const { return m_dFirstLowerEdge; }
  double GetLargestBasePeak() const { return m_dLargestBasePeak; }
  // rows[row][column]; 0 until the column's scan has been read.
  float GetValue(int row, int column) const;
  const std::vector<double>& GetTimes() const { return m_Times; }
  // Scans of the run (index from the first scan) read into the tables.
  int ScansRead() const;

  // Rebuilds the tables when forced, the cell or the layout changed; reads
  // the passing scans of the shown time range not read yet.
  void ReadAllTraces(CDC* dc, bool force);
  // The pass flags, the times, the band step and empty tables.
  void ResetDataTables(CDC* dc);
  // Fill column `column` from one scan's records (sorted by position),
  // starting at record `first`.
  void CreateBasePeakTraces(int first, const _vx_data_peak* records, int count, int column);
  void CreateSummedPeakTraces(int first, const _vx_data_peak* records, int count, int column);
  void CreateAveragedPeakTraces(int first, const _vx_data_peak* records, int count, int column);
  // Fixes the intensity scale at value / the expansion factor.
  void SetFixed(double value);
  // Frees the tables; the next drawing rebuilds them.
  void Clear();

  // The Normalization option page: filled from the display with the
  // preview copy it draws, and read back (a new base-peak choice rebuilds
  // the tables).
  void FillNormDialog(CMapNormDlg& page, CchroMapReport* preview) const;
  void ReadNormDlg(const CMapNormDlg& page);

private:
  // What a column fill makes of the intensities taken into one band.
  enum class BandValue { Largest, Sum, Average };
  void FillColumn(int first, const _vx_data_peak* records, int count, int column, BandValue kind);
  // The run header of the display's stream (selected first); null without a file.
  const runheader* Header() const;
  // A one-line message at (left + 10, top + 10).
  void DrawMessage(CDC* dc, const CString& text) const;
  // Non-zero when the scale is fixed: the fix-scale flag, or the entire-file
  // flag on a mass spectrometer.
  int FixedScale() const;
  int EntireFileScale() const;
  // Keeps a detector that can be mapped, else takes the file's first one.
  void InsureAtLeastOneTraceExists(CRawfile* file);
  static VirtualDeviceType FindAScanCapableDetector(CRawfile* file);
  // The precision of filter masses: the run header's with a file, else `otherwise`.
  int FilterMassPrecision(int otherwise) const;
  // The band steps and the first lower edge for the stream.
  void SetBandStep(CDC* dc);
  int UsableHeight(CDC* dc) const;
  void SetPdaBandStep(double low);
  void ResetSettingsOfOldSchemas();
  void LoadSettings(CArchive& ar, UINT schema);

  std::vector<std::vector<float>> m_RowValues;  // the band tables: [row][column]
  std::vector<float*> m_Rows;                    // the rows' arrays, for the report
  std::vector<double> m_Times;                   // retention time of each column, minutes
  std::vector<BYTE> m_Pass;                      // per scan of the run: passes the filter
  std::vector<BYTE> m_Read;                      // per scan of the run: its column is filled
  double m_dFirstLowerEdge = 0.0;                // lower edge of band 0
  RECT m_LastRect{0, 0, 0, 0};                   // the cell the tables were built for
  int m_nPoints = 0;                             // columns
  int m_nRows = 0;                               // bands
  int m_bTablesValid = 0;
  CDoubleRangeValKey m_MassRangeKey;             // "Mass Range" of the mass-spectrometry defaults
  MapLayout m_BuiltLayout = Density;             // the layout the tables were built for
  double m_dLargestBasePeak = 0.0;               // of the passing scans (mass spectrometer)
  CDataObj m_DataObj;
  MapDisplaySettings m_DisplaySettings;
  int m_nExpansionFactor = 1;                    // divides a fixed scale, at least 1
  int m_bRangeFromFile[4] = {1, 1, 1, 1};
  CString m_sFilterText;
  CFilter m_Filter;
};
