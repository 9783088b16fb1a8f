/*
 * Holds the ion map's data source, its scan filter and the mass limits found for each MS order.
 * The filter is kept both parsed and as text, and SetFilter updates the two together and marks the
 * tables invalid. While the tables are invalid, GetPreCursorLimits goes through every scan of the
 * file to rebuild the limits. Changing the file or the detector also clears m_bFiltersLoaded, so
 * that the filter list is read again.
 */
#include "charts/CionmapDisplay.h"

#include "charts/MapFilterText.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"

// VERSIONABLE_SCHEMA lets Serialize see an older schema number through GetObjectSchema; without it
// the archive would reject any schema other than 1.
IMPLEMENT_SERIAL(CionmapDisplay, CchroMapReport, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr const wchar_t* kDefaultFilter = L"ms2";
constexpr const wchar_t* kMassRangeValue = L"Mass Range";

}  // namespace

CionmapDisplay::CionmapDisplay() : m_sFilterText(kDefaultFilter) {
  m_MapSettings.layout = Density;
  m_MapSettings.style3d = ColouredLines;
  m_MapSettings.shade0 = RGB(192, 192, 192);
  // No file is attached yet, so the text is parsed with the default filter mass precision.
  StrToFilter(m_sFilterText, &m_Filter);
  CKRegKey key(nullptr);
  // If the defaults key cannot be opened, the range key stays as default-constructed.
  if (GetMassSpecDefaultsKey(key)) m_MassRangeKey.Init(key, nullptr, kMassRangeValue, 0);
}

// Members not listed here start from their header initialisers. The copy therefore has
// m_bTablesValid at 0 and works out its own limits; a new member that should be copied has to be
// added by hand.
CionmapDisplay::CionmapDisplay(const CionmapDisplay& other)
    : CchroMapReport(other),
      CrawDisplay(other),
      m_MassRangeKey(other.m_MassRangeKey),
      m_DataObj(other.m_DataObj),
      m_dProductLow(other.m_dProductLow),
      m_dProductHigh(other.m_dProductHigh),
      m_sFilterText(other.m_sFilterText),
      m_Filter(other.m_Filter) {}

CionmapDisplay::~CionmapDisplay() { Clear(); }

const CionmapDisplay::Limits* CionmapDisplay::GetLimits(int order) const {
  if (order < kLowestOrder || order > kHighestOrder) return nullptr;
  // Order 2 is record 0 and order 10 is record 8.
  return &m_Limits[order - kLowestOrder];
}

const CionmapDisplay::Limits* CionmapDisplay::FilterLimits() const { return GetLimits(m_Filter.GetMSOrder()); }

int CionmapDisplay::RequireOrder() const { return Rawfile() != nullptr && FilterLimits() != nullptr; }

void CionmapDisplay::ResetLimits() {
  // Minimum above maximum marks a record as empty, and the first scan replaces both ends.
  for (Limits& l : m_Limits) l = Limits{1e100, 0.0, 1e100, 0.0};
}

void CionmapDisplay::Accumulate(const CScanEvent& event, const _vx_scan_index& index, double precursor) {
  const int order = event.MSOrder();
  if (order < kLowestOrder || order > kHighestOrder) return;
  Limits& l = m_Limits[order - kLowestOrder];
  // Separate tests instead of else-if, because the first scan has to set both ends: a precursor of
  // 500 makes the span 500 to 500.
  if (precursor < l.precursorMin) l.precursorMin = precursor;
  if (precursor > l.precursorMax) l.precursorMax = precursor;
  if (index.lowMass < l.productMin) l.productMin = index.lowMass;
  if (index.highMass > l.productMax) l.productMax = index.highMass;
}

