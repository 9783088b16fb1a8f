/*
 * Adapts the spectrum report to comparing a spectrum with a library entry. SetScans forwards the
 * scans and notes how many the report now holds; at drawing time that count decides whether the
 * page has a heading, while the two labels name the traces.
 */
#include "charts/CLibSpecReport.h"

namespace {

constexpr double kHeadingColumns = 60.0;
constexpr double kHeadingLines = 2.0;
constexpr double kCentred = -1.0;

}  // namespace

CLibSpecReport::CLibSpecReport() { m_Font.AlwaysUseTrueType(true); }

// The fields are copied by name, so a new field has to be added here or copies get its default.
CLibSpecReport::CLibSpecReport(const CLibSpecReport& other)
    : CspecReport(other), m_sUserLabel(other.m_sUserLabel), m_sLibLabel(other.m_sLibLabel),
      m_nSpectra(other.m_nSpectra) {}

void CLibSpecReport::SetScans(int count, int firstScan, int lastScan, const CRawScan* const* scans, int scanStack,
                              int highlight, const CString* filterText, stTesPeakInfo* peakInfo,
                              const COLORREF* colours) {
  CspecReport::SetScans(count, firstScan, lastScan, scans, scanStack, highlight, filterText, peakInfo, colours, 0,
                        nullptr, nullptr, nullptr);
  // A count of -1 kept the previous number of spectra.
  m_nSpectra = GetNumScans();
}

CString CLibSpecReport::ConstructRightAxisLabel(int trace, int, const CRawScan* const*) {
  return trace == 0 ? m_sLibLabel : m_sUserLabel;
}

void CLibSpecReport::Heading() {
  // Overlaid traces carry their names at the right, so the heading is emptied; a count of 0 still
  // gets one.
  if (m_nSpectra >= 2) {
    m_Heading.SetSize(0.0, 0.0);
    return;
  }
  m_Heading.SetSize(kHeadingColumns, kHeadingLines);
  m_Heading.Add(m_sLibLabel, kCentred, 0.0, PALETTERGB(0, 0, 0), false);
}

void CLibSpecReport::Draw(CDC* dc) {
  // Refilled before the base class draws, so a label changed after SetScans still reaches the
  // heading.
  Heading();
  CspecReport::Draw(dc);
}
