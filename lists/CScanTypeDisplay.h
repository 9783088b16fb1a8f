// CScanTypeDisplay: the scan filters of a range of scans of one detector
// stream in a grid cell, under a heading with the file title, the scan range
// and its time range. Range, zoom, pan and time commands change the scan
// range.
#pragma once

#include "lists/CScanTypeReport.h"
#include "lists/ScanTextDisplay.h"

class CScanTypeDisplay : public CScanTypeReport, public ScanTextDisplay {
  DECLARE_SERIAL(CScanTypeDisplay)

public:
  using CScanTypeReport::Draw;

  CScanTypeDisplay();
  // The source's scan range, data object and file; the filters are read
  // again at the next drawing.
  CScanTypeDisplay(const CScanTypeDisplay& source);

  // Reads the filters of the scan range.
  void Update();
  // Line 0: the file title and the scan range; line 1: its times.
  void Heading(int first, int last, double start, double end) override;

  // Nothing without a file or scans; only the message when the stream's one
  // filter has no text.
  void Draw(CDC* dc) override;

  int IsExpandX(Axis) override { return 1; }
  int PanBelow() override;
  // The pair clipped into the file's scans; 1 when it changed.
  int SetScanRange(int first, int last) override;
  // The start times of the first and last scan.
  void GetTimeRange(double* start, double* end) override;
  // The whole run; 0 when it is shown already.
  int RangeFull() override;
  // Widens the time range until another scan range results.
  int RangeExpand() override;
  // Narrows the time range until another scan range results.
  int RangeZoom() override;
  // The time-range dialog.
  int OptionsRanges(int, CRawFileManager*, int) override;

  // The report's class record and part, then the scan block.
  void Serialize(CArchive& ar) override;

private:
  // The scans at both times are the ones shown.
  bool ShowsScansAt(double start, double end) const;
  // The filter list holds one filter and its text is empty.
  bool OnlyFilterIsEmpty();
};
