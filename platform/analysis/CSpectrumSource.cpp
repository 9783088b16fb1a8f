/*
 * Flattens one scan of a stream into a single row of intensities, segment after segment; without a
 * stream, reads fail and times are 0.
 */
#include "platform/analysis/CSpectrumSource.h"

#include <memory>

#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CVirtualData.h"

bool CStreamSpectra::ReadSpectrum(int scan, std::vector<double>& absorbance) const {
  absorbance.clear();
  if (!m_stream) return false;
  const std::unique_ptr<CRawScan> raw(m_stream->GetScan(scan));
  if (!raw) return false;
  for (int s = 0; s < raw->GetNumSegments(); ++s) {
    const _vx_data_peak* peaks = raw->GetPeaks(s);
    for (int i = 0; i < raw->GetNumPeaks(s); ++i) absorbance.push_back(peaks[i].intensity);
  }
  // A scan without any readings counts as unreadable.
  return !absorbance.empty();
}

double CStreamSpectra::ScanTime(int scan) const { return m_stream ? m_stream->StartTime(scan) : 0.0; }
