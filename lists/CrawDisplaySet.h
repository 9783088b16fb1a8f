// CrawDisplaySet: what a grid cell holds when it shows raw-file data.  It
// embeds one display of each of the thirteen kinds by value, keeps one of
// them current and forwards the display interface to it, hands a raw file
// or a data object to all thirteen at once, carries ranges, data and
// processing settings over when the kind changes, follows linked cells and
// stores every display in the layout archive.
#pragma once

#include "charts/CchroDisplay.h"
#include "charts/CionmapDisplay.h"
#include "charts/CmapDisplay.h"
#include "charts/CrawDisplay.h"
#include "charts/CspecProcDisplay.h"
#include "charts/CspecRawDisplay.h"
#include "engine/CgridClient.h"
#include "lists/CRunHeaderDisplay.h"
#include "lists/CScanHeaderDisplay.h"
#include "lists/CScanTypeDisplay.h"
#include "lists/CStatusLogDisplay.h"
#include "lists/CTuneMethodDisplay.h"
#include "lists/CerrorLogDisplay.h"
#include "lists/CexpMethodDisplay.h"
#include "lists/CmassListDisplay.h"
#include "lists/CrawDisplaySetSlots.h"
#include "platform/rawfile/CFilter.h"

class CWnd;
class CcursorInput;
class CgraphReport;
class ClistReport;
class CpeaksTrace;

class CrawDisplaySet : public CgridClient, public CrawDisplay {
  DECLARE_SERIAL(CrawDisplaySet)

public:
  // The display kinds; each selects one embedded display.
  enum Report : int {
    RawSpectrum = 0,         // CspecRawDisplay, graph
    Chromatogram = 1,        // CchroDisplay, graph
    Map = 2,                 // CmapDisplay, graph
    IonMap = 3,              // CionmapDisplay, graph
    MassList = 4,            // CmassListDisplay, text
    ScanHeader = 5,          // CScanHeaderDisplay, text
    TuneMethod = 6,          // CTuneMethodDisplay, text
    StatusLog = 7,           // CStatusLogDisplay, text
    ScanTypes = 8,           // CScanTypeDisplay, text
    RunHeader = 9,           // CRunHeaderDisplay, text
    InstrumentMethod = 10,   // CexpMethodDisplay, text
    ErrorLog = 11,           // CerrorLogDisplay, text
    ProcessedSpectrum = 12,  // CspecProcDisplay, graph
  };
  static constexpr int kKinds = 13;
  static constexpr bool IsKind(Report kind) { return kind >= 0 && kind < kKinds; }

  // The record the host fills for the current cell and the grid hands to
  // every linked cell, unchanged.
  struct CellLink {
    double x1 = 0.0;  // the x range selected in the source cell (x1 = x2: a point)
    double x2 = 0.0;
    double y1 = 0.0;  // the y range selected in the source cell (y1 = y2: a point)
    double y2 = 0.0;
    CursorInputType xKind = CURSOR_NONE;
    CursorInputType yKind = CURSOR_NONE;
    int linkKind = 0;     // 2 the x range, 3 and 4 the y range, 5 both; else only filter and delay
    int filterValid = 0;  // non-zero: apply the filter
    int traceFilter = 0;  // non-zero: for a chromatogram the filter belongs to `trace`
    CFilter filter;       // scan filter of the source
    int trace = 0;        // shown trace of the source cell
    CRawfile* file = nullptr;  // the source's raw file (not owned), or null
    double delay = 0.0;        // detector delay of the source trace, minutes
    VirtualDeviceType detector = NO_DEVICE;  // detector of the source trace
  };

  // The stored form written; schema 0 (before the ion map) is read too.
  static constexpr UINT kSchema = 1;

  // Creation by class name (loading an archive): a chromatogram set.
  CrawDisplaySet() : CrawDisplaySet(Chromatogram) {}
  // Thirteen displays at their defaults, `kind` current, no cursor input.
  // A kind outside 0 .. 12 gives a chromatogram.
  explicit CrawDisplaySet(Report kind);
  // Copies of the thirteen displays (the processed display with its data),
  // the detectors, the link flag, the rectangle, the window and the cursor
  // input; the other's kind current without carry-over; the processing
  // filters of the set itself start empty.
  CrawDisplaySet(const CrawDisplaySet& other);
  CrawDisplaySet& operator=(const CrawDisplaySet&) = delete;
  ~CrawDisplaySet() override;

