// TextDisplay: what the seven text displays (run header, scan header, scan
// types, status log, tune method, error log, instrument method) answer alike
// through the display interface: no annotations, markers, amplified ranges
// or intensity range; the table's scroll bar; the end of the draw cycle; the
// one-line message drawn when a stream cannot be shown; and the ranges taken
// from a raw file's run header. A text display derives from its report first
// and from TextDisplay (a CrawDisplay) second.
#pragma once

#include "charts/CrawDisplay.h"
#include "platform/rawfile/VX_RngStruct.h"

class ClistReport;
class CRawfile;

class TextDisplay : public CrawDisplay {
public:
  // The display's report part; not owned (the display itself).
  explicit TextDisplay(ClistReport* report) : m_pReport(report) {}
  TextDisplay(const TextDisplay&) = delete;
  TextDisplay& operator=(const TextDisplay&) = delete;

  // The raw file shown (not owned); null until one is attached.
  virtual CRawfile* GetDataFile() const = 0;

  // The table's scroll-bar event; 1 when the first shown row changed.
  int VScroll(UINT code, UINT position, CScrollBar* bar, int* out) override;
  // Removes the table's scroll bar (the cell is covered).
  void Covered();

  // What a time-range dialog starts from: the time limits as its limits and
  // the time range as its one range.
  void FillTimeRange(VX_RngStruct<double>& range);
  // What the display takes from the dialog after OK: the first range, when
  // the list holds one, through SetTimeRange. Returns 1.
  int ApplyTimeRange(const VX_RngStruct<double>& range);

  // Commands that change nothing on a text display: they answer
  // UnchangedAnswer().
  int Options() override { return UnchangedAnswer(); }
  int PanHigher() override { return UnchangedAnswer(); }
  int PanLower() override { return UnchangedAnswer(); }
  int RangeFull() override { return UnchangedAnswer(); }
  int RangeExpand() override { return UnchangedAnswer(); }
  int RangeZoom() override { return UnchangedAnswer(); }
  int SetMassRange(double, double) override { return UnchangedAnswer(); }
  // Commands a text display does not take unless it says otherwise: 0.
  int PanAbove() override { return 0; }
  int PanBelow() override { return 0; }
  int SetTimeRange(double, double) override { return 0; }
  int SetScanRange(int, int) override { return 0; }
  int OptionsRanges(int, CRawFileManager*, int) override { return 0; }
  // The ranges of the file's run header (0.0 and 200.0 without a file); a
  // display that shows no time answers 1.0 and 1.001 with a file.
  void GetMassRange(double* low, double* high) override { FileMassRange(GetDataFile(), low, high); }
  void GetMassLimits(double* low, double* high) override { FileMassRange(GetDataFile(), low, high); }
  void GetTimeLimits(double* start, double* end) override { FileTimeRange(GetDataFile(), start, end); }
  void GetTimeRange(double* start, double* end) override { MarkerTimeRange(GetDataFile(), start, end); }

  int SetIntensityRange(double, double) override { return 0; }
  // Leaves the outputs untouched.
  void GetIntensityRange(double*, double*) override {}
  void AnnotateAtMass(const Annotation&, double, double, double, double, int) override {}
  void AnnotateAtTime(const Annotation&, double, double, double, double, int) override {}
  void DeleteAnnotsInRange(double, double, int) override {}
  int MarkerTimeIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  int MarkerMassIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  void ClearAmplifiers() override {}
  void ClearAnnotations() override {}
  void AmplifyMassRange(double, double, double) override {}
  void AmplifyTimeRange(double, double, double) override {}
  void ClearMassAmplifiers(double, double) override {}
  void ClearTimeAmplifiers(double, double) override {}

protected:
  // What the commands that change nothing answer: 0, or for the displays
  // that take them, whether there is something to show (HasFile).
  virtual int UnchangedAnswer() const { return 0; }
  // 1 with a file, 0 without.
  int HasFile() const { return GetDataFile() != nullptr ? 1 : 0; }
  // Clears the table's cursor regions and draws border, heading and table.
  void DrawReport(CDC* dc);
  // Draws only the string-table text `id`, with the context's current font,
  // 10 pixels right of and below the report's top-left corner.
  void DrawMessage(CDC* dc, UINT id);

  // The low and high mass of the file's run header; 0.0 and 200.0 without
  // a file.
  static void FileMassRange(CRawfile* file, double* low, double* high);
  // The start and end time of the file's run header; 0.0 and 200.0 without.
  static void FileTimeRange(CRawfile* file, double* start, double* end);
  // 1.0 and 1.001 with a file, 0.0 and 200.0 without (the time range of a
  // display that shows no time).
  static void MarkerTimeRange(CRawfile* file, double* start, double* end);
  static void DefaultRange(double* low, double* high);

private:
  ClistReport* m_pReport;  // not owned: this display's own report part
};
