// CDC: the class library's device context.  Drawing goes to the output
// context m_hDC; queries (text metrics and extents, device capabilities,
// mapping mode, colours, alignment, raster operation) are answered by the
// attribute context m_hAttribDC; attribute changes go to both.  A metafile
// context may have no attribute context: text extents on it are then 0 and
// callers estimate a character as the font height / 1.4 wide.
#pragma once

#include "platform/afx/CBitmap.h"
#include "platform/afx/CBrush.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CPen.h"
#include "platform/afx/CRect.h"
#include "platform/afx/CRgn.h"
#include "platform/afx/CString.h"
#include "platform/win32/gdidc.h"

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)

public:
  CDC() = default;
  // Deletes the output context it holds, as the class library does.
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  BOOL m_bPrinting = FALSE;

  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  // A wrapper for a handle this library did not wrap (a temporary that does
  // not delete the context); null for null.
  static CDC* FromHandle(HDC hdc);

  // Creation.  CreateDC(L"DISPLAY", ...) is a screen-sized raster context;
  // any other driver is the PDF printer (printing flag set), on the paper a
  // DEVMODE in initData names (A4 portrait without one).
  BOOL CreateDC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const void* initData);
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();
  BOOL Attach(HDC hdc);
  HDC Detach();
  virtual void SetAttribDC(HDC hdc) { m_hAttribDC = hdc; }
  virtual void SetOutputDC(HDC hdc) { m_hDC = hdc; }
  virtual void ReleaseAttribDC() { m_hAttribDC = nullptr; }
  virtual void ReleaseOutputDC() { m_hDC = nullptr; }
  BOOL IsPrinting() const { return m_bPrinting; }
  int GetDeviceCaps(int index) const;
  int SaveDC();
  BOOL RestoreDC(int saved);

  // Objects; each answers the object selected before (null on failure).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectObject(CGdiObject* object);
  // Selecting a region sets the clip; answers the region kind.
  int SelectObject(CRgn* region);
  CGdiObject* SelectStockObject(int index);
  HGDIOBJ SelectObject(HGDIOBJ object);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  // Attributes.
  COLORREF GetTextColor() const;
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetBkColor() const;
  COLORREF SetBkColor(COLORREF color);
  int GetBkMode() const;
  int SetBkMode(int mode);
  UINT GetTextAlign() const;
  UINT SetTextAlign(UINT align);
  int GetROP2() const;
  int SetROP2(int rop);
  int GetPolyFillMode() const;
  int SetPolyFillMode(int mode);

  // Mapping.
  int GetMapMode() const;
  int SetMapMode(int mode);
  CPoint GetWindowOrg() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
  CPoint OffsetWindowOrg(int dx, int dy);
  CPoint GetViewportOrg() const;
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
  CPoint OffsetViewportOrg(int dx, int dy);
  CSize GetWindowExt() const;
  CSize SetWindowExt(int cx, int cy);
  CSize GetViewportExt() const;
  CSize SetViewportExt(int cx, int cy);
  void DPtoLP(LPPOINT points, int count = 1) const;
  void DPtoLP(LPRECT rect) const;
  void DPtoLP(SIZE* size) const;
  void LPtoDP(LPPOINT points, int count = 1) const;
  void LPtoDP(LPRECT rect) const;
  void LPtoDP(SIZE* size) const;
  // HIMETRIC (0.01 mm) to device units with the attribute context's
  // resolution (a metafile without one counts 96 dpi), rounded.
  void HIMETRICtoDP(SIZE* size) const;
  void DPtoHIMETRIC(SIZE* size) const;

  // Clip.
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  // A null region removes the clip.
  int SelectClipRgn(CRgn* region);
  int GetClipBox(LPRECT rect) const;
  BOOL RectVisible(LPCRECT rect) const;
  BOOL PtVisible(int x, int y) const;
  BOOL PtVisible(POINT p) const { return PtVisible(p.x, p.y); }

  // Lines and figures.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  CPoint GetCurrentPosition() const;
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL Polyline(const POINT* points, int count);
  BOOL PolyPolyline(const POINT* points, const DWORD* counts, int figures);
  BOOL Polygon(const POINT* points, int count);
  BOOL PolyPolygon(const POINT* points, const INT* counts, int figures);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  BOOL RoundRect(int left, int top, int right, int bottom, int width, int height);
  BOOL RoundRect(LPCRECT r, POINT corner) {
    return RoundRect(r->left, r->top, r->right, r->bottom, corner.x, corner.y);
  }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Arc(LPCRECT r, POINT start, POINT end);
  BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Pie(LPCRECT r, POINT start, POINT end);
  BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }
  BOOL SetPixelV(int x, int y, COLORREF color);
  BOOL SetPixelV(POINT p, COLORREF color) { return SetPixelV(p.x, p.y, color); }
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }
  void FillRect(LPCRECT rect, CBrush* brush);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void InvertRect(LPCRECT rect);
  // Both set the background colour, which later GetBkColor answers.
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);

  // Paths.
  BOOL BeginPath();
  BOOL EndPath();
  BOOL AbortPath();
  BOOL CloseFigure();
  BOOL FillPath();
  BOOL StrokePath();
  BOOL StrokeAndFillPath();

  // Text.
  BOOL TextOut(int x, int y, LPCTSTR text, int count);
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, INT* widths = nullptr);
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, INT* widths = nullptr) {
    return ExtTextOut(x, y, options, rect, text, static_cast<UINT>(text.GetLength()), widths);
  }
  int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format) { return DrawText(text, text.GetLength(), rect, format); }
  CSize GetTextExtent(LPCTSTR text, int count) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
  CSize GetOutputTextExtent(LPCTSTR text, int count) const;
  CSize GetOutputTextExtent(const CString& text) const { return GetOutputTextExtent(text, text.GetLength()); }
  BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
  BOOL GetOutputTextMetrics(LPTEXTMETRIC metrics) const;
  int GetTextFace(int count, LPTSTR face) const;
  int GetTextFace(CString& face) const;

  // Printing.
  int StartDoc(const DOCINFO* info);
  int StartDoc(LPCTSTR docName);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

  // Metafiles.
  BOOL PlayMetaFile(HMETAFILE metafile);
  BOOL PlayMetaFile(HENHMETAFILE metafile, LPCRECT bounds);

protected:
  bool m_bOwnsDC = false;  // the output context was made here and is deleted here
};
