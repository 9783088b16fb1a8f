// CspecProcDisplay: the option sheet and the "Spectrum Ranges" dialog.
#include "charts/CspecProcDisplay.h"

int CspecProcDisplay::Options() { return 0; }

int CspecProcDisplay::OptionsRanges(int, CRawFileManager*, int) { return 0; }
