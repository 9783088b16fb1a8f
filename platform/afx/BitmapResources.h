// The library's bitmap resources: PNG files compiled into it from
// resources/bitmaps, found by their resource id.
#pragma once

#include <cstddef>

struct BitmapResource {
  unsigned id;
  const unsigned char* data;  // the PNG file's bytes
  size_t size;
};

// The bitmap with the resource id; null when the library has none.
const BitmapResource* AfxFindBitmapResource(unsigned id);