int CionmapDisplay::RecoverPreCursorLimitsFromFile() {
  ResetLimits();
  CRawfile* file = Rawfile();
  const CVirtualMS* controller = file ? file->GetVirtualMS() : nullptr;
  if (controller) {
    const runheader& header = controller->RunHeader();
    for (int scan = header.firstScan; scan <= header.lastScan; ++scan) {
      const _vx_scan_index* index = controller->GetScanIndex(scan);
      const CScanEvent* event = index ? controller->GetScanEvent(*index) : nullptr;
      // Precursors are indexed from 0 starting at MS2, so an MS3 scan uses index 1, its last one.
      // The order test comes first to keep the index from going negative.
      if (event && event->MSOrder() >= kLowestOrder)
        Accumulate(*event, *index, event->PrecursorMass(event->MSOrder() - 2));
    }
  }
  const Limits* limits = FilterLimits();
  // An untouched record still has 0 against 1e100 and yields 0; a single precursor gives equal
  // ends and counts as found.
  return limits != nullptr && limits->precursorMax >= limits->precursorMin ? 1 : 0;
}

// Valid tables spare the pass over the whole file.
int CionmapDisplay::GetPreCursorLimits() { return m_bTablesValid ? 1 : RecoverPreCursorLimitsFromFile(); }

// Data object and raw file.

CVirtualData* CionmapDisplay::SwitchToANewRawfile(const CDataObj& object) {
  // Clears while the old file is still attached, before m_DataObj is changed.
  Clear();
  CRawfile* file = object.Rawfile();
  m_DataObj.Rawfile(file);
  if (file) {
    m_DataObj.DetectorType(file->IsThereMSData() ? MS_DEVICE : NO_DEVICE);
    RangeFull();
    // Sets the product window to the new file's limits, replacing the window used for the previous
    // file.
    GetMassLimits(&m_dProductLow, &m_dProductHigh);
  } else {
    m_DataObj.DetectorType(NO_DEVICE);
  }
  m_bFiltersLoaded = 0;
  return m_DataObj.GetVirtualData();
}

CVirtualData* CionmapDisplay::SetTheDataObj(CDataObj& object) {
  if (object != m_DataObj) {
    Clear();
    m_DataObj = object;
    // Chooses the detector type again from the file, so the type carried by the object does not
    // persist.
    SwitchToANewRawfile(object);
  }
  return m_DataObj.GetVirtualData();
}

CRawfile* CionmapDisplay::ReleaseTheRawfile() {
  // Read before the switch, after which Rawfile() no longer returns this file.
  CRawfile* file = Rawfile();
  SwitchToANewRawfile(CDataObj());
  return file;
}

void CionmapDisplay::DetectorType(VirtualDeviceType type) {
  m_DataObj.DetectorType(type);
  m_bFiltersLoaded = 0;
}

void CionmapDisplay::DetectorIndex(int controller) {
  m_DataObj.DetectorIndex(controller);
  m_bFiltersLoaded = 0;
}

// Filters.

int CionmapDisplay::FilterMassPrecision() const {
  CRawfile* file = Rawfile();
  const CVirtualMS* controller = file ? file->GetVirtualMS() : nullptr;
  return controller ? controller->RunHeader().filterMassPrecision : DefaultFilterMassPrecision();
}

int CionmapDisplay::SetFilter(const CFilter* filter) {
  // The text needs the file's filter mass precision.
  if (Rawfile() == nullptr) return 0;
  const CFilter wanted = filter ? *filter : CFilter();
  // An equal filter returns early and leaves valid tables alone, which avoids reading the file
  // again.
  if (wanted == m_Filter) return 0;
  m_Filter = wanted;
  // The text is generated from the parsed filter, so it is in normalised form and uses the file's
  // mass precision.
  m_sFilterText = m_Filter.GetFilterString(FilterMassPrecision(), -1, 2);
  m_bTablesValid = 0;
  return 1;
}

void CionmapDisplay::StrToFilter(const CString& text, CFilter* filter) const {
  *filter = ParseMapFilter(text, FilterMassPrecision());
}

void CionmapDisplay::ReadFilter(const CTR_FilterStruct& structure, CString* text) const {
  *text = MapFilterText(structure, FilterMassPrecision());
}

void CionmapDisplay::FillFilter(const CString& text, CTR_FilterStruct* structure) const {
  // The structure parses the text itself; unlike the two methods above, no mass precision is
  // passed.
  structure->ParseFilterStructString(text.GetString());
}
