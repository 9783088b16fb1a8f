/*
 * Turns synthetic points or spectra into a raw file with a single controller, adding one scan at a
 * time. Both writers stop with false at the first scan refused, and otherwise return what Close
 * reports.
 */
#include "support/ChroRuns.h"

#include "platform/rawfile/CRawfileWriter.h"
#include "support/RawFixture.h"

namespace rawfixture {

bool WriteUVRun(const std::wstring& path, const std::vector<_vx_data_peak>& points) {
  CRawfileWriter writer(path.c_str());
  const int uv = writer.AddController(UV_DEVICE, RawControllerSettings());
  // The reading's position 1.0 is the channel; the point's own position becomes the scan time.
  for (const _vx_data_peak& p : points)
    if (!writer.AddScan(uv, Scan(p.position, PACKET_CHANNELS, {Segment({{1.0, p.intensity}})}))) return false;
  return writer.Close();
}

bool WritePdaRun(const std::wstring& path, const synthetic::PdaSpec& spec) {
  const auto run = synthetic::MakePda(spec);
  CRawfileWriter writer(path.c_str());
  const int pda = writer.AddController(PDA_DEVICE, RawControllerSettings());
  // Scans count from 1 and the rows of run from 0.
  for (int s = 1; s <= spec.scans; ++s) {
    std::vector<Peak> spectrum;
    for (int w = 0; w < spec.wavelengths; ++w)
      spectrum.push_back({spec.firstWavelength + w * spec.wavelengthStep, run[static_cast<size_t>(s - 1)][static_cast<size_t>(w)]});
    if (!writer.AddScan(pda, Scan(spec.Time(s), PACKET_PROFILE, {Segment(spectrum)}))) return false;
  }
  return writer.Close();
}

}  // namespace rawfixture
