// CLibSpecReport: a spectrum report that shows a user's spectrum with the
// library spectrum a search matched: two overlaid traces, each named at its
// right end, or one spectrum under a one-line heading.  The host builds it,
// hands it the scans and draws it like any graph page.  It has no run-time
// class of its own and stores itself as a spectrum report (the two labels
// and the count are not stored).
#pragma once

#include "charts/CspecReport.h"

class CLibSpecReport : public CspecReport {
public:
  // The report font always uses TrueType.
  CLibSpecReport();
  CLibSpecReport(const CLibSpecReport& other);
  CLibSpecReport& operator=(const CLibSpecReport&) = delete;
  ~CLibSpecReport() override = default;

  // The right-hand title of every trace but the first.
  void SetUserSpectrumAxisLabel(const CString& label) { m_sUserLabel = label; }
  // The right-hand title of the first trace, and the heading of one spectrum.
  void SetLibSpectrumAxisLabel(const CString& label) { m_sLibLabel = label; }
  const CString& GetUserSpectrumAxisLabel() const { return m_sUserLabel; }
  const CString& GetLibSpectrumAxisLabel() const { return m_sLibLabel; }
  // The number of spectra of the last SetScans.
  int GetNumSpectra() const { return m_nSpectra; }

  // The spectrum report's SetScans without label streams or isotope lists.
  void SetScans(int count, int firstScan, int lastScan, const CRawScan* const* scans, int scanStack, int highlight,
                const CString* filterText, stTesPeakInfo* peakInfo, const COLORREF* colours);
  // Trace 0 is named with the library label, every other with the user label.
  CString ConstructRightAxisLabel(int trace, int count, const CRawScan* const* scans) override;
  // Two spectra or more: no heading; otherwise the library label centred.
  void Heading();

  using CspecReport::Draw;
  // Heading, then the spectrum report.
  void Draw(CDC* dc) override;

private:
  CString m_sUserLabel;
  CString m_sLibLabel;
  int m_nSpectra = 0;
};
