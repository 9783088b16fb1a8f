// The chromatogram peak of a processing result file around a scan: the
// first peak whose start and end scans lie strictly on either side of it.
// Spectrum enhancement combines the scans around that peak's apex.
#pragma once

class CPeak;
class CRsltFile;
class CVirtualData;

struct EnclosingPeak {
  const CPeak* enclosing = nullptr;     // null when no peak encloses the scan
  const CPeak* lastExamined = nullptr;  // the last peak looked at (null: none)
};

// Walks the result file's chromatogram peaks in order, turning their start
// and end times into scans of the stream, until one encloses `scan`. No
// result file gives no peak.
EnclosingPeak FindEnclosingPeak(const CRsltFile* results, const CVirtualData& stream, int scan);
