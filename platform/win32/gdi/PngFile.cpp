/*
 * Turns 32-bit pixels into the bytes of a PNG file and back. Encoding first tries to gather a
 * palette; whether that succeeds decides between packed indices and RGB rows, and both go through
 * one deflate loop that asks a callback for each row. The chunks are put together in memory, so
 * the writer can hand the finished bytes to a file replacement in one piece. Decoding leaves the
 * parsing to cairo, from a path or from memory, and both routes end in the same copy into a
 * bitmap.
 */
#include "platform/win32/gdi/PngFile.h"

#include <cstring>

#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "platform/win32/FileReplacement.h"
#include "platform/win32/WinError.h"

namespace gdi {
namespace {

constexpr int kMaxPalette = 256;

// The colours of a bitmap in the order they first appear, while there are
// at most 256; each pixel's palette index.
class Palette {
public:
  // False once the bitmap holds more colours than a palette takes.
  bool Build(const BitmapData& b) {
    m_slots.fill(kEmpty);
    m_colours.clear();
    m_indices.resize(b.pixels.size());
    uint32_t last = 0;
    uint8_t lastIndex = 0;
    bool any = false;
    for (size_t i = 0; i < b.pixels.size(); ++i) {
      // Pixels that differ only in the top byte share one entry, and none can equal kEmpty.
      const uint32_t p = b.pixels[i] & 0x00FFFFFFu;
      // A run of one colour costs a single lookup. The flag is needed because last starts as 0,
      // which is also black: without it a first black pixel would take index 0 with no colour
      // entered for it.
      if (!any || p != last) {
        const int index = IndexOf(p);
        if (index < 0) return false;
        last = p;
        lastIndex = static_cast<uint8_t>(index);
        any = true;
      }
      m_indices[i] = lastIndex;
    }
    return true;
  }
  const std::vector<uint32_t>& Colours() const { return m_colours; }
  const uint8_t* Row(int y, int width) const { return m_indices.data() + static_cast<size_t>(y) * width; }

private:
  static constexpr uint32_t kEmpty = 0xFFFFFFFFu;  // never a pixel: pixels have no top byte
  static constexpr size_t kSlots = 1024;           // open addressing, at most a quarter full

  int IndexOf(uint32_t p) {
    // The product wraps at 32 bits and the shift keeps its top 10, a slot from 0 to 1023; the
    // shift and kSlots must change together. Colour 1 starts at slot 632. Probing ends because at
    // least 768 slots stay empty.
    size_t s = (p * 2654435761u) >> 22;
    while (m_slots[s] != kEmpty && m_slots[s] != p) s = (s + 1) % kSlots;
    if (m_slots[s] == p) return m_slotIndex[s];
    // Tested only after the lookup, so a full palette still finds the colours it holds; the 257th
    // distinct one fails.
    if (m_colours.size() == kMaxPalette) return -1;
    m_slots[s] = p;
    m_slotIndex[s] = static_cast<int>(m_colours.size());
    m_colours.push_back(p);
    return m_slotIndex[s];
  }

