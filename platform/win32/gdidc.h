// Creating, deleting and playing device contexts and metafiles.  Drawing
// calls go through the class library's CDC; these are the handle-level
// entry points it and the host use.
#pragma once

#include <string>

#include "platform/win32/gdihandles.h"
#include "platform/win32/gdistruct.h"

// The screen a display or metafile context is laid out for.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr int kScreenDpi = 96;
// The printer: A4 at 600 dots per inch.
constexpr int kPrinterDpi = 600;
constexpr int kPrinterWidth = 4961;
constexpr int kPrinterHeight = 7016;

// A memory context drawing into a 1 x 1 bitmap until one is selected.
HDC CreateCompatibleDC(HDC hdc);
// driver "DISPLAY": a screen-sized raster context.  Any other driver is the
// PDF printer; its file is `output` or the one StartDoc names.
HDC CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* initData);
BOOL DeleteDC(HDC hdc);

// Recording contexts.  A metafile has no attribute context of its own:
// GetDeviceCaps answers 96 dpi, DT_METAFILE and the bounds (or the screen
// size when none are given), and text cannot be measured on it.
HDC CreateMetaFile(LPCWSTR file);
// bounds in HIMETRIC units (0.01 mm); reference names the device text is
// measured on and may be null.
HDC CreateEnhMetaFile(HDC reference, LPCWSTR file, const RECT* bounds, LPCWSTR description);
HMETAFILE CloseMetaFile(HDC hdc);
HENHMETAFILE CloseEnhMetaFile(HDC hdc);
BOOL DeleteMetaFile(HMETAFILE metafile);
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
BOOL PlayMetaFile(HDC hdc, HMETAFILE metafile);
BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* rect);

namespace gdi {

// A raster context with its own width x height pixels, white, at 96 dpi.
HDC CreateRasterDC(int width, int height);
// Writes the pixels of a raster or memory context as PNG.
bool SavePng(HDC hdc, const std::string& path);
// Writes a recording as SVG, width x height pixels at 96 dpi.
bool SaveSvg(HMETAFILE metafile, int width, int height, const std::string& path);
// Whether an open polyline drawn on hdc now, with its pen and raster
// operation, shows the same when each run of its points in one device pixel
// column is cut to the points gdi::ColumnRuns keeps; false for no device.
bool CutsPolylineToColumnRuns(HDC hdc);

}  // namespace gdi
