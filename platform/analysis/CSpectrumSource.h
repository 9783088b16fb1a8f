// `CSpectrumSource`: the absorbance spectra a purity check reads, one per
// scan number, and `CStreamSpectra`, the spectra of a PDA stream of a raw file.
#pragma once

#include <vector>

class CVirtualData;

class CSpectrumSource {
public:
  virtual ~CSpectrumSource() = default;
  // The absorbances of a scan (uAU, in wavelength order; every scan of a run
  // on the same wavelengths); false when the scan cannot be read.
  virtual bool ReadSpectrum(int scan, std::vector<double>& absorbance) const = 0;
  // Retention time of a scan in minutes.
  virtual double ScanTime(int scan) const = 0;
};

// Reads the scans of a stream (not owned; it must outlive this object),
// the intensities of all segments in order.
class CStreamSpectra : public CSpectrumSource {
public:
  explicit CStreamSpectra(const CVirtualData* stream) : m_stream(stream) {}
  bool ReadSpectrum(int scan, std::vector<double>& absorbance) const override;
  double ScanTime(int scan) const override;

private:
  const CVirtualData* m_stream;
};
