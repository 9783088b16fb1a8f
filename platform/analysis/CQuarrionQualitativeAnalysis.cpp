/*
 * Enhances a spectrum in place by the mode of the bound method: SpectrumEnhance picks refine,
 * combine or threshold, and each path that enhances adds a line to the log, if one is bound. Use
 * must bind a method first, since without one nothing happens. Combine builds its averages through
 * AverageOf, threshold works on the scan's readings alone, and refining is left to CRefine.
 */
#include "platform/analysis/CQuarrionQualitativeAnalysis.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/analysis/CPeak.h"
#include "platform/analysis/CProcMethod.h"
#include "platform/analysis/CRefine.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

// The average of scans first .. last of the stream that can be read; false
// when none can.
bool AverageOf(const CVirtualData* stream, const CRawfile* file, int first, int last, CRawScan& out) {
  int count = 0;
  for (int k = first; k <= last; ++k) {
    std::unique_ptr<CRawScan> s(stream ? stream->GetScan(k) : file->GetScan(k));
    if (!s) continue;
    // The first scan read is assigned and later ones are added, so the divisor counts the scans
    // actually read: with 9 missing from 9..11 it is 2.
    if (count++ == 0) {
      out = *s;
    } else {
      out += *s;
    }
  }
  if (count > 1) out = out / count;
  return count > 0;
}

}  // namespace

void CQuarrionQualitativeAnalysis::Use(CRsltFile* results, CProcMethod* method, CString* log) {
  m_results = results;
  m_method = method;
  m_log = log;
}

void CQuarrionQualitativeAnalysis::Note(const CString& line) const {
  if (!m_log) return;
  *m_log += line;
  *m_log += L"\r\n";
}

int CQuarrionQualitativeAnalysis::SpectrumEnhance(CRawScan* scan, const CRawfile* file, const CPeak* peak) {
  if (!scan || !m_method || !m_method->m_bSpectrumEnhancement) return 0;
  switch (m_method->m_nEnhanceMode) {
    case CProcMethod::eRefine: {
      const double window = m_method->m_dRefineWindowSize;
      // A window outside the range falls back to 1, which CRefine still widens to one neighbour on
      // each side.
      const CRefine refine(window > 0.0 && window < 1e6 ? static_cast<int>(window) : 1, m_method->m_dRefineNoiseThreshold);
      refine.RefineScan(scan, file);
      Note(L"Spectrum refined");
      return 1;
    }
    case CProcMethod::eCombine:
      return peak && file ? Combine(*scan, file, *peak) : 0;
    case CProcMethod::eThreshold:
      return Threshold(*scan);
    default:
      return 0;
  }
}

int CQuarrionQualitativeAnalysis::Combine(CRawScan& scan, const CRawfile* file, const CPeak& peak) const {
  const CVirtualData* stream = scan.GetVirtualData();
  const double apexTime = peak.Info().m_dApexTime;
  const int c = stream ? stream->FindScanPosition(apexTime) : file->FindScanPosition(apexTime);
  if (c < 0) return 0;
  const CProcMethod& m = *m_method;
  // Whole-number halving: the default width 2 gives h = 1, so c = 100 averages scans 99..101, and
  // the default backgrounds are 97..99 and 101..103.
  const int h = m.AveragedWidth() / 2;
  CRawScan average;
  if (!AverageOf(stream, file, c - h, c + h, average)) return 0;
  const int leftEnd = c - h - m.LeftGap(), rightStart = c + h + m.RightGap();
  const std::pair<int, int> ranges[] = {{leftEnd - m.LeftBackground(), leftEnd},
                                        {rightStart, rightStart + m.RightBackground()}};
  CRawScan background;
  int parts = 0;
  for (const auto& [first, last] : ranges) {
    CRawScan part;
    if (!AverageOf(stream, file, first, last, part)) continue;
    if (parts++ == 0) {
      background = part;
    } else {
      background += part;
    }
  }
  // Both stretches weigh the same here, however many scans each supplied.
  if (parts > 1) background = background / parts;
  if (parts > 0) average -= background;
  // Replaced only now, so the early returns leave the scan as it was.
  scan = average;
  CString line;
  line.Format(L"Spectrum combined: scans %d-%d, background %d", c - h, c + h, parts);
  Note(line);
  return 1;
}

int CQuarrionQualitativeAnalysis::Threshold(CRawScan& scan) const {
  // One maximum over all segments, so that a single cut applies to the whole scan.
  double largest = 0.0;
  for (int s = 0; s < scan.GetNumSegments(); ++s) {
    const _vx_data_peak* p = scan.GetPeaks(s);
    for (int i = 0; i < scan.GetNumPeaks(s); ++i) largest = std::max(largest, p[i].intensity);
  }
  // A largest intensity of 5000 at 1 percent gives 50; a point at exactly 50 stays.
  const double cut = largest * m_method->m_dThreshold / 100.0;
  const bool profile = scan.IsProfile();
  for (int s = 0; s < scan.GetNumSegments(); ++s) {
    const _vx_data_peak* p = scan.GetPeaks(s);
    // Collected apart, because the loop still reads the scan's readings through p until
    // SetReadings replaces them.
    std::vector<_vx_data_peak> kept;
    for (int i = 0; i < scan.GetNumPeaks(s); ++i) {
      if (p[i].intensity >= cut) {
        kept.push_back(p[i]);
      } else if (profile) {
        kept.push_back(p[i]);
        kept.back().intensity = 0.0;
      }
    }
    scan.SetReadings(kept.data(), static_cast<int>(kept.size()), s);
  }
  Note(L"Spectrum thresholded");
  return 1;
}
