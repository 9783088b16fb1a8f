/*
 * Holds the settings side of a spectrum trace: copying, binding to a raw file, the scan filter,
 * processing details and the limits of the run. The filter exists twice, as m_Filter and as
 * m_FilterText, and the methods here convert between the two using the stream's mass precision
 * when it is available. Changes that affect the background only set m_bBkgStale, and no spectrum
 * is computed here. Binding to a file moves the stored ranges onto that file's scans.
 */
#include "data/CSpecData.h"

#include <cstdint>

#include "data/QmatArray.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

// String-table ids of the heading labels.
constexpr UINT IDS_SPEC_SCAN_LABEL = 4453;       // "#"
constexpr UINT IDS_SPEC_FILTER_LABEL = 4496;     // "F:"
constexpr UINT IDS_SPEC_FILTER_T_LABEL = 4217;   // "T:"
constexpr UINT IDS_SPEC_MAX_LABEL = 4455;        // "NL:"
constexpr UINT IDS_SPEC_SMOOTH_LABEL = 4628;     // "SM:"
constexpr UINT IDS_SPEC_BOXCAR_LABEL = 4763;     // "B"
constexpr UINT IDS_SPEC_GAUSSIAN_LABEL = 4764;   // "G"
constexpr UINT IDS_SPEC_RT_LABEL = 4454;         // "RT:"
constexpr UINT IDS_SPEC_AVERAGE_LABEL = 4500;    // "AV:"
constexpr UINT IDS_SPEC_NONE_LABEL = 4497;       // "none"
constexpr UINT IDS_SPEC_POLARITY_LABEL = 4483;   // "P:"
constexpr UINT IDS_SPEC_BACKGROUND_LABEL = 4501; // "SB:"
constexpr UINT IDS_SPEC_REFINE_LABEL = 4681;     // "RF:"
constexpr UINT IDS_SPEC_THRESHOLD_LABEL = 4641;  // "TH:"
constexpr UINT IDS_SPEC_AVERAGE_MW_LABEL = 4616; // "Avg MW:"

// Filter structures hold up to nine precursor masses (MS orders 2 to 10).
constexpr int kFilterMasses = 9;
// Used for parsing until a bound stream and an enabled trace supply the run's own precision.
constexpr int kDefaultFilterPrecision = 2;
constexpr int kFullFilterStyle = 2;

// The labels and the loaded flag are static members, so all traces share one set. The average and
// background ids each fill two labels, one for the heading and one for the combine text.
void LoadHeadingLabels() {
  LoadLabelStringsOnce(CSpecDataLabels::m_bLoadStrTblItems,
                       {{&CSpecDataLabels::m_ScanLabel, IDS_SPEC_SCAN_LABEL},
                        {&CSpecDataLabels::m_FilterLabel, IDS_SPEC_FILTER_LABEL},
                        {&CSpecDataLabels::m_FilterTLabel, IDS_SPEC_FILTER_T_LABEL},
                        {&CSpecDataLabels::m_MaxLabel, IDS_SPEC_MAX_LABEL},
                        {&CSpecDataLabels::m_Smoothlabel, IDS_SPEC_SMOOTH_LABEL},
                        {&CSpecDataLabels::m_BoxSmoothlabel, IDS_SPEC_BOXCAR_LABEL},
                        {&CSpecDataLabels::m_GausSmoothlabel, IDS_SPEC_GAUSSIAN_LABEL},
                        {&CSpecDataLabels::m_RTlabel, IDS_SPEC_RT_LABEL},
                        {&CSpecDataLabels::m_AvgLabel, IDS_SPEC_AVERAGE_LABEL},
                        {&CSpecDataLabels::m_NoneLabel, IDS_SPEC_NONE_LABEL},
                        {&CSpecDataLabels::m_PolarityLabel, IDS_SPEC_POLARITY_LABEL},
                        {&CSpecDataLabels::m_BkgLabel, IDS_SPEC_BACKGROUND_LABEL},
                        {&CSpecDataLabels::m_Refinelabel, IDS_SPEC_REFINE_LABEL},
                        {&CSpecDataLabels::m_Combinelabel1, IDS_SPEC_AVERAGE_LABEL},
                        {&CSpecDataLabels::m_Combinelabel2, IDS_SPEC_BACKGROUND_LABEL},
                        {&CSpecDataLabels::m_Thresholdlabel, IDS_SPEC_THRESHOLD_LABEL},
                        {&CSpecDataLabels::m_DoCalcMWHeading, IDS_SPEC_AVERAGE_MW_LABEL}});
}

}  // namespace

