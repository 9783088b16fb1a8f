// The view `kstrl-host render` and `kstrl-host layout` work on: a grid of
// display sets bound to one run, either the default two by two grid or one
// read from a layout file.
#pragma once

#include <memory>
#include <string>

#include "engine/Cgrid.h"
#include "platform/rawfile/CRawfile.h"

// The run at `path`; null with `error` set when it cannot be opened.
std::unique_ptr<CRawfile> OpenRun(const std::string& path, std::string& error);
// Chromatogram, raw spectrum, map and mass list of the run's scans that
// the filter passes (the empty filter: every scan), the spectrum and the
// mass list of the scan with the most intense base peak among them.
std::unique_ptr<Cgrid> DefaultRunGrid(CRawfile& run, const CFilter& filter = CFilter());
// A grid read from a layout file, its display sets bound to the run; null
// with `error` set when the file cannot be read or is no layout.
std::unique_ptr<Cgrid> LoadRunGrid(const std::string& path, CRawfile& run, std::string& error);
// Writes the grid as a layout file; false with `error` set on failure.
bool SaveRunGrid(Cgrid& grid, const std::string& path, std::string& error);