  std::array<uint32_t, kSlots> m_slots{};
  std::array<int, kSlots> m_slotIndex{};
  std::vector<uint32_t> m_colours;
  std::vector<uint8_t> m_indices;
};

void PutBigEndian(std::vector<unsigned char>& out, uint32_t v) {
  out.push_back(static_cast<unsigned char>(v >> 24));
  out.push_back(static_cast<unsigned char>(v >> 16));
  out.push_back(static_cast<unsigned char>(v >> 8));
  out.push_back(static_cast<unsigned char>(v));
}

// Appends a chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, size_t size) {
  PutBigEndian(out, static_cast<uint32_t>(size));
  // Marks the type, past the length just written, because the CRC leaves the length out.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

// Bits a pixel for a palette of n colours.
int DepthFor(size_t n) {
  // PNG has no 3-bit indices, so 5 colours already take 4 bits, and 17 take 8.
  if (n <= 2) return 1;
  if (n <= 4) return 2;
  if (n <= 16) return 4;
  return 8;
}

// Deflates the filtered rows that fill(y, row) writes (filter byte first)
// into the zlib stream of the image data.
template <class Fill>
bool DeflateRows(int height, size_t rowBytes, std::vector<unsigned char>& out, Fill&& fill) {
  z_stream z{};
  // A positive window size makes zlib write its own header and checksum around the data, which PNG
  // requires.
  if (deflateInit2(&z, 1, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK) return false;
  // Room for the whole stream is made at once, so the loop below never has to drain the output.
  // Should it run short, a row is left partly unread or the end is not reached, and the result is
  // false.
  out.resize(deflateBound(&z, static_cast<uLong>((rowBytes + 1) * static_cast<size_t>(height))));
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  std::vector<unsigned char> row(rowBytes + 1);
  bool ok = true;
  for (int y = 0; y < height && ok; ++y) {
    // The row buffer is reused, so fill must write every byte of it, the filter byte included.
    fill(y, row.data());
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    ok = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
  }
  // Writes out what zlib still holds back; only Z_STREAM_END means that the stream is complete.
  ok = ok && deflate(&z, Z_FINISH) == Z_STREAM_END;
  out.resize(z.total_out);
  deflateEnd(&z);
  return ok;
}

bool PaletteRows(const BitmapData& b, const Palette& palette, int depth, std::vector<unsigned char>& out) {
  const int w = b.width;
  // Rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2.
  const size_t rowBytes = (static_cast<size_t>(w) * depth + 7) / 8;
  return DeflateRows(b.height, rowBytes, out, [&](int y, unsigned char* row) {
    row[0] = 0;  // no filter
    const uint8_t* in = palette.Row(y, w);
    unsigned char* o = row + 1;
    if (depth == 8) {
      std::copy(in, in + w, o);
      return;
    }
    // Pixels packed from the top bit down, the last byte padded with zeros.
    const int perByte = 8 / depth;
    // With depth 2 and a row of indices 1, 2, 3, 0, 1 the first byte is 01101100 and the second
    // 01000000, its last three places lying past the width.
    for (size_t k = 0; k < rowBytes; ++k) {
      unsigned v = 0;
      const int x0 = static_cast<int>(k) * perByte;
      for (int j = 0; j < perByte; ++j) {
        const int x = x0 + j;
        v = (v << depth) | (x < w ? in[x] : 0u);
      }
      o[k] = static_cast<unsigned char>(v);
    }
  });
}

bool RgbRows(const BitmapData& b, std::vector<unsigned char>& out) {
  const int w = b.width;
  return DeflateRows(b.height, static_cast<size_t>(w) * 3, out, [&](int y, unsigned char* row) {
    const uint32_t* in = b.Row(y);
    unsigned char* o = row + 1;
    if (y == 0) {
      row[0] = 0;  // no filter
      for (int x = 0; x < w; ++x, o += 3) {
        o[0] = static_cast<unsigned char>(in[x] >> 16);
        o[1] = static_cast<unsigned char>(in[x] >> 8);
        o[2] = static_cast<unsigned char>(in[x]);
      }
      return;
    }
    row[0] = 2;  // up: the difference from the pixel above
    const uint32_t* above = b.Row(y - 1);
    for (int x = 0; x < w; ++x, o += 3) {
      // The cast keeps the difference modulo 256, as the filter demands, so borrows from the bits
      // above do not matter: 10 below 250 is stored as 16, and a reader gets 250 + 16 = 266, which
      // wraps to 10.
      o[0] = static_cast<unsigned char>((in[x] >> 16) - (above[x] >> 16));
      o[1] = static_cast<unsigned char>((in[x] >> 8) - (above[x] >> 8));
      o[2] = static_cast<unsigned char>(in[x] - above[x]);
    }
  });
}

}  // namespace

std::vector<unsigned char> EncodePng(const BitmapData& pixels) {
  std::vector<unsigned char> png;
  if (pixels.width <= 0 || pixels.height <= 0) return png;
  Palette palette;
  const bool indexed = palette.Build(pixels);
  const int depth = indexed ? DepthFor(palette.Colours().size()) : 8;
  std::vector<unsigned char> data;
  // The image data is made before anything goes into png, so a failed deflate returns an empty
  // vector, the same answer as for a bitmap without pixels.
  if (!(indexed ? PaletteRows(pixels, palette, depth, data) : RgbRows(pixels, data))) return png;

  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.assign(std::begin(kSignature), std::end(kSignature));
  std::vector<unsigned char> header;
  PutBigEndian(header, static_cast<uint32_t>(pixels.width));
  PutBigEndian(header, static_cast<uint32_t>(pixels.height));
  // Bit depth, colour type (3 palette, 2 RGB), compression, filter, interlace.
  header.insert(header.end(), {static_cast<unsigned char>(depth), static_cast<unsigned char>(indexed ? 3 : 2), 0, 0, 0});
  PutChunk(png, "IHDR", header.data(), header.size());
  // The entries keep the order in which the indices were given out, and the chunk has to come
  // before the image data.
  if (indexed) {
    std::vector<unsigned char> entries;
    for (uint32_t c : palette.Colours())
      entries.insert(entries.end(), {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                     static_cast<unsigned char>(c)});
    PutChunk(png, "PLTE", entries.data(), entries.size());
  }
  PutChunk(png, "IDAT", data.data(), data.size());
  PutChunk(png, "IEND", nullptr, 0);
  return png;
}

bool WritePng(const BitmapData& pixels, const std::string& path) {
  const std::vector<unsigned char> png = EncodePng(pixels);
  // A failed deflate ends here too and is reported as the same error as a bitmap without pixels.
  if (png.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  FileReplacement file(path);
  if (file.Write(png.data(), png.size()) && file.Commit()) return true;
  file.ReportError();
  return false;
}

namespace {

// Copies a decoded PNG into pixels (its alpha dropped); false when cairo
// could not decode it.
bool TakeDecoded(cairo_surface_t* png, BitmapData& pixels) {
  // On failure cairo returns a surface in an error state, not null, and it still has to be
  // destroyed. This function takes over the surface and releases it on both paths.
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return false;
  }
  BitmapData out(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
  // The surface draws straight into the memory of out, so it must be flushed and destroyed before
  // out is moved away. Painting lets cairo convert whatever format the file decoded to.
  cairo_surface_t* dst = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.pixels.data()),
                                                             CAIRO_FORMAT_RGB24, out.width, out.height, out.width * 4);
  cairo_t* cr = cairo_create(dst);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
  cairo_surface_destroy(dst);
  cairo_surface_destroy(png);
  // Cairo leaves the top byte of RGB24 undefined.
  for (uint32_t& p : out.pixels) p &= 0x00FFFFFFu;
  // Assigned last, so a failed decode leaves the caller's bitmap as it was.
  pixels = std::move(out);
  return true;
}

struct ByteSource {
  const unsigned char* data;
  size_t left;
};

cairo_status_t ReadBytes(void* closure, unsigned char* out, unsigned int length) {
  auto* source = static_cast<ByteSource*>(closure);
  // Cairo expects the full length or an error, so data cut short fails the decode instead of
  // yielding part of an image.
  if (length > source->left) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, source->data, length);
  source->data += length;
  source->left -= length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool ReadPng(const std::string& path, BitmapData& pixels) {
  return TakeDecoded(cairo_image_surface_create_from_png(path.c_str()), pixels);
}

bool DecodePng(const unsigned char* data, size_t size, BitmapData& pixels) {
  if (!data) return false;
  // May live on the stack, because cairo reads the whole stream before it returns.
  ByteSource source{data, size};
  return TakeDecoded(cairo_image_surface_create_from_png_stream(ReadBytes, &source), pixels);
}

}  // namespace gdi
