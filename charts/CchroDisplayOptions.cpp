// CchroDisplay's option sheets: the "Display Options" sheet, the label-only
// sheet and the chromatogram range sheet.  Their pages are not part of this
// library yet, so each reports that nothing was changed.
#include "charts/CchroDisplay.h"

// The style, colour, labels, axis and normalisation pages are not built yet.
int CchroDisplay::Options() { return 0; }

// The labels page is not built yet.
int CchroDisplay::LabelOptions() { return 0; }

// The chromatogram range sheet is not built yet.
int CchroDisplay::OptionsRanges(int, CRawFileManager*, int) { return 0; }
