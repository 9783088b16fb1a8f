// PNG files of bitmaps.  Plots have few colours and long runs of one colour,
// so a bitmap of at most 256 colours is written with a palette (1, 2 or 4
// bits a pixel when it has at most 2, 4 or 16 colours) and rows left as they
// are; any other bitmap as RGB rows, each taken as its difference from the
// row above.  The rows are deflated for speed (matches of repeated bytes
// only), which suits both forms.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win32/gdi/BitmapData.h"

namespace gdi {

// The bytes of the PNG file of the pixels; empty for a bitmap without pixels.
std::vector<unsigned char> EncodePng(const BitmapData& pixels);
// Writes the pixels as a PNG file, whole or not at all (FileReplacement.h):
// false, with the cause as the last error (GetLastError) and a file already
// at `path` left as it was, when it cannot be written.
bool WritePng(const BitmapData& pixels, const std::string& path);
// Reads a PNG file into pixels; false when it cannot be read.
bool ReadPng(const std::string& path, BitmapData& pixels);
// Decodes the bytes of a PNG file; false when they are not one.
bool DecodePng(const unsigned char* data, size_t size, BitmapData& pixels);

}  // namespace gdi
