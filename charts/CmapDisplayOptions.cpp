// CmapDisplay's option sheet and range dialog.
#include "charts/CmapDisplay.h"

// The map option pages (style, colour, axis, normalisation, band width) are
// not part of this library yet: nothing is shown and nothing changes.
int CmapDisplay::Options() { return 0; }

// The "Map Ranges" dialog is not part of this library yet: nothing is shown
// and nothing changes.
int CmapDisplay::OptionsRanges(int, CRawFileManager*, int) { return 0; }