CSpecData::CSpecData() {
  LoadHeadingLabels();
  // Derives the filter from the text, so that both forms agree from the start.
  StrToFilter(m_FilterText, &m_Filter);
}

CSpecData::CSpecData(const CSpecData& other)
    : CRawDataFile(other), CSpecDataLabels(other), m_RangeList(other.m_RangeList) {
  LoadHeadingLabels();
  CopySettings(other);
  // With 0 here, binding the copy to a file does not turn stored times into scans; it only clips
  // the scan numbers.
  m_bTimesValid = 0;
  m_bBkgStale = true;
  m_bRefinedStale = true;
}

CSpecData::~CSpecData() = default;

void CSpecData::CopyData(const CSpecData& other) {
  if (&other == this) return;
  CRawDataFile::CopyData(other);
  EnableTrace(other.IsTraceEnabled());
  m_RangeList.CopyData(other.m_RangeList);
  m_BkgList1.CopyData(other.m_BkgList1);
  m_BkgList2.CopyData(other.m_BkgList2);
  CopySettings(other);
  // The refined scan was made from this trace's former data and would not match the copied
  // settings.
  m_pRefinedScan.reset();
  m_bBkgStale = true;
  m_bRefinedStale = true;
}

// Shared by the copy constructor and CopyData, so a new setting has to be added here or both will
// lose it. Lists, averages, the refined scan, the stale marks and m_bTimesValid are left out
// because the two callers treat them on their own.
void CSpecData::CopySettings(const CSpecData& other) {
  m_nFirstScan = other.m_nFirstScan;
  m_nLastScan = other.m_nLastScan;
  m_bFromFileStart = other.m_bFromFileStart;
  m_bFromFileEnd = other.m_bFromFileEnd;
  m_dTimeRangeStart = other.m_dTimeRangeStart;
  m_dTimeRangeEnd = other.m_dTimeRangeEnd;
  m_dStartTime = other.m_dStartTime;
  m_dEndTime = other.m_dEndTime;
  m_dDelay = other.m_dDelay;
  m_bAveraged = other.m_bAveraged;
  m_nAveragedCount = other.m_nAveragedCount;
  m_bBkgSubtracted = other.m_bBkgSubtracted;
  m_nBkgCount = other.m_nBkgCount;
  m_Bkg1 = other.m_Bkg1;
  m_Bkg2 = other.m_Bkg2;
  m_SimFormula = other.m_SimFormula;
  m_ProcessingFilter = other.m_ProcessingFilter;
  m_FilterText = other.m_FilterText;
  m_Filter = other.m_Filter;
  m_dTimeOffset = other.m_dTimeOffset;
  m_bRefineOn = other.m_bRefineOn;
  m_nRefineWindowSize = other.m_nRefineWindowSize;
  m_dRefineNoiseThreshold = other.m_dRefineNoiseThreshold;
  m_RefinedFrom = other.m_RefinedFrom;
  m_MixtureStatus = other.m_MixtureStatus;
  m_ParentMixture = other.m_ParentMixture;
  m_bProcessedData = other.m_bProcessedData;
  m_nProcessingScan = other.m_nProcessingScan;
  m_nProcessingFirst = other.m_nProcessingFirst;
  m_nProcessingLast = other.m_nProcessingLast;
  m_dProcessingStart = other.m_dProcessingStart;
  m_dProcessingEnd = other.m_dProcessingEnd;
}

// Binding.

CVirtualData* CSpecData::SwitchToANewRawfile(const CDataObj& object) {
  CVirtualData* stream = Rawfile(object.Rawfile());
  // The range list has its own binding and must follow the trace to the new file before any range
  // is applied.
  m_RangeList.SetTheDataObjToPlot(*this);
  DataValid(0);
  m_bBkgStale = true;
  if (stream) ReapplyRangesToFile();
  return stream;
}

CVirtualData* CSpecData::SetTheDataObjToPlot(const CDataObj& object) {
  // Must come before the base class call, which takes over the new object; compared afterwards,
  // the two would no longer show the difference. The cast limits the comparison to the data object
  // part.
  if (!(static_cast<const CDataObj&>(*this) == object)) m_bBkgStale = true;
  CVirtualData* stream = CRawDataFile::SetTheDataObjToPlot(object);
  // Also runs when the mark was left by an earlier change, not only when the object differs.
  if (m_bBkgStale) m_RangeList.SetTheDataObjToPlot(*this);
  if (stream) ReapplyRangesToFile();
  return stream;
}

