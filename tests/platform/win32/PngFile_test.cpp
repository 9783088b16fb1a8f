/*
 * Sends bitmaps through encoding, a file and back, and checks on the way that the encoder picks
 * the smallest form for the number of colours. The form is read from fixed offsets in the encoded
 * bytes, the pixels from the file that WritePng and ReadPng share. Empty bitmaps and missing
 * folders must fail.
 */
#include "platform/win32/gdi/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/win32/WinError.h"

namespace {

// A bitmap of `colours` colours in stripes and blocks, so that runs, rows
// that repeat and rows that change all occur.
gdi::BitmapData Pattern(int width, int height, int colours) {
  gdi::BitmapData b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int k = ((x / 3) * 7 + (y / 2) * 5 + (x * y) % 11) % colours;
      // Multiplying by an odd number is one-to-one in the low 24 bits, so different k give
      // different colours and the bitmap has no more than `colours` of them. The top byte stays 0.
      b.Row(y)[x] = (static_cast<uint32_t>(k) * 0x9E3779B1u) & 0x00FFFFFFu;
    }
  return b;
}

// Every pixel a colour of its own.
gdi::BitmapData Gradient(int width, int height) {
  // Colours are unique while neither side exceeds 255, as red then grows with each x and green
  // with each y. 97 x 61 gives 5917, far too many for a palette.
  gdi::BitmapData b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.Row(y)[x] = (static_cast<uint32_t>(x * 255 / width) << 16) | (static_cast<uint32_t>(y * 255 / height) << 8) |
                    static_cast<uint32_t>((x + y) % 256);
  return b;
}

// A file of this process's own, as test programs run side by side.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("kstrl_png_" + name + "_" + std::to_string(getpid()) + ".png"))
      .string();
}

// The PNG colour type and bit depth from the header.
std::pair<int, int> TypeAndDepth(const std::vector<unsigned char>& png) { return {png[25], png[24]}; }

// The number of palette entries (the chunk after the header), 0 without one.
int PaletteSize(const std::vector<unsigned char>& png) {
  // The signature (8), the header chunk (8 + 13) and its checksum (4) end at byte 33. There the
  // next chunk starts with a big-endian length, then its type at 37. Six colours give length 18, 3
  // bytes each.
  if (std::string(png.begin() + 37, png.begin() + 41) != "PLTE") return 0;
  return ((png[33] << 24) | (png[34] << 16) | (png[35] << 8) | png[36]) / 3;
}

}  // namespace

TEST(PngFile, DecodesToTheSamePixelsInEveryForm) {
  struct Case {
    const char* name;
    gdi::BitmapData pixels;
    int colourType;
    int depth;
    int paletteSize;
  };
  // Type 3 is a palette, type 2 plain RGB. Seventeen colours no longer fit 4 bits and take 8; the
  // 257th rules out a palette.
  const Case cases[] = {
      {"one pixel", Pattern(1, 1, 1), 3, 1, 1},
      {"two colours, odd width", Pattern(13, 5, 2), 3, 1, 2},
      {"four colours", Pattern(9, 7, 4), 3, 2, 4},
      {"sixteen colours", Pattern(31, 4, 16), 3, 4, 16},
      {"seventeen colours", Pattern(33, 9, 17), 3, 8, 17},
      {"256 colours", Pattern(300, 40, 256), 3, 8, 256},
      {"257 colours", Pattern(300, 40, 257), 2, 8, 0},
      {"every pixel its own colour", Gradient(97, 61), 2, 8, 0},
      {"a plot page", Pattern(1000, 600, 6), 3, 4, 6},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> png = gdi::EncodePng(c.pixels);
    ASSERT_GT(png.size(), 33u) << c.name;
    EXPECT_EQ(TypeAndDepth(png), std::make_pair(c.colourType, c.depth)) << c.name;
    EXPECT_EQ(PaletteSize(png), c.paletteSize) << c.name;
    const std::string path = TempPath("roundtrip");
    ASSERT_TRUE(gdi::WritePng(c.pixels, path)) << c.name;
    gdi::BitmapData back;
    ASSERT_TRUE(gdi::ReadPng(path, back)) << c.name;
    EXPECT_EQ(back.width, c.pixels.width) << c.name;
    EXPECT_EQ(back.height, c.pixels.height) << c.name;
    EXPECT_TRUE(back.pixels == c.pixels.pixels) << c.name;
    std::filesystem::remove(path);
  }
}

TEST(PngFile, PixelsTopByteIsNotPartOfTheColour) {
  gdi::BitmapData b = Pattern(20, 10, 3);
  gdi::BitmapData marked = b;
  // Marking every third pixel gives one colour both top bytes. Were they counted apart, three
  // colours could become six and the depth 4 instead of 2.
  for (size_t i = 0; i < marked.pixels.size(); i += 3) marked.pixels[i] |= 0xFF000000u;
  EXPECT_EQ(gdi::EncodePng(marked), gdi::EncodePng(b));
}

TEST(PngFile, NothingToWriteOrNowhereToWriteItFails) {
  EXPECT_TRUE(gdi::EncodePng(gdi::BitmapData()).empty());
  EXPECT_FALSE(gdi::WritePng(gdi::BitmapData(), TempPath("empty")));
  EXPECT_FALSE(gdi::WritePng(Pattern(4, 4, 2), "/nonexistent-folder/x.png"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  gdi::BitmapData back;
  EXPECT_FALSE(gdi::ReadPng("/nonexistent-folder/x.png", back));
}
