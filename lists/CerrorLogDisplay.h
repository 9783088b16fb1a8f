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
  CRawfile* GetDataFile() const override { return m_pRawfile; }
  // With a file, marks the report built.
  void Update();

  // Rebuilds the table when needed, then draws border and table.
  void Draw(CDC* dc) override;

  CursorInputType DisplayMainDataType() override { return CURSOR_NONE; }

  // The report's class record and part; nothing of its own.
  void Serialize(CArchive& ar) override;

private:
  CRawfile* m_pRawfile = nullptr;  // not owned
  int m_bReportBuilt = 0;
};
