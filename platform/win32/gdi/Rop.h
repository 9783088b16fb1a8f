// The raster operations as bit operations on 0x00RRGGBB pixels.
#pragma once

#include <cstdint>

#include "platform/win32/gdiconst.h"

namespace gdi {

// The binary raster operation `rop2` (R2_...) of pen P over destination D.
inline uint32_t ApplyRop2(int rop2, uint32_t p, uint32_t d) {
  uint32_t r;
  switch (rop2) {
    case R2_BLACK:
      r = 0;
      break;
    case R2_NOTMERGEPEN:
      r = ~(p | d);
      break;
    case R2_MASKNOTPEN:
      r = ~p & d;
      break;
    case R2_NOTCOPYPEN:
      r = ~p;
      break;
    case R2_MASKPENNOT:
      r = p & ~d;
      break;
    case R2_NOT:
      r = ~d;
      break;
    case R2_XORPEN:
      r = p ^ d;
      break;
    case R2_NOTMASKPEN:
      r = ~(p & d);
      break;
    case R2_MASKPEN:
      r = p & d;
      break;
    case R2_NOTXORPEN:
      r = ~(p ^ d);
      break;
    case R2_NOP:
      r = d;
      break;
    case R2_MERGENOTPEN:
      r = ~p | d;
      break;
    case R2_MERGEPENNOT:
      r = p | ~d;
      break;
    case R2_MERGEPEN:
      r = p | d;
      break;
    case R2_WHITE:
      r = 0xFFFFFFu;
      break;
    case R2_COPYPEN:
    default:
      r = p;
      break;
  }
  return r & 0x00FFFFFFu;
}

// True for the operations that give a pixel the same value however often
// they are applied to it: the pen or its inverse, black, white, no
// operation, and the pen (or its inverse) masked or merged with the pixel.
inline bool IsIdempotentRop2(int rop2) {
  switch (rop2) {
    case R2_COPYPEN:
    case R2_NOTCOPYPEN:
    case R2_BLACK:
    case R2_WHITE:
    case R2_NOP:
    case R2_MASKPEN:
    case R2_MERGEPEN:
    case R2_MASKNOTPEN:
    case R2_MERGENOTPEN:
      return true;
    default:
      return false;
  }
}

// The block-transfer operation `rop` of source S and pattern P over D.
inline uint32_t ApplyRop3(DWORD rop, uint32_t s, uint32_t p, uint32_t d) {
  uint32_t r;
  switch (rop) {
    case SRCPAINT:
      r = s | d;
      break;
    case SRCAND:
      r = s & d;
      break;
    case SRCINVERT:
      r = s ^ d;
      break;
    case SRCERASE:
      r = s & ~d;
      break;
    case NOTSRCCOPY:
      r = ~s;
      break;
    case NOTSRCERASE:
      r = ~(s | d);
      break;
    case MERGEPAINT:
      r = ~s | d;
      break;
    case PATCOPY:
      r = p;
      break;
    case PATINVERT:
      r = p ^ d;
      break;
    case DSTINVERT:
      r = ~d;
      break;
    case BLACKNESS:
      r = 0;
      break;
    case WHITENESS:
      r = 0xFFFFFFu;
      break;
    case SRCCOPY:
    default:
      r = s;
      break;
  }
  return r & 0x00FFFFFFu;
}

}  // namespace gdi
