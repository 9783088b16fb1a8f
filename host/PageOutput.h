// Writing one drawing to a picture (PNG), a printed page (PDF) or a
// metafile (SVG).  The drawing lays itself out in the rectangle it is
// given, in the device units of the context it draws on: a PNG or SVG of
// the given pixel size, or a printer page with its margins taken off.
#pragma once

#include <functional>
#include <string>

#include "platform/afx/CDC.h"
#include "platform/win32/gdistruct.h"

using PageDrawing = std::function<void(CDC& dc, const RECT& area)>;

// A4 landscape.
DEVMODE DefaultPrinterPage();
// A paper by name ("A3", "A4", "A5", "letter", "legal"; any case), in
// landscape unless the name ends in "-portrait"; false for another name.
bool PrinterPageByName(const std::string& name, DEVMODE& page);
// The part of a printer page a drawing may fill: the page less a margin of
// 10 mm on every side, in the page's device units.
RECT PrintableArea(CDC& dc);

// Each writes `path` whole or not at all: on failure a file already there
// is left as it was, nothing is left beside it, and `error` says why ("its
// folder does not exist", "permission denied", "no room left on the device").
bool WritePng(const std::string& path, int width, int height, const PageDrawing& draw, std::string& error);
bool WriteSvg(const std::string& path, int width, int height, const PageDrawing& draw, std::string& error);
bool WritePdf(const std::string& path, const DEVMODE& page, const PageDrawing& draw, std::string& error);
