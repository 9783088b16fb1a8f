// CionmapDisplay's "Map Ranges" dialog: the precursor and product ranges and
// the scan filter, with the span of every MS order the file holds and the
// tandem filters of the file offered.
#include "charts/CionmapDisplay.h"
#include "dialogs/CIonmapRangesDlg.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/RunHeader.h"

namespace {

constexpr double kUnsetLow = -2.0;  // the precursor range before the first reading

// Limits with low above high become 0, 0.
VX_Pair<double> OrderedLimits(double low, double high) {
  return low > high ? VX_Pair<double>(0.0, 0.0) : VX_Pair<double>(low, high);
}

}  // namespace

int CionmapDisplay::OptionsRanges(int fromFile, CRawFileManager*, int) {
  CIonmapRangesDlg dlg(nullptr);
  double productLow = 0.0, productHigh = 0.0;
  if (fromFile == 0 && m_MassRangeKey.IsValid()) {
    productLow = m_MassRangeKey.GetLow();
    productHigh = m_MassRangeKey.GetHigh();
  } else {
    GetMassLimits(&productLow, &productHigh);
  }
  double precursorLow = 0.0, precursorHigh = 0.0;
  GetTimeLimits(&precursorLow, &precursorHigh);
  dlg.m_ProductRange.m_Limits = OrderedLimits(productLow, productHigh);
  dlg.m_ProductRange.m_Ranges.Add(VX_Pair<double>(m_dProductLow, m_dProductHigh));
  dlg.m_ParentRange.m_Limits = OrderedLimits(precursorLow, precursorHigh);
  dlg.m_ParentRange.m_Ranges.Add(VX_Pair<double>(m_Settings.rangeLow, m_Settings.rangeHigh));

  CRawfile* file = Rawfile();
  if (file != nullptr) {
    const CVirtualData* current = file->GetVirtualDataObject(NO_DEVICE);
    const VirtualDeviceType currentType = current != nullptr ? current->DeviceType() : NO_DEVICE;
    const int currentNumber = current != nullptr ? current->ControllerNumber() : 1;
    file->SetVirtualDataObject(MS_DEVICE, 1);
    {
      CWaitCursor wait;
      // The spans of every order from every scan; the display's own records
      // stay as its tables left them.
      Limits kept[kHighestOrder - kLowestOrder + 1];
      std::copy(std::begin(m_Limits), std::end(m_Limits), kept);
      RecoverPreCursorLimitsFromFile();
      for (int order = kLowestOrder; order <= kHighestOrder; ++order) {
        const Limits& l = m_Limits[order - kLowestOrder];
        CIonmapRangesDlg::OrderLimits& to = dlg.m_Limits[order - kLowestOrder];
        if (l.precursorMax >= l.precursorMin) {
          to = {l.precursorMin, l.precursorMax, l.productMin, l.productMax};
          CString text;
          text.Format(L"ms%d", order);
          dlg.m_FilterList.Add(text);
        } else {
          to = {};
        }
      }
      std::copy(std::begin(kept), std::end(kept), m_Limits);
    }
    if (m_Settings.rangeLow == kUnsetLow) {
      RangeFull();
      dlg.m_ParentRange.m_Ranges[0] = VX_Pair<double>(m_Settings.rangeLow, m_Settings.rangeHigh);
    }
    const runheader& header = file->GetRunHeader();
    // A run still acquired may have new kinds of scans since the last reading.
    if (!m_bFiltersLoaded || header.inAcquisition != 0) {
      file->GetFilters(m_ScanFilters, header.firstScan, header.lastScan);
      m_bFiltersLoaded = 1;
    }
    for (int i = 0; i < m_ScanFilters.GetSize(); ++i) {
      const CFilter& filter = m_ScanFilters.ElementAt(i);
      const int order = filter.GetMSOrder();
      if (order >= kLowestOrder && order <= kHighestOrder)
        dlg.m_FilterList.Add(filter.GetFilterString(header.filterMassPrecision, -1, 2));
    }
    file->SetVirtualDataObject(currentType, currentNumber);
  }
  FillFilter(m_sFilterText, &dlg.m_Filter);
  dlg.m_sFilterText = m_sFilterText;
  dlg.m_pRawfile = file;
  if (dlg.DoModal() != IDOK) return 0;

  CString text;
  ReadFilter(dlg.m_Filter, &text);
  CFilter filter;
  StrToFilter(text, &filter);
  if (filter != m_Filter) m_bTablesValid = 0;
  m_Filter = filter;
  m_sFilterText = text;
  if (dlg.m_ProductRange.m_Ranges.GetSize() > 0) {
    m_dProductLow = dlg.m_ProductRange.m_Ranges[0].first;
    m_dProductHigh = dlg.m_ProductRange.m_Ranges[0].second;
  }
  if (dlg.m_ParentRange.m_Ranges.GetSize() > 0)
    SetTimeRange(dlg.m_ParentRange.m_Ranges[0].first, dlg.m_ParentRange.m_Ranges[0].second);
  return 1;
}
