// CspecRawDisplay's range options: the "Spectrum Ranges" sheet, or its two
// pages in the host's info sheet.
#include "charts/CspecRawDisplay.h"
#include "dialogs/CSpecRangeSheet.h"
#include "platform/controls/CResizableSheet.h"

namespace {

constexpr UINT kCaption = 4748;  // "Spectrum Ranges"
constexpr int kLimitsFromDisplay = 1;
constexpr int kHostSheetPages = 5;  // a host sheet with fewer gets the two pages

}  // namespace

int CspecRawDisplay::OptionsRanges(int, CRawFileManager* manager, int firstPlot) {
  m_ProcessingFilterCopy.Copy(*GetProcessingFilters());
  if (!m_pInfoSheet) {
    CSpecRangeSheet sheet(kCaption, this, manager, firstPlot, GetProcessingFiltersFlag(), kLimitsFromDisplay, nullptr,
                          0);
    return sheet.DoModal() == IDOK ? 1 : 0;
  }
  // Outside a range sheet the pages fill and apply nothing; the display
  // keeps them while the host's sheet shows them.
  if (m_pInfoSheet->GetPageCount() < kHostSheetPages) {
    while (m_pInfoSheet->GetPageCount() > 0) m_pInfoSheet->RemovePage(0);
    m_pHostPages[0] = std::make_unique<CSpecRangesPage>();
    m_pHostPages[1] = std::make_unique<CSpecProcessPage>();
    for (auto& page : m_pHostPages) m_pInfoSheet->AddPage(page.get(), 0);
  }
  return 1;
}
