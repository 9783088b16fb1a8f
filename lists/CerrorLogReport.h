// CerrorLogReport: the table of the errors an instrument reported during
// acquisition, one row per error with its time and message, read from the
// raw file each time the table is built.
#pragma once

#include "engine/ClistReport.h"

class CRawfile;

class CerrorLogReport : public ClistReport {
  DECLARE_SERIAL(CerrorLogReport)

public:
  CerrorLogReport();
  // The font and tile of the source; an empty table and heading.
  CerrorLogReport(const CerrorLogReport& source);

  // The file whose error log is listed (not owned; null: none).
  void SetRawfile(CRawfile* file) { m_pRawfile = file; }
  // Rebuilds the table from the file's error log; without a file the table
  // keeps what it holds.
  void Create();

  // The report part shared by the text reports; nothing of its own.
  void Serialize(CArchive& ar) override;

private:
  void CreateNoErrors();
  void CreateErrorRows();

  CRawfile* m_pRawfile = nullptr;  // not owned
};
