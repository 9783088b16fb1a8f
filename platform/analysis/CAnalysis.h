// `CAnalysis`: spectral peak purity of PDA chromatogram peaks.
//
// For each peak, the spectra of its scans (start scan .. end scan of its
// record) are corrected for the background, the straight line between the
// start and the end scan's spectra.  A scan is compared when its largest
// corrected absorbance reaches the threshold (uAU) and at least
// (100 - coverage) percent of the apex scan's; its similarity to the apex
// spectrum is the cosine of the angle between the two (1 for the same shape,
// whatever the amount).  The purity is the mean similarity weighted by each
// scan's largest absorbance, a fraction from 0 to 1.
#pragma once

#include "platform/analysis/CPeakList.h"
#include "platform/analysis/CSpectrumSource.h"

class CRawfile;
class CVirtualData;

class CAnalysis {
public:
  // The raw file is not owned and not needed for purity (null serves).
  explicit CAnalysis(CRawfile* file = nullptr) : m_file(file) {}

  // Writes the purity of every peak of `peaks` into its record and adds to
  // `envelope` a copy of each peak assessed, whose widths (left and right of
  // the apex) cover the scans compared.  A peak whose scans cannot be read or
  // whose apex lies below the threshold keeps its purity and gets no copy.
  // Returns the number of peaks assessed.
  int PeakPurity(CPeakList& peaks, CPeakList& envelope, const CSpectrumSource& spectra, double threshold,
                 double coverage) const;
  int PeakPurity(CPeakList& peaks, CPeakList& envelope, const CVirtualData* stream, double threshold,
                 double coverage) const;

  CRawfile* GetRawfile() const { return m_file; }

private:
  CRawfile* m_file;
};
