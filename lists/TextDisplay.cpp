/*
 * Passes scrolling and drawing on to the report part given at construction, and answers range
 * queries from a raw file's run header or from fixed values. A time dialog is served by
 * FillTimeRange before it and ApplyTimeRange after it; both go through the virtual range methods,
 * so a derived display's overrides take effect.
 */
#include "lists/TextDisplay.h"

#include "engine/ClistReport.h"
#include "lists/TextHeadings.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawfile.h"

namespace {

constexpr int kMessageOffset = 10;  // pixels right of and below the corner

}  // namespace

int TextDisplay::VScroll(UINT code, UINT position, CScrollBar* bar, int* out) {
  return m_pReport->BaseTextReport()->VScroll(code, position, bar, out);
}

void TextDisplay::Covered() { m_pReport->BaseTextReport()->RemoveScrollbar(); }

void TextDisplay::FillTimeRange(VX_RngStruct<double>& range) {
  GetTimeLimits(&range.m_Limits.first, &range.m_Limits.second);
  double start = 0.0, end = 0.0;
  GetTimeRange(&start, &end);
  // Emptied first so that the current range becomes entry 0, the one ApplyTimeRange reads back.
  range.m_Ranges.RemoveAll();
  range.m_Ranges.Add(VX_Pair<double>(start, end));
}

int TextDisplay::ApplyTimeRange(const VX_RngStruct<double>& range) {
  if (range.m_Ranges.GetSize() > 0) SetTimeRange(range.m_Ranges[0].first, range.m_Ranges[0].second);
  return 1;
}

void TextDisplay::DrawReport(CDC* dc) {
  m_pReport->BaseTextReport()->ClearCursorInput();
  // The qualified name bypasses virtual dispatch, so a Draw override that calls this method is not
  // entered again.
  m_pReport->Cborder::Draw(dc);
}

void TextDisplay::DrawMessage(CDC* dc, UINT id) {
  const RECT r = m_pReport->GetRect();
  dc->TextOut(r.left + kMessageOffset, r.top + kMessageOffset, textheadings::LoadText(id));
}

void TextDisplay::DefaultRange(double* low, double* high) {
  *low = 0.0;
  *high = 200.0;
}

void TextDisplay::FileMassRange(CRawfile* file, double* low, double* high) {
  if (file == nullptr) return DefaultRange(low, high);
  const runheader& header = file->GetRunHeader();
  *low = header.lowMass;
  *high = header.highMass;
}

void TextDisplay::FileTimeRange(CRawfile* file, double* start, double* end) {
  if (file == nullptr) return DefaultRange(start, end);
  const runheader& header = file->GetRunHeader();
  *start = header.startTime;
  *end = header.endTime;
}

void TextDisplay::MarkerTimeRange(CRawfile* file, double* start, double* end) {
  if (file == nullptr) return DefaultRange(start, end);
  *start = 1.0;
  *end = 1.001;
}
