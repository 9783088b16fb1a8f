/*
 * Draws a raw file's error log and rebuilds its table only after the file has changed or the
 * display has been loaded from an archive. Both events clear m_bReportBuilt, which Draw checks.
 */
#include "lists/CerrorLogDisplay.h"

#include "lists/TextReportStore.h"

IMPLEMENT_SERIAL(CerrorLogDisplay, CerrorLogReport, VERSIONABLE_SCHEMA | 1)

CerrorLogDisplay::CerrorLogDisplay() : TextDisplay(this) { BaseTextReport()->FixedWidthColumns(0); }

// The report's copy constructor does not take over the file, so SetDataFile attaches it to both
// the report and the display.
CerrorLogDisplay::CerrorLogDisplay(const CerrorLogDisplay& source)
    : CerrorLogReport(source), TextDisplay(this) {
  BaseTextReport()->FixedWidthColumns(0);
  SetDataFile(source.m_pRawfile);
}

void CerrorLogDisplay::SetDataFile(CRawfile* file) {
  m_pRawfile = file;
  SetRawfile(file);
  m_bReportBuilt = 0;
}

// Without a file the flag stays 0, so each drawing tries again; Create then returns at once.
void CerrorLogDisplay::Update() {
  if (m_pRawfile != nullptr) m_bReportBuilt = 1;
}

void CerrorLogDisplay::Draw(CDC* dc) {
  if (m_bReportBuilt == 0) {
    Update();
    Create();
  }
  DrawReport(dc);
}

void CerrorLogDisplay::Serialize(CArchive& ar) {
  const UINT schema = textstore::DisplaySchema(ar, RUNTIME_CLASS(CerrorLogDisplay));
  textstore::SerializeReportClass(ar, RUNTIME_CLASS(CerrorLogReport), schema);
  CerrorLogReport::Serialize(ar);
  if (ar.IsLoading()) m_bReportBuilt = 0;
}
