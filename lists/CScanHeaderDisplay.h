// CScanHeaderDisplay: the header of one scan of a detector stream in a grid
// cell, with the instrument's trailer values for mass-spectrometer scans.
// Scan, time and pan commands move to another scan.
#pragma once

#include "lists/CScanHeaderReport.h"
#include "lists/ScanTextDisplay.h"

class CScanHeaderDisplay : public CScanHeaderReport, public ScanTextDisplay {
  DECLARE_SERIAL(CScanHeaderDisplay)

public:
  using CScanHeaderReport::Draw;

  CScanHeaderDisplay();
  // The source's scan, data object and file; the header is read again at
  // the next drawing.
  CScanHeaderDisplay(const CScanHeaderDisplay& source);

  // Reads the index record, trailer values, start time and filters of the
  // first scan for the device type.
  void Update(VirtualDeviceType type);
  // The file title, "#" with the scan number and "RT:" with its time.
  void Heading(int scan) override;

  // Nothing without a file or scans; only the message for streams other
  // than mass spectrometers and PDAs.
  void Draw(CDC* dc) override;

  int PanBelow() override;
  // Shows the first scan of the clipped pair; 1 when the scan changed.
  int SetScanRange(int first, int last) override;
  // The scan's start time (1.0 and 1.001 before it was read).
  void GetTimeRange(double* start, double* end) override;
  // The time dialog.
  int OptionsRanges(int, CRawFileManager*, int) override;

  // The report's class record and part, then the scan block.
  void Serialize(CArchive& ar) override;

private:
  // Options, PanHigher, PanLower, RangeFull, RangeExpand, RangeZoom and
  // SetMassRange answer 1 with a file and change nothing.
  int UnchangedAnswer() const override { return HasFile(); }
  // Trailer values of a mass-spectrometer scan under a title and its
  // underline.
  void ReadTrailer();
};
