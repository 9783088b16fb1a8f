// CmapDisplay's "Map Ranges" dialog: the detector, the mass (or wavelength)
// and time ranges and the scan filter, with the filters of the file's
// mass-spectrometer stream offered.
#include "charts/CmapDisplay.h"
#include "dialogs/CMapRangesDlg.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/RunHeader.h"
#include "platform/rawfile/TraceTypes.h"

namespace {
constexpr int kMostControllers = 64;
}  // namespace

int CmapDisplay::OptionsRanges(int useFileLimits, CRawFileManager*, int) {
  CMapRangesDlg dlg(nullptr);
  double massLow = 0.0, massHigh = 0.0;
  // The limits offered come from the registry's mass range when the caller does not ask for the
  // file's and the key is valid, otherwise from the run header.
  if (useFileLimits == 0 && m_MassRangeKey.IsValid()) {
    massLow = m_MassRangeKey.GetLow();
    massHigh = m_MassRangeKey.GetHigh();
  } else {
    GetMassLimits(&massLow, &massHigh);
  }
  double timeLow = 0.0, timeHigh = 0.0;
  GetTimeLimits(&timeLow, &timeHigh);
  dlg.m_MassRange.m_Limits = VX_Pair<double>(massLow, massHigh);
  // Each end carries its own range-from-file flag through the dialog, so one end can follow the
  // file while the other stays fixed.
  dlg.m_MassRange.m_Ranges.Add(VX_Pair<double>(m_DisplaySettings.massLow, m_DisplaySettings.massHigh,
                                               m_bRangeFromFile[MassLowFromFile], m_bRangeFromFile[MassHighFromFile]));
  dlg.m_TimeRange.m_Limits = VX_Pair<double>(timeLow, timeHigh);
  dlg.m_TimeRange.m_Ranges.Add(VX_Pair<double>(m_Settings.rangeLow, m_Settings.rangeHigh,
                                               m_bRangeFromFile[TimeLowFromFile], m_bRangeFromFile[TimeHighFromFile]));

  CRawfile* file = Rawfile();
  if (file != nullptr) {
    VirtualDeviceType types[kMostControllers];
    const int count = file->EnumerateVirtualControllers(kMostControllers, types);
    for (int i = 0; i < count; ++i) dlg.m_DetectorNames.Add(TranslateDeviceTypeToString(types[i]));
    dlg.m_DetectorType = DetectorType();
    // The selected stream is remembered because listing the filters switches the file to its mass
    // spectrometer, whatever detector the display shows. A file with no such stream offers no
    // filters.
    const CVirtualData* current = file->GetVirtualDataObject(NO_DEVICE);
    const VirtualDeviceType currentType = current != nullptr ? current->DeviceType() : NO_DEVICE;
    const int currentNumber = current != nullptr ? current->ControllerNumber() : 1;
    if (file->SetVirtualDataObject(MS_DEVICE, 1) != nullptr) {
      const runheader& header = file->GetRunHeader();
      for (const CFilter& filter : file->GetFilterList(header.firstScan, header.lastScan))
        dlg.m_FilterList.Add(filter.GetFilterString(header.filterMassPrecision, -1, 2));
    }
    // Must come after the filter list is read, since the list and its run header belong to the
    // stream selected above.
    file->SetVirtualDataObject(currentType, currentNumber);
  }
  FillFilter(m_sFilterText, &dlg.m_Filter);
  dlg.m_sFilterText = m_sFilterText;
  dlg.m_pRawfile = file;
  // Cancel leaves the file on the stream last chosen in the dialog; the
  // drawing selects the display's own before it reads.
  if (dlg.DoModal() != IDOK) return 0;

  CString text;
  // The filter comes back by way of its text: the structure is written as text, and the text is
  // parsed into the filter that is compared and stored.
  ReadFilter(dlg.m_Filter, &text);
  CFilter filter;
  StrToFilter(text, &filter);
  // Compared before the assignment below, which would make the two equal. An unchanged filter
  // keeps the same scans passing and by itself needs no rebuild.
  if (filter != m_Filter) m_bTablesValid = 0;
  m_Filter = filter;
  m_sFilterText = text;
  if (dlg.m_MassRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& mass = dlg.m_MassRange.m_Ranges[0];
    // The range is stored as entered, and Draw clips it to the run.
    m_bTablesValid = 0;
    m_DisplaySettings.massLow = mass.first;
    m_DisplaySettings.massHigh = mass.second;
    m_bRangeFromFile[MassLowFromFile] = mass.nFirstFlag;
    m_bRangeFromFile[MassHighFromFile] = mass.nSecondFlag;
  }
  if (dlg.m_TimeRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& time = dlg.m_TimeRange.m_Ranges[0];
    m_bRangeFromFile[TimeLowFromFile] = time.nFirstFlag;
    m_bRangeFromFile[TimeHighFromFile] = time.nSecondFlag;
    // This clips the times to the file. With no file it returns early, so the flags above are
    // taken over but the shown time range stays.
    SetTimeRange(time.first, time.second);
  }
  if (dlg.m_DetectorType != DetectorType()) {
    m_bTablesValid = 0;
    DetectorType(dlg.m_DetectorType);
  }
  // Leaves the file on the display's detector, whichever stream was selected last. Draw then finds
  // the right type and does not mark the tables stale itself, which is why a change of detector
  // has to do so above.
  if (file != nullptr) file->SetVirtualDataObject(DetectorType(), 1);
  return 1;
}
