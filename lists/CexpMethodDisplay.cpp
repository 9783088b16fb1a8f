/*
 * Draws one instrument method at a time and leaves the reading and the choice of method to the
 * report. Draw calls Create every time, and Create decides from its own flags whether the methods
 * must be read or the table rebuilt. That is why the pan commands only change the current method
 * and need not touch m_bReportBuilt.
 */
#include "lists/CexpMethodDisplay.h"

#include "lists/TextReportStore.h"

IMPLEMENT_SERIAL(CexpMethodDisplay, CexpMethodReport, VERSIONABLE_SCHEMA | 1)

CexpMethodDisplay::CexpMethodDisplay() : TextDisplay(this) { BaseTextReport()->FixedWidthColumns(0); }

// The base copies the method choice but not the file. Attaching the file leaves that choice in
// place, and the next read applies it if the method exists.
CexpMethodDisplay::CexpMethodDisplay(const CexpMethodDisplay& source)
    : CexpMethodReport(source), TextDisplay(this) {
  BaseTextReport()->FixedWidthColumns(0);
  SetDataFile(source.m_pRawfile);
}

void CexpMethodDisplay::SetDataFile(CRawfile* file) {
  SetRawfile(file);
  m_bReportBuilt = 0;
}

void CexpMethodDisplay::Update() {
  if (m_pRawfile != nullptr) m_bReportBuilt = 1;
}

void CexpMethodDisplay::Draw(CDC* dc) {
  if (m_bReportBuilt == 0) Update();
  Create();
  DrawReport(dc);
}

// From method 0 of 3 this moves to 1; from method 2 the request for 3 is refused and the answer is
// 0.
int CexpMethodDisplay::PanAbove() { return SetCurrentMethod(GetCurrentMethod() + 1) ? 1 : 0; }

int CexpMethodDisplay::PanBelow() { return SetCurrentMethod(GetCurrentMethod() - 1) ? 1 : 0; }

void CexpMethodDisplay::Serialize(CArchive& ar) {
  const UINT schema = textstore::DisplaySchema(ar, RUNTIME_CLASS(CexpMethodDisplay));
  textstore::SerializeReportClass(ar, RUNTIME_CLASS(CexpMethodReport), schema);
  CexpMethodReport::Serialize(ar);
  if (ar.IsLoading()) m_bReportBuilt = 0;
}
