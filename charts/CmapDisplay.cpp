/*
 * Holds what a map display needs to know before it reads its data: the raw file and detector
 * stream, the mass and time ranges, and the scan filter. Changing the detector, filter, band width
 * or base peak setting only marks the tables invalid, while a new file or data object clears them
 * and then fits the ranges to the file. The filter is kept both as text and as an object, and
 * SetFilter updates the two together. The band width lives outside the object, in a registry keyed
 * by the display's address, so constructors and destructor must keep that entry in step.
 */
#include "charts/CmapDisplay.h"

#include <cstring>
#include <vector>

#include "charts/MapFilterText.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"

// VERSIONABLE_SCHEMA lets records with a different schema number reach Serialize instead of being
// refused by the archive.
IMPLEMENT_SERIAL(CmapDisplay, CchroMapReport, VERSIONABLE_SCHEMA | 5)

namespace {

constexpr const wchar_t* kMassRangeValue = L"Mass Range";

// Enters a new block with the band width under the display's address.
void EnterExtData(const void* display, double bandWidth) {
  auto* block = new MapDisplayExtData;  // owned by the display, deleted by its destructor
  ExtDataRegistry::Instance().Store(display, block);
  block->m_dBinStep = bandWidth;
}

}  // namespace

CmapDisplay::CmapDisplay() {
  EnterExtData(this, 1.0);
  StrToFilter(m_sFilterText, &m_Filter);
  CKRegKey key(nullptr);
  // When the defaults key can't be had, m_MassRangeKey is left uninitialised, so its validity has
  // to be checked before use.
  if (GetMassSpecDefaultsKey(key)) m_MassRangeKey.Init(key, nullptr, kMassRangeValue, 0);
}

CmapDisplay::CmapDisplay(const CmapDisplay& other)
    : CchroMapReport(other),
      CrawDisplay(other),
      m_MassRangeKey(other.m_MassRangeKey),
      m_DataObj(other.m_DataObj),
      m_nExpansionFactor(other.m_nExpansionFactor),
      m_sFilterText(other.m_sFilterText),
      m_Filter(other.m_Filter) {
  // The copy gets a block of its own, since each destructor deletes the block under its address.
  // Only the band width is carried over, or 1.0 when the other display has no block.
  EnterExtData(this, other.GetExtData() ? other.GetExtData()->m_dBinStep : 1.0);
  // Copies only the first kCopiedSettings bytes, so a settings field placed beyond that size is
  // not carried over.
  std::memcpy(static_cast<void*>(&m_DisplaySettings), &other.m_DisplaySettings, kCopiedSettings);
  std::copy(std::begin(other.m_bRangeFromFile), std::end(other.m_bRangeFromFile), m_bRangeFromFile);
}

CmapDisplay::~CmapDisplay() {
  Clear();
  // The table only points at the block: it is deleted once the entry is out.
  delete ExtDataRegistry::Instance().Remove(this);
}

CmapDisplay::ExtData_t* CmapDisplay::GetExtData() { return ExtDataRegistry::Instance().Find(this); }

const CmapDisplay::ExtData_t* CmapDisplay::GetExtData() const { return ExtDataRegistry::Instance().Find(this); }

void CmapDisplay::SetBandWidth(double width) {
  ExtData_t* block = GetExtData();
  // Written as a negated comparison so that a NaN width is refused along with zero and negative
  // ones.
  if (block == nullptr || !(width > 0.0) || block->m_dBinStep == width) return;
  block->m_dBinStep = width;
  m_bTablesValid = 0;
}

void CmapDisplay::SetBasePeak(int basePeak) {
  // Any nonzero argument is stored as 1, so passing 5 when the flag is already set counts as no
  // change and keeps the tables.
  const BYTE flag = basePeak ? 1 : 0;
  if (m_DisplaySettings.basePeak == flag) return;
  m_DisplaySettings.basePeak = flag;
  m_bTablesValid = 0;
}

const runheader* CmapDisplay::Header() const {
  CRawfile* file = Rawfile();
  if (file == nullptr) return nullptr;
  // The result is unused; the call is made for its effect on the file before the run header is
  // read.
  m_DataObj.GetVirtualData();
  return &file->GetRunHeader();
}

// The header's precision wins whenever a file is attached; the argument serves only without one.
int CmapDisplay::FilterMassPrecision(int otherwise) const {
  const runheader* header = Header();
  return header ? header->filterMassPrecision : otherwise;
}

// Data object and raw file.