CRawfile* CSpecData::ReleaseTheRawfile() {
  // Fetched before the switch to an empty data object, after which the trace no longer refers to
  // this file.
  CRawfile* file = Rawfile();
  SwitchToANewRawfile(CDataObj());
  return file;
}

void CSpecData::ReapplyRangesToFile() {
  if (m_bTimesValid) {
    // An end below the start means that no time range was set, as with the initial 1.0 and -1.0.
    // The times of the scans last read are used then.
    if (m_dTimeRangeEnd >= m_dTimeRangeStart)
      SetTimeRange(m_dTimeRangeStart, m_dTimeRangeEnd, 0, 0);
    else
      SetTimeRange(m_dStartTime, m_dEndTime, 0, 0);
    SetBkgRange1(m_Bkg1.startTime, m_Bkg1.endTime);
    SetBkgRange2(m_Bkg2.startTime, m_Bkg2.endTime);
  }
  // An open end gets the widest possible scan number, 0 or kLastScanOfFile, so that the clipping
  // below sets it from the new file and not from a scan number of the former one.
  if (m_bFromFileStart) m_nFirstScan = 0;
  if (m_bFromFileEnd) m_nLastScan = kLastScanOfFile;
  ClipScanRangeToFiles(m_nFirstScan, m_nLastScan);
  ClipBkgRangeToFile(m_Bkg1, 1);
  ClipBkgRangeToFile(m_Bkg2, 2);
}

void CSpecData::ClipBkgRangeToFile(BkgRange& range, int which) {
  // Widths in 64 bits: a range may run from any scan number to any other.
  const int64_t width = int64_t{range.last} - range.first;
  ClipScanRangeToFiles(range.first, range.last);
  // A range that keeps its width stays on, even if it was moved. A range 10 to 20 has width 10; if
  // clipping leaves 10 to 15, the width is 5 and the range is switched off.
  if (int64_t{range.last} - range.first == width) return;
  if (which == 1)
    EnableBkgRange1(0);
  else
    EnableBkgRange2(0);
}

const runheader* CSpecData::RunHeaderOfStream() const {
  const CVirtualData* stream = GetVirtualData();
  // Points into the stream itself, so the result may be used only while that stream stays bound.
  return stream ? &stream->RunHeader() : nullptr;
}

bool CSpecData::FilterPrecisionOfStream(int& precision) const {
  const runheader* header = RunHeaderOfStream();
  // Leaves precision untouched on failure; callers must use it only after a true result.
  if (!header || !IsTraceEnabled()) return false;
  precision = header->filterMassPrecision;
  return true;
}

// Filters.

int CSpecData::SetFilter(const CFilter* filter) {
  if (!filter) {
    // Clearing skips the comparison, so a null filter counts as a change and returns 1 even when
    // the filter was already empty.
    m_Filter = CFilter();
  } else {
    if (*filter == m_Filter) return 0;
    m_Filter = *filter;
    int precision = 0;
    if (FilterPrecisionOfStream(precision)) m_Filter.FilterMassPrecision(precision);
  }
  // The text has to follow the filter, because ParseFilter rebuilds m_Filter from it and would
  // otherwise bring the former filter back.
  m_FilterText = m_Filter.GetFilterString(-1, -1, kFullFilterStyle);
  m_bBkgStale = true;
  return 1;
}

void CSpecData::StrToFilter(const CString& text, CFilter* out) const {
  if (!out) return;
  CTR_FilterStruct parsed(kFilterMasses, kDefaultFilterPrecision, kFullFilterStyle);
  int precision = 0;
  // Set before parsing, so that the masses in the text are read with the run's precision.
  if (FilterPrecisionOfStream(precision)) parsed.SetMassPrecision(precision);
  if (parsed.ParseFilterStructString(text, -1))
    parsed.ToCFilter(out);
  else
    *out = CFilter();
}

void CSpecData::FillFilter(CTR_FilterStruct* filter) const {
  if (!filter) return;
  int precision = 0;
  if (FilterPrecisionOfStream(precision)) filter->SetMassPrecision(precision);
  filter->ParseFilterStructString(m_FilterText, -1);
}

