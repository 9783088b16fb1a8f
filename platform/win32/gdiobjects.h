// The Windows graphics objects: pens, brushes, fonts, bitmaps and rectangular
// regions, created and deleted through handles, and the stock objects.
#pragma once

#include "platform/win32/gdihandles.h"
#include "platform/win32/gdistruct.h"

template <class Handle>
inline HGDIOBJ ToGdiObject(Handle h) {
  return reinterpret_cast<HGDIOBJ>(h);
}

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
// Hatched brushes keep their hatch; the back ends fill them with the colour.
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* font);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCWSTR faceName);
// A 32-bit bitmap; `bits` (may be null) holds rows of 0x00RRGGBB pixels,
// top row first.  Other depths are stored as 32 bits.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);

// Regions are rectangles; an empty rectangle is the null region.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
int GetRgnBox(HRGN rgn, RECT* box);
BOOL PtInRegion(HRGN rgn, int x, int y);
// Combines rectangular regions; a result that is not a rectangle becomes the
// bounding rectangle of the parts (RGN_OR) and is reported as COMPLEXREGION.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);

BOOL DeleteObject(HGDIOBJ object);
inline BOOL DeleteObject(HPEN h) { return DeleteObject(ToGdiObject(h)); }
inline BOOL DeleteObject(HBRUSH h) { return DeleteObject(ToGdiObject(h)); }
inline BOOL DeleteObject(HFONT h) { return DeleteObject(ToGdiObject(h)); }
inline BOOL DeleteObject(HBITMAP h) { return DeleteObject(ToGdiObject(h)); }
inline BOOL DeleteObject(HRGN h) { return DeleteObject(ToGdiObject(h)); }
HGDIOBJ GetStockObject(int index);
// Copies the object's logical description (LOGPEN, LOGBRUSH, LOGFONT,
// BITMAP) into buffer; with a null buffer returns the size needed.
int GetObject(HGDIOBJ object, int size, void* buffer);
// OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION; 0 for no object.
DWORD GetObjectType(HGDIOBJ object);

// Drawing is never batched, so these only keep the calls of the callers.
DWORD GdiSetBatchLimit(DWORD limit);
BOOL GdiFlush();
