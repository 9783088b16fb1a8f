// `CQuarrionQualitativeAnalysis`: spectrum enhancement by a processing
// method (CProcMethod.h).
//
// Refine cleans the scan (CRefine.h, with the method's window and noise
// threshold).  Combine replaces the scan by the average of the scans around
// the apex scan c of the enclosing peak (the scan nearest its apex time),
// c - h .. c + h with h = averaged width / 2, less the average of the two
// background stretches c - h - left gap - left width .. c - h - left gap and
// c + h + right gap .. c + h + right gap + right width (widths and gaps as
// CProcMethod uses them: 0 while switched off); scans outside the run are
// left out.  Threshold drops the peaks below the method's percentage of the
// scan's largest intensity (zeroes them in profile scans).
#pragma once

#include "platform/afx/CString.h"

class CPeak;
class CProcMethod;
class CRawScan;
class CRawfile;
class CRsltFile;

class CQuarrionQualitativeAnalysis {
public:
  // Binds the result file, the method and a log that each enhancement adds
  // a line to; none is owned, each may be null.
  void Use(CRsltFile* results, CProcMethod* method, CString* log);

  // Enhances the scan in place as the bound method says; the file gives the
  // neighbouring scans, the peak (lent, may be null) the combine centre.
  // 1 when the scan was enhanced; 0 without a method, with enhancement off,
  // for combine without a peak or without scans, or for a null scan.
  int SpectrumEnhance(CRawScan* scan, const CRawfile* file, const CPeak* peak);

private:
  int Combine(CRawScan& scan, const CRawfile* file, const CPeak& peak) const;
  int Threshold(CRawScan& scan) const;
  void Note(const CString& line) const;

  CRsltFile* m_results = nullptr;
  CProcMethod* m_method = nullptr;
  CString* m_log = nullptr;
};
