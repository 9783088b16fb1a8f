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
  CRawfile* GetDataFile() const override { return m_pRawfile; }
  // With a file, marks the report built.
  void Update();

  // Reads when needed, rebuilds the table when needed, then draws.
  void Draw(CDC* dc) override;

  // 1 when the file has methods.
  int IsPanScan() override { return GetMethodCount() > 0 ? 1 : 0; }
  // The next or previous method; 1 when the method changed.
  int PanAbove() override;
  int PanBelow() override;

  CursorInputType DisplayMainDataType() override { return CURSOR_NONE; }

  // The report's class record and part (with its 128-byte block).
  void Serialize(CArchive& ar) override;

private:
  int m_bReportBuilt = 0;
};
