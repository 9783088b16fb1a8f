// CexpMethodDisplay: the instrument methods of a raw file in a grid cell, one
// method at a time; the pan commands step from one method to the next. It
// has no ranges or options; its main axis carries no value.
#pragma once

#include "lists/CexpMethodReport.h"
#include "lists/TextDisplay.h"

class CexpMethodDisplay : public CexpMethodReport, public TextDisplay {
  DECLARE_SERIAL(CexpMethodDisplay)

public:
  using CexpMethodReport::Draw;

  CexpMethodDisplay();
  // The source's report settings, method choice and file; the methods are
  // read again at the next drawing.
  CexpMethodDisplay(const CexpMethodDisplay& source);

  // The file shown (not owned; null detaches); its methods are read again
  // at the next drawing.
  void SetDataFile(CRawfile* file);
  CRawfile* GetDataFile() const { return m_pRawfile; }
  // With a file, marks the report built.
  void Update();

  // Reads when needed, rebuilds the table when needed, then draws.
  void Draw(CDC* dc) override;

  // 1 when the file has methods.
  int IsPanScan() override { return GetMethodCount() > 0 ? 1 : 0; }
  // The next or previous method; 1 when the method changed.
  int PanAbove() override;
  int PanBelow() override;

  int PanHigher() override { return 0; }
  int PanLower() override { return 0; }
  int RangeFull() override { return 0; }
  int RangeExpand() override { return 0; }
  int RangeZoom() override { return 0; }
  int SetMassRange(double, double) override { return 0; }
  int SetTimeRange(double, double) override { return 0; }
  int SetScanRange(int, int) override { return 0; }
  void GetMassRange(double* low, double* high) override { FileMassRange(m_pRawfile, low, high); }
  void GetMassLimits(double* low, double* high) override { FileMassRange(m_pRawfile, low, high); }
  void GetTimeRange(double* start, double* end) override { MarkerTimeRange(m_pRawfile, start, end); }
  void GetTimeLimits(double* start, double* end) override { FileTimeRange(m_pRawfile, start, end); }
  int OptionsRanges(int, CRawFileManager*, int) override { return 0; }
  int Options() override { return 0; }
  CursorInputType DisplayMainDataType() override { return CURSOR_NONE; }

  // The report's class record and part (with its 128-byte block).
  void Serialize(CArchive& ar) override;

private:
  int m_bReportBuilt = 0;
};
