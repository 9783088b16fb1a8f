// CspecRawDisplay's range options: the "Spectrum Ranges" sheet, or its two
// pages in the host's info sheet.
#include "charts/CspecRawDisplay.h"

int CspecRawDisplay::OptionsRanges(int, CRawFileManager*, int) {
  m_ProcessingFilterCopy.Copy(*GetProcessingFilters());
  return 0;
}
