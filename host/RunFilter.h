// The scans of a run a command line picks: the run's scan stream (the one
// the spectrum, map and mass list of a display set show), a scan filter
// read for it, the scan with the most intense base peak that a filter
// admits, and the distinct filters of the run as texts.
#pragma once

#include <string>
#include <vector>

#include "platform/rawfile/CRawfile.h"

// The first mass spectrometer or PDA stream of the run (the first stream
// when it has neither), made current; null for a run without streams.
CVirtualData* ScanStream(CRawfile& run);
// `text` read as a scan filter with the scan stream's filter mass precision;
// false when it does not follow the filter grammar.
bool ReadScanFilter(CRawfile& run, const std::string& text, CFilter& filter);
// The scan of the scan stream with the most intense base peak among those
// the filter passes (the first of equals); -1 when none passes.
int BestScan(CRawfile& run, const CFilter& filter);
// The distinct filters of the scan stream's scans, in the order they first
// appear; none for a stream without filter information.
std::vector<std::string> FilterTexts(CRawfile& run);
