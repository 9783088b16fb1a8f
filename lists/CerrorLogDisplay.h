// CerrorLogDisplay: the error log of a raw file in a grid cell. It has no
// ranges, pans or options; its main axis carries no value.
#pragma once

#include "lists/CerrorLogReport.h"
#include "lists/TextDisplay.h"

class CerrorLogDisplay : public CerrorLogReport, public TextDisplay {
  DECLARE_SERIAL(CerrorLogDisplay)

public:
  using CerrorLogReport::Draw;

  CerrorLogDisplay();
  // The source's report settings and file; the table is read again at the
  // next drawing.
  CerrorLogDisplay(const CerrorLogDisplay& source);

  // The file shown (not owned; null detaches); the table is rebuilt at the
  // next drawing.
  void SetDataFile(CRawfile* file);
  CRawfile* GetDataFile() const { return m_pRawfile; }
  // With a file, marks the report built.
  void Update();

  // Rebuilds the table when needed, then draws border and table.
  void Draw(CDC* dc) override;

  int PanHigher() override { return 0; }
  int PanLower() override { return 0; }
  int PanAbove() override { return 0; }
  int PanBelow() override { return 0; }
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

  // The report's class record and part; nothing of its own.
  void Serialize(CArchive& ar) override;

private:
  CRawfile* m_pRawfile = nullptr;  // not owned
  int m_bReportBuilt = 0;
};
