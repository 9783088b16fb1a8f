// CionmapDisplay: the ion-map cell of a display set.  For every tandem scan
// of the file that passes the display's filter (MS order 2 to 10) it puts
// the scan's precursor mass along the x axis and bins its product ions into
// rows of one mass unit, so that each row is one product mass across all
// precursors; scans of one precursor are averaged into one column.  The
// rows are drawn by its map report; it reads the file itself, lazily, at the
// first drawing after anything invalidated its tables.
#pragma once

#include <memory>
#include <vector>

#include "charts/CchroMapReport.h"
#include "charts/CrawDisplay.h"
#include "data/CDataObj.h"
#include "data/QmatArray.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/registry/CDoubleRangeValKey.h"

class CRawfile;
class CTR_FilterStruct;
class CVirtualData;
struct runheader;

class CionmapDisplay : public CchroMapReport, public CrawDisplay {
  DECLARE_SERIAL(CionmapDisplay)

public:
  static constexpr int kLowestOrder = 2;   // MS orders with precursors
  static constexpr int kHighestOrder = 10;

  // What the scans of one MS order span.
  struct Limits {
    double precursorMin = 0.0;
    double precursorMax = 10000.0;
    double productMin = 0.0;
    double productMax = 10000.0;
  };
  // A scan number (or repeat count) and its precursor mass.
  struct sSortStruct {
    int number;
    double precursor;
  };

  // Density map, 3-D style coloured lines, first shade grey; filter "ms2".
  CionmapDisplay();
  // The data object, the product window, the filter and the mass-range key;
  // no tables, the limits at their defaults.
  CionmapDisplay(const CionmapDisplay& other);
  CionmapDisplay& operator=(const CionmapDisplay&) = delete;
  ~CionmapDisplay() override;

  // Schema 1; schema 0 loads.
  void Serialize(CArchive& ar) override;

  // Drawing.
  using CchroMapReport::Draw;
  void Draw(CDC* dc) override;
  void Heading() override;

  // The display interface.
  int IsExpandY(Axis) override { return 1; }
  int IsExpandX(Axis) override { return 1; }
  int IsPanDrag() override { return 1; }
  int IsPanScan() override { return 1; }
  int IsAmplify() override { return 1; }
  int IsOther() override { return 1; }
  int IsRange() override { return 1; }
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
  // The product window.
  int SetMassRange(double low, double high) override;
  // The precursor range.
  int SetTimeRange(double start, double end) override;
  int SetScanRange(int first, int last) override;
  int SetIntensityRange(double low, double high) override;
  void GetMassRange(double* low, double* high) override;
  void GetTimeRange(double* start, double* end) override;
  void GetIntensityRange(double*, double*) override {}
  // The filter's MS order's product span (0 .. 200 when there is none).
  void GetMassLimits(double* low, double* high) override;
  // Its precursor span (0 .. 2000 when there is none).
  void GetTimeLimits(double* start, double* end) override;
  int OptionsRanges(int fromFile, CRawFileManager* manager, int) override;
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
  CursorInputType DisplayMainDataType() override { return CURSOR_IONMAP; }

  // The data object and its raw file.
  CVirtualData* SwitchToANewRawfile(const CDataObj& object);
  // Takes the object only when it differs from the display's.
  CVirtualData* SetTheDataObj(CDataObj& object);
  CRawfile* ReleaseTheRawfile();
  CRawfile* Rawfile() const { return m_DataObj.Rawfile(); }
  VirtualDeviceType DetectorType() const { return m_DataObj.DetectorType(); }
  void DetectorType(VirtualDeviceType type);
  int DetectorTypeIs(VirtualDeviceType type) const { return m_DataObj.DetectorTypeIs(type); }
  int DetectorIndex() const { return m_DataObj.DetectorIndex(); }
  void DetectorIndex(int controller);

  // The scan filter.
  const CFilter& Filter() const { return m_Filter; }
  const CString& GetFilterText() const { return m_sFilterText; }
  // Null means the empty filter; 1 when it changed, else 0.  A display
  // without a file takes no filter (0).
  int SetFilter(const CFilter* filter);
  void ReadFilter(const CTR_FilterStruct& structure, CString* text) const;
  void StrToFilter(const CString& text, CFilter* filter) const;
  void FillFilter(const CString& text, CTR_FilterStruct* structure) const;

  // The tables, for the drawing and its tests.
  int TablesValid() const { return m_bTablesValid; }
  int GetScanCount() const { return m_nScanCount; }
  int GetNumberOfRows() const { return m_nRowCount; }
  const std::vector<double>& GetPrecursors() const { return m_Precursors; }
  // rows[row][column]; 0 outside the tables.
  float GetValue(int row, int column) const;
  const CRawScan* GetColumnScan(int column) const;
  const CFilter* GetColumnFilter(int column) const;
  // The limits of MS order 2 .. 10 (null for another order).
  const Limits* GetLimits(int order) const;

protected:
  // The file's filters, for the ranges dialog: read once, and again at every
  // opening while the run is still acquired.
  QmatArray<CFilter> m_ScanFilters;
  int m_bFiltersLoaded = 0;

private:
  // The limits record of the filter's MS order; null outside 2 .. 10.
  const Limits* FilterLimits() const;
  // Every record before a pass over the file.
  void ResetLimits();
  // A scan of order 2 .. 10 widens its order's record.
  void Accumulate(const CScanEvent& event, const _vx_scan_index& index, double precursor);
  // 1 with valid tables, else RecoverPreCursorLimitsFromFile.
  int GetPreCursorLimits();
  // The records from every scan of the file; 1 when the filter's order has
  // precursors.
  int RecoverPreCursorLimitsFromFile();
  void ReadAllTraces();
  // The passing scans as (scan, rounded precursor), in precursor order; the
  // repeat counts of precursors that occur more than once.
  std::vector<sSortStruct> PassingScans(const CVirtualMS& controller);
  // One column: the averaged scan of a run of equal precursors, binned.
  void FillColumn(const std::vector<sSortStruct>& run, int column, double firstEdge);
  void SetTraces(int points, double productLow, double productHigh, double tableLow, TraceType type,
                 const CString* title);
  void Clear();
  void DrawMessage(CDC* dc, const CString& text) const;
  int FilterMassPrecision() const;
  int RequireOrder() const;

  int m_nScanCount = 0;                            // distinct precursors (columns)
  std::vector<std::vector<float>> m_RowValues;     // [row][column]
  std::vector<float*> m_Rows;                      // the rows' arrays, for the report
  std::vector<std::unique_ptr<CRawScan>> m_Scans;  // one (averaged) scan per column
  std::vector<double> m_Precursors;                // ascending
  std::vector<CFilter> m_Filters;                  // merged over each column's scans
  int m_nRowCount = 0;
  int m_bTablesValid = 0;
  CDoubleRangeValKey m_MassRangeKey;               // default product range for the ranges dialog
  Limits m_Limits[kHighestOrder - kLowestOrder + 1];
  CDataObj m_DataObj;
  double m_dProductLow = 0.0;                      // the product window
  double m_dProductHigh = 0.0;
  CString m_sFilterText;
  CFilter m_Filter;
};