  // Kinds.
  Report GetReport() const { return m_Report; }
  int IsTextReport() const { return m_pTextReport != nullptr ? 1 : 0; }
  ClistReport* TextReport() const { return m_pTextReport; }
  CgraphReport* GraphReport() const { return m_pGraphReport; }
  // Makes a kind current, carrying ranges, data and settings over from the
  // kind current before.  A kind outside 0 .. 12 is refused and changes
  // nothing, so that what the set stores always loads.
  void SetReport(Report kind);
  // The raw spectrum's or the chromatogram's highlight; other kinds 0.
  int EnableHighlight(int on);
  // The host's region list (not owned), handed to every display's report.
  void SetCursorInput(CcursorInput* input);
  CcursorInput* GetCursorInput() const { return m_pCursorInput; }
  int GetAddTraceWhenLink() const { return m_bAddTraceWhenLinked; }
  void SetAddTraceWhenLink(int add) { m_bAddTraceWhenLinked = add; }
  // The window in which the cell is invalidated after a link (not owned).
  CWnd* GetWindow() const { return m_pWindow; }
  void SetWindow(CWnd* window) { m_pWindow = window; }
  VirtualDeviceType GetLastScanDetector() const { return m_LastScanDetector; }
  VirtualDeviceType GetScanDetector() const { return m_ScanDetector; }

  // The embedded displays.
  CspecProcDisplay& ProcessedSpectrumDisplay() { return m_ProcDisplay; }
  CspecRawDisplay& RawSpectrumDisplay() { return m_SpecDisplay; }
  CchroDisplay& ChromatogramDisplay() { return m_ChroDisplay; }
  CmapDisplay& MapDisplay() { return m_MapDisplay; }
  CionmapDisplay& IonMapDisplay() { return m_IonmapDisplay; }
  CmassListDisplay& MassListDisplay() { return m_MassListDisplay; }
  CScanHeaderDisplay& ScanHeaderDisplay() { return m_ScanHeaderDisplay; }
  CTuneMethodDisplay& TuneMethodDisplay() { return m_TuneMethodDisplay; }
  CStatusLogDisplay& StatusLogDisplay() { return m_StatusLogDisplay; }
  CScanTypeDisplay& ScanTypesDisplay() { return m_ScanTypeDisplay; }
  CRunHeaderDisplay& RunHeaderDisplay() { return m_RunHeaderDisplay; }
  CexpMethodDisplay& InstrumentMethodDisplay() { return m_ExpMethodDisplay; }
  CerrorLogDisplay& ErrorLogDisplay() { return m_ErrorLogDisplay; }
  // The current display's interface; null when no kind is current.
  CrawDisplay* CurrentDisplay() const { return m_pCurrentDisplay; }

  // Data fan-out: every display gets the file or data object at once.
  // current: only the highlighted trace of the raw spectrum and the
  // chromatogram; add: a new trace first where there is room.
  void SetDataFile(CRawfile* file, int current, int add);
  void SetDataFile(int trace, CRawfile* file);
  void SetTheDataObjToPlot(CDataObj& data, int trace);
  // The scan-based displays get the data object with a scan-capable
  // detector, the chromatogram gets it unchanged.
  void SetTheDataObjToPlot(CDataObj& data, int current, int add);
  // Replaces the file in every display; always 0.
  int SwitchToANewRawfile(const CDataObj& data, int trace);
  void ReleaseTheRawfile(int trace) { SwitchToANewRawfile(CDataObj(), trace); }
  // The current display's file; null for a kind outside 0 .. 12.
  CRawfile* GetDataFile();
  CRawfile* GetDataFile(int trace);
  // Kind 0 the raw spectrum's, kind 1 the chromatogram's, else null.
  const CDataObj* GetTheDataObjToPlot(CDataObj& out, unsigned trace);
  const CDataObj* GetTheSpecDataObjToPlot(CDataObj& out, unsigned trace);
  const CDataObj* GetTheChroDataObjToPlot(CDataObj& out, unsigned trace);
  // Kind 1: the chromatogram graph's i-th trace, else null.
  const CpeaksTrace* GetCurrentDisplayTrace(int i) const;

  // The grid client.
  using CgridClient::Draw;
  // Draws the current display into the cell rectangle.
  void Draw(CDC* dc) override;
  // A new set owned by the caller; withData copies the raw spectrum's or the
  // chromatogram's data when one of them is current.
  CgridClient* Copy(int withData) const override;
  // Removes the scroll bars of the eight text displays.
  void Covered() override;
  // Follows a linked cell; `link` is a CellLink.  Non-zero when this cell
  // changed; then, with `invalidate` and a window, the cell is invalidated.
  int UpdateLink(const void* link, int invalidate) override;

