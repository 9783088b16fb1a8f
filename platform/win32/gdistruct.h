// Structures of the Windows graphics interface: logical pens, brushes and
// fonts, text metrics, bitmap descriptions and print-job descriptions.
#pragma once

#include "platform/win32/gdiconst.h"
#include "platform/win32/wintypes.h"

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;  // only x counts: 0 is one device pixel
  COLORREF lopnColor;
};
using LPLOGPEN = LOGPEN*;

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG lbHatch;
};
using LPLOGBRUSH = LOGBRUSH*;

// Height: negative means the character height (em), positive the cell height,
// 0 a default.  Escapement and orientation in tenths of a degree,
// counter-clockwise.
struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
};
using LOGFONT = LOGFONTW;
using LPLOGFONT = LOGFONT*;

struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
using TEXTMETRIC = TEXTMETRICW;
using LPTEXTMETRIC = TEXTMETRIC*;

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

// A print job: lpszOutput names the file the printer writes.
struct DOCINFOW {
  int cbSize;
  LPCWSTR lpszDocName;
  LPCWSTR lpszOutput;
  LPCWSTR lpszDatatype;
  DWORD fwType;
};
using DOCINFO = DOCINFOW;

// Printer settings handed to CreateDC: which fields are set, the paper's
// orientation and size (a paper code, or its own width and length in tenths
// of a millimetre, portrait).  The fields a printer driver keeps beyond
// these are not modelled.
struct DEVMODEW {
  WORD dmSize;
  DWORD dmFields;         // DM_ bits of the fields set
  short dmOrientation;    // DMORIENT_PORTRAIT or DMORIENT_LANDSCAPE
  short dmPaperSize;      // DMPAPER_ code; 0 with dmPaperWidth and dmPaperLength
  short dmPaperLength;    // tenths of a millimetre
  short dmPaperWidth;     // tenths of a millimetre
};
using DEVMODE = DEVMODEW;

constexpr DWORD DM_ORIENTATION = 0x00000001;
constexpr DWORD DM_PAPERSIZE = 0x00000002;
constexpr DWORD DM_PAPERLENGTH = 0x00000004;
constexpr DWORD DM_PAPERWIDTH = 0x00000008;
constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;
constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_LEGAL = 5;
constexpr short DMPAPER_A3 = 8;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_A5 = 11;
