/*
 * Manages the life of a list of raw scans held by owning pointers: creation, deep copying,
 * clearing and processing in place. Operations that bind the list to other data clear it first,
 * because the held scans belong to the earlier stream, and copying appends to m_Scans and so
 * relies on that clearing. Subtraction, smoothing and refining change the held scans and raise
 * m_bModifiedInPlace, which tells the range logic that they no longer match the raw file.
 */
#include "data/CspecList.h"

#include "data/EnclosingPeak.h"
#include "platform/analysis/CPeak.h"
#include "platform/analysis/CProcMethod.h"
#include "platform/analysis/CQuarrionQualitativeAnalysis.h"
#include "platform/analysis/CRefine.h"
#include "platform/analysis/CRsltFile.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CSmoother.h"

CspecList::CspecList() { Init(); }

CspecList::CspecList(const CspecList& other) : CDataObj() {
  Init();
  m_nFirstScan = other.m_nFirstScan;
  m_nLastScan = other.m_nLastScan;
  m_bIncludeReference = other.m_bIncludeReference;
}

CspecList& CspecList::operator=(const CspecList& other) {
  if (this == &other) return *this;
  // Clear deletes the old scans and resets the flags, so it has to come before the copying and
  // before the flags are assigned.
  Clear();
  CDataObj::operator=(other);
  CopyScansAndFilter(other);
  m_bIncludeReference = other.m_bIncludeReference;
  m_bCallerForcedSameType = other.m_bCallerForcedSameType;
  m_bAllScansSameType = other.m_bAllScansSameType;
  return *this;
}

CspecList::~CspecList() { DeleteScans(); }

void CspecList::Init() {
  m_nFirstScan = -1;
  m_nLastScan = -1;
  m_nLowestRead = -1;
  m_nHighestRead = -1;
  m_bIncludeReference = 0;
  m_pFilter.reset();
  m_Scans.clear();
  m_bCallerForcedSameType = 0;
  m_bAllScansSameType = 0;
  m_bModifiedInPlace = 0;
}

void CspecList::DeleteScans() {
  for (CRawScan* scan : m_Scans) delete scan;
  m_Scans.clear();
}

void CspecList::Clear() {
  DeleteScans();
  m_pFilter.reset();
  Init();
}

CVirtualData* CspecList::SetTheDataObjToPlot(const CDataObj& object) {
  Clear();
  Copy(object);
  return GetVirtualData();
}

CVirtualData* CspecList::SwitchToANewRawfile(const CDataObj& object) {
  Clear();
  m_pRawfile = object.Rawfile();
  return GetVirtualData();
}

CRawfile* CspecList::ReleaseTheRawfile() {
  Clear();
  CRawfile* file = m_pRawfile;
  m_pRawfile = nullptr;
  return file;
}

const CVirtualMS* CspecList::GetVirtualMS() const {
  return m_pRawfile ? dynamic_cast<const CVirtualMS*>(GetVirtualData()) : nullptr;
}

const CRawScan* CspecList::operator[](int i) const {
  // Negative indexes are caught before the cast to size_t, which would turn -1 into a huge value.
  if (i < 0 || i >= GetScansRead()) return nullptr;
  return m_Scans[static_cast<size_t>(i)];
}

std::unique_ptr<CFilter> CspecList::CopyOfFilter() const {
  return m_pFilter ? std::make_unique<CFilter>(*m_pFilter) : nullptr;
}

void CspecList::CopyScansAndFilter(const CspecList& source) {
  m_pFilter = source.CopyOfFilter();
  m_Scans.reserve(source.m_Scans.size());
  // Deep copies, since both lists delete their own scans; shared pointers would be deleted twice.
  for (const CRawScan* scan : source.m_Scans) m_Scans.push_back(new CRawScan(*scan));
  m_nFirstScan = source.m_nFirstScan;
  m_nLastScan = source.m_nLastScan;
  m_nLowestRead = source.m_nLowestRead;
  m_nHighestRead = source.m_nHighestRead;
  m_bModifiedInPlace = source.m_bModifiedInPlace;
}

void CspecList::CopyData(const CspecList& source) {
  // Clearing this list would also delete the source's scans if both were the same.
  if (this == &source) return;
  // Clear zeroes these three flags, so they are carried across it in locals.
  const int includeReference = m_bIncludeReference;
  const int forced = m_bCallerForcedSameType;
  const int sameType = m_bAllScansSameType;
  Clear();
  CopyScansAndFilter(source);
  m_bIncludeReference = includeReference;
  m_bCallerForcedSameType = forced;
  m_bAllScansSameType = sameType;
}

void CspecList::SubtractThisScanFromList(const CRawScan* background) {
  if (m_Scans.empty() || !background) return;
  for (CRawScan* scan : m_Scans) *scan -= *background;
  m_bModifiedInPlace = 1;
}

void CspecList::SmoothScansInList(SmoothingTypes type, int points) {
  const SmootherType smoother = SmootherTypeOf(type);
  if (smoother == SMOOTH_NONE) return;
  const CSmoother smooth(smoother, points);
  // The flag goes up when at least one scan reports a change; if none does, the held scans can
  // still be reused for a moved range.
  for (CRawScan* scan : m_Scans)
    if (smooth.SmoothScan(*scan)) m_bModifiedInPlace = 1;
}

void CspecList::RefineScansInList(int windowSize, double noiseThreshold) {
  const CRefine refine(windowSize, noiseThreshold);
  for (CRawScan* scan : m_Scans)
    if (refine.RefineScan(scan, m_pRawfile)) m_bModifiedInPlace = 1;
}

int CspecList::SpecEnhanceScansInList(CRsltFile* results, CProcMethod* method, int scan) {
  const CVirtualData* stream = GetVirtualData();
  const CPeak* enclosing = stream ? FindEnclosingPeak(results, *stream, scan).enclosing : nullptr;
  // Without a stream the enclosing peak is null too, so combining gives up here before a scan is
  // touched. Other modes go on and hand the enhancer a null peak.
  if (method && method->m_nEnhanceMode == CProcMethod::eCombine && !enclosing) return 0;
  CQuarrionQualitativeAnalysis enhancer;
  enhancer.Use(nullptr, method, nullptr);
  for (CRawScan* held : m_Scans) enhancer.SpectrumEnhance(held, m_pRawfile, enclosing);
  return 1;
}