void CSpecData::ReadFilter(const CTR_FilterStruct& filter) {
  CFilter converted;
  filter.ToCFilter(&converted);
  int precision = 0;
  if (FilterPrecisionOfStream(precision)) converted.FilterMassPrecision(precision);
  // Only the text changes here; m_Filter keeps its former value until ParseFilter runs.
  m_FilterText = converted.GetFilterString(-1, -1, kFullFilterStyle);
}

void CSpecData::ParseFilter() { StrToFilter(m_FilterText, &m_Filter); }

void CSpecData::WriteFilterText(const runheader& header) {
  // Takes the precision from the header given, so unlike SetFilter it does not depend on the trace
  // being enabled.
  m_FilterText = m_Filter.GetFilterString(header.filterMassPrecision, -1, kFullFilterStyle);
}

void CSpecData::GetFiltersFromDataFile(QmatArray<CFilter>& filters) const {
  // Emptied before the checks, so that an early return does not leave filters of an earlier call
  // in the array.
  filters.SetSize(0);
  const CVirtualData* stream = GetVirtualData();
  if (!stream || DetectorType() != MS_DEVICE) return;
  const runheader& header = stream->RunHeader();
  for (const CFilter& filter : stream->GetFilterList(header.firstScan, header.lastScan)) filters.Add(filter);
}

int CSpecData::SetProcessingFilter(const CString* filter) {
  const CString text = filter ? *filter : CString();
  // A null filter passes this test and is reported as a change even if the text was already empty.
  if (filter && text == m_ProcessingFilter) return 0;
  m_ProcessingFilter = text;
  m_bBkgStale = true;
  return 1;
}

// Hands out the member itself, not a copy. Writing through the pointer changes the filter without
// marking the background stale, so changes belong in SetProcessingFilter.
CString* CSpecData::GetProcessingFilter() { return m_ProcessingFilter.IsEmpty() ? nullptr : &m_ProcessingFilter; }

int CSpecData::SetDelay(double delay) {
  // Exact comparison: setting 0.5 twice returns 1 and then 0, while the slightest difference
  // counts as a change.
  if (delay == m_dDelay) return 0;
  m_dDelay = delay;
  m_bBkgStale = true;
  return 1;
}

// Mixture and processed data.

void CSpecData::SetMixtureTraceStatus(enumMixtureStatus status, CString parent) {
  m_MixtureStatus = status;
  m_ParentMixture = parent;
}

void CSpecData::SetProcessingScanAndTime(int scan, int first, int last, double start, double end) {
  // Storing the numbers also switches processed data on. ProcessedData(0) switches it off again
  // but keeps the numbers.
  m_bProcessedData = 1;
  m_nProcessingScan = scan;
  m_nProcessingFirst = first;
  m_nProcessingLast = last;
  m_dProcessingStart = start;
  m_dProcessingEnd = end;
}

void CSpecData::GetProcessingScanAndTime(int& scan, int& first, int& last, double& start, double& end) const {
  // Returns what is stored whether or not processed data is on; before the first set these are
  // zeros.
  scan = m_nProcessingScan;
  first = m_nProcessingFirst;
  last = m_nProcessingLast;
  start = m_dProcessingStart;
  end = m_dProcessingEnd;
}

// Limits of the run.

int CSpecData::GetTimeLimits(double* start, double* end) const {
  const runheader* header = RunHeaderOfStream();
  if (!header || !IsTraceEnabled()) return 0;
  // Either pointer may be null when only one limit is wanted.
  if (start) *start = header->startTime;
  if (end) *end = header->endTime;
  return 1;
}

int CSpecData::GetStartAndEndTime(double& start, double& end) const { return GetTimeLimits(&start, &end); }

int CSpecData::GetFirstAndLastSpectrum(int& first, int& last) const {
  const runheader* header = RunHeaderOfStream();
  if (!header || !IsTraceEnabled()) return 0;
  first = header->firstScan;
  last = header->lastScan;
  return 1;
}

int CSpecData::GetMassLimits(double* low, double* high) const {
  // The result can be 1 here although low and high were not written, so callers need to give them
  // values beforehand.
  if (IsDataSimulated()) return IsTraceEnabled();
  const runheader* header = RunHeaderOfStream();
  if (!header || !IsTraceEnabled()) return 0;
  if (low) *low = header->lowMass;
  if (high) *high = header->highMass;
  return 1;
}

int CSpecData::GetLowAndHighMass(double& low, double& high) const { return GetMassLimits(&low, &high); }
