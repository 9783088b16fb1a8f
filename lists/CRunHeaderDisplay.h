// CRunHeaderDisplay: the sample information of a raw file in a grid cell,
// under a heading with the file title, sample type, level, ID and sequence
// row. It has no commands of its own: range and pan commands only tell
// whether a file is attached.
#pragma once

#include "lists/CRunHeaderReport.h"
#include "lists/TextDisplay.h"

class CRawfile;

class CRunHeaderDisplay : public CRunHeaderReport, public TextDisplay {
  DECLARE_SERIAL(CRunHeaderDisplay)

public:
  using CRunHeaderReport::Draw;

  CRunHeaderDisplay();
  // The source's file; the records are read again at the next drawing.
  CRunHeaderDisplay(const CRunHeaderDisplay& source);

  // The file shown (not owned; null detaches); read at the next drawing.
  void SetDataFile(CRawfile* file);
  CRawfile* GetDataFile() const override { return m_pRawfile; }
  // Copies the file's run header, sequence row and file information.
  void Update();
  // Line 0: the file title; line 1: type, level (for QC and standards), ID
  // and row.
  void Heading() override;

  // Reads and rebuilds when needed; the empty frame without a file.
  void Draw(CDC* dc) override;

  // The scans at both times through SetScanRange; 0 without a file.
  int SetTimeRange(double start, double end) override;
  void GetMassRange(double* low, double* high) override;
  void GetMassLimits(double* low, double* high) override { GetMassRange(low, high); }
  void GetTimeLimits(double* start, double* end) override;

  // 1 with a file, 0 without; nothing changes (so also the commands that
  // answer UnchangedAnswer).
  int SetScanRange(int, int) override { return HasFile(); }
  int OptionsRanges(int, CRawFileManager*, int) override { return HasFile(); }
  int PanAbove() override { return HasFile(); }
  int PanBelow() override { return HasFile(); }
  CursorInputType DisplayMainDataType() override { return CURSOR_MASS; }

  // The report's class record and part; nothing of its own.
  void Serialize(CArchive& ar) override;

private:
  int UnchangedAnswer() const override { return HasFile(); }
  // Clears the report-built flag.
  void DeletePeaks() { m_bReportBuilt = 0; }

  CRawfile* m_pRawfile = nullptr;  // not owned
  int m_bReportBuilt = 0;
};
