// CionmapDisplay's option sheet and range dialog.
#include "charts/CionmapDisplay.h"

// The map option pages (style, colour, axis, normalisation) are not part of
// this library yet: nothing is shown and nothing changes.
int CionmapDisplay::Options() { return 0; }

// The "Map Ranges" dialog is not part of this library yet: nothing is shown
// and nothing changes.
int CionmapDisplay::OptionsRanges(int, CRawFileManager*, int) { return 0; }
