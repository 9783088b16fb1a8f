// TextDisplay: what the seven text displays (run header, scan header, scan
// types, status log, tune method, error log, instrument method) answer alike
// through the display interface: no annotations, markers, amplified ranges
// or intensity range; the table's scroll bar; the end of the draw cycle; the
// one-line message drawn when a stream cannot be shown; and the ranges taken
// from a raw file's run header. A text display derives from its report first
// and from TextDisplay (a CrawDisplay) second.
#pragma once

#include "charts/CrawDisplay.h"

class ClistReport;
class CRawfile;

class TextDisplay : public CrawDisplay {
public:
  // The display's report part; not owned (the display itself).
  explicit TextDisplay(ClistReport* report) : m_pReport(report) {}
  TextDisplay(const TextDisplay&) = delete;
  TextDisplay& operator=(const TextDisplay&) = delete;

  // The table's scroll-bar event; 1 when the first shown row changed.
  int VScroll(UINT code, UINT position, CScrollBar* bar, int* out) override;
  // Removes the table's scroll bar (the cell is covered).
  void Covered();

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