CVirtualData* CmapDisplay::SetTheDataObj(CDataObj& object) {
  Clear();
  m_DataObj = object;
  if (CRawfile* file = Rawfile()) {
    m_DataObj.GetVirtualData();
    ClipMassRangeToFiles(file, m_DisplaySettings.massLow, m_DisplaySettings.massHigh);
    double start = m_Settings.rangeLow, end = m_Settings.rangeHigh;
    ClipTimeRangeToFiles(file, start, end);
    SetRange(start, end);
  }
  return m_DataObj.GetVirtualData();
}

// Returns the first mass spectrometer or PDA in the file's own order, with no preference between
// them, or NO_DEVICE when it has neither.
VirtualDeviceType CmapDisplay::FindAScanCapableDetector(CRawfile* file) {
  std::vector<VirtualDeviceType> types(static_cast<size_t>(file->NumberOfVirtualControllers()));
  const int count = file->EnumerateVirtualControllers(static_cast<int>(types.size()), types.data());
  for (int i = 0; i < count; ++i) {
    const VirtualDeviceType type = types[static_cast<size_t>(i)];
    if (type == MS_DEVICE || type == PDA_DEVICE) return type;
  }
  return NO_DEVICE;
}

void CmapDisplay::InsureAtLeastOneTraceExists(CRawfile* file) {
  const VirtualDeviceType type = m_DataObj.DetectorType();
  if (type == MS_DEVICE || type == PDA_DEVICE) return;
  const VirtualDeviceType found = FindAScanCapableDetector(file);
  // When the file has no such detector, the present type is left unchanged.
  if (found != NO_DEVICE) m_DataObj.DetectorType(found);
}

CVirtualData* CmapDisplay::SwitchToANewRawfile(const CDataObj& object) {
  Clear();
  CRawfile* file = object.Rawfile();
  // The detector type is settled before the new file is attached in the next statement.
  if (file) InsureAtLeastOneTraceExists(file);
  CVirtualData* stream = m_DataObj.Rawfile(file);
  if (file == nullptr) return stream;

  // One flag is enough to take both ends from the file, even if the other end was set by hand. The
  // mass range below follows the same rule.
  if (m_bRangeFromFile[TimeLowFromFile] || m_bRangeFromFile[TimeHighFromFile]) {
    RangeFull();
  } else {
    double start = m_Settings.rangeLow, end = m_Settings.rangeHigh;
    ClipTimeRangeToFiles(file, start, end);
    SetRange(start, end);
  }
  if (m_bRangeFromFile[MassLowFromFile] || m_bRangeFromFile[MassHighFromFile])
    GetMassLimits(&m_DisplaySettings.massLow, &m_DisplaySettings.massHigh);
  else
    ClipMassRangeToFiles(file, m_DisplaySettings.massLow, m_DisplaySettings.massHigh);
  return m_DataObj.GetVirtualData();
}

CRawfile* CmapDisplay::ReleaseTheRawfile() {
  // Fetched before the switch, which detaches it. The file is handed back to the caller and is not
  // deleted here.
  CRawfile* file = Rawfile();
  SwitchToANewRawfile(CDataObj());
  return file;
}

void CmapDisplay::DetectorType(VirtualDeviceType type) {
  m_DataObj.DetectorType(type);
  m_bTablesValid = 0;
}

void CmapDisplay::DetectorIndex(int controller) {
  m_DataObj.DetectorIndex(controller);
  m_bTablesValid = 0;
}

// Filters.

int CmapDisplay::SetFilter(const CFilter* filter) {
  // A null filter stands for an empty one, so passing null removes the filter.
  const CFilter wanted = filter ? *filter : CFilter();
  if (wanted == m_Filter) return 0;
  m_Filter = wanted;
  // The text is made anew from the object, using the file's mass precision or, without a file, the
  // filter's own.
  m_sFilterText = m_Filter.GetFilterString(FilterMassPrecision(m_Filter.FilterMassPrecision()), -1, 2);
  m_bTablesValid = 0;
  return 1;
}

void CmapDisplay::StrToFilter(const CString& text, CFilter* filter) const {
  *filter = ParseMapFilter(text, FilterMassPrecision(DefaultFilterMassPrecision()));
}

void CmapDisplay::ReadFilter(const CTR_FilterStruct& structure, CString* text) const {
  *text = MapFilterText(structure, FilterMassPrecision(structure.MassPrecision()));
}

// The reverse of ReadFilter: text is parsed into the structure, with no use of the file's mass
// precision.
void CmapDisplay::FillFilter(const CString& text, CTR_FilterStruct* structure) const {
  structure->ParseFilterStructString(text.GetString());
}