  // Links.
  int NewDataRanges(const CellLink& link);
  // Centres low .. high on `point`, keeping its width, within lo .. hi.
  static void PanToPoint(double point, double lo, double hi, double* low, double* high);
  // Only links of y kind intensity place anything.
  int NewMarker(const CrawDisplay::Marker& marker, const CellLink& link);
  int NewAnnotation(const CrawDisplay::Annotation& annotation, const CellLink& link);

  // The current display's marker under the point, found through the region
  // of the set's cursor input under it; 0 without one.
  int HitTestMarker(CDC* dc, CPoint point, CMarker* found, CmarkerList::Edge* edge);
  int HitTestDetectedMarker(CDC* dc, CPoint point, CMarker* found, CmarkerList::Edge* edge, int trace);

  // Schema 1: the processed display's spectrum-display part (layout files
  // only), the twelve other displays with their class records, the kind and
  // the link flag.  Schema 0 is read without class records and ion map.
  void Serialize(CArchive& ar) override;

  // The display interface, forwarded to the current display.
  int GetTraceDescription(int, CInfoString&) override { return 0; }
  int HitTestMarker(CDC*, CPoint, CcursorRegion*, CMarker*, CmarkerList::Edge*) override { return 0; }
  int HitTestDetectedMarker(CDC*, CPoint, CcursorRegion*, CMarker*, CmarkerList::Edge*, int) override {
    return 0;
  }
  // Hands the set's processing filters to the current display first.
  int OptionsRanges(int useFileLimits, CRawFileManager* manager, int mode) override;
#define KSTRL_DECLARE_FORWARDER(result, name, parameters, arguments) result name parameters override;
  KSTRL_DISPLAY_SET_FORWARDED(KSTRL_DECLARE_FORWARDER)
#undef KSTRL_DECLARE_FORWARDER

private:
  // Detectors that deliver scans.
  static bool ScanCapable(VirtualDeviceType type) { return type == MS_DEVICE || type == PDA_DEVICE; }
  // The first scan-capable detector of the file becomes the scan detector:
  // 1; 0 without a file or without such a detector.
  int FindAScanCapableDetector(CRawfile* file);
  // The display of a kind: its interface and its graph or text report;
  // all null outside 0 .. 12.
  struct Parts {
    CrawDisplay* display = nullptr;
    CgraphReport* graph = nullptr;
    ClistReport* text = nullptr;
  };
  Parts PartsOf(Report kind);
  // What SetReport reads from the display current before.
  struct Carried;
  Carried CaptureCarried(Report old);
  void CarryOver(Report kind, Report old, Carried& carried);
  void ApplySubtraction(Report kind, const Carried& carried);
  // The data object of the old display that the new one takes.
  CDataObj OldDataObject(Report old);
  // The text displays other than scan header and scan types get the file.
  void FileToTextDisplays(CRawfile* file);
  // The displays that show scans (map, ion map, mass list, scan header, scan
  // types) get the data object, and the other text displays the file.
  void ScanAndTextDisplaysTo(CRawfile* file, CDataObj& scans);
  // The detector links use: the link's when scan-capable, else the last
  // scan detector (searched for in the link's file when it is none).
  VirtualDeviceType LinkDetector(const CellLink& link, bool* found);

  CspecProcDisplay m_ProcDisplay;
  CspecRawDisplay m_SpecDisplay;
  CchroDisplay m_ChroDisplay;
  CmapDisplay m_MapDisplay;
  CionmapDisplay m_IonmapDisplay;
  CmassListDisplay m_MassListDisplay;
  CScanHeaderDisplay m_ScanHeaderDisplay;
  CTuneMethodDisplay m_TuneMethodDisplay;
  CStatusLogDisplay m_StatusLogDisplay;
  CScanTypeDisplay m_ScanTypeDisplay;
  CRunHeaderDisplay m_RunHeaderDisplay;
  CexpMethodDisplay m_ExpMethodDisplay;
  CerrorLogDisplay m_ErrorLogDisplay;
  CcursorInput* m_pCursorInput = nullptr;  // the host's
  Report m_Report = Chromatogram;
  int m_bAddTraceWhenLinked = 0;
  VirtualDeviceType m_LastScanDetector = NO_DEVICE;  // the scan-capable detector last used
  VirtualDeviceType m_ScanDetector = NO_DEVICE;      // what the scan-based displays were given
  CrawDisplay* m_pCurrentDisplay = nullptr;          // one of the thirteen, or null
  ClistReport* m_pTextReport = nullptr;              // the current text kind's report
  CgraphReport* m_pGraphReport = nullptr;            // the current graph kind's report
  CWnd* m_pWindow = nullptr;                         // the host's
};
