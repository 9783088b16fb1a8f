// The object behind a device-context handle: its state, its save stack, its
// current path, and a back end that draws the primitives (none for a
// metafile, which records every call instead).  Coordinates of the calls are
// logical units; the device maps them before the back end sees them.
#pragma once

#include <memory>
#include <vector>

#include "platform/win32/gdi/Backend.h"
#include "platform/win32/gdi/DcState.h"
#include "platform/win32/gdi/Metafile.h"
#include "platform/win32/gdihandles.h"

namespace gdi {

class FontInstance;
class RasterBackend;

// What GetDeviceCaps answers.
struct DeviceCaps {
  int technology = DT_RASDISPLAY;
  int width = 0;   // HORZRES, pixels
  int height = 0;  // VERTRES, pixels
  int dpiX = 96;   // LOGPIXELSX
  int dpiY = 96;   // LOGPIXELSY
  int bitsPixel = 32;
};

class Device {
public:
  enum class Kind { Memory, Display, Printer, Metafile };

  Device(Kind kind, DeviceCaps caps, std::unique_ptr<Backend> backend);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Null for a handle that names no live device.
  static Device* FromHandle(HDC hdc);
  HDC Handle() { return reinterpret_cast<HDC>(this); }
  Kind GetKind() const { return m_kind; }
  bool IsMetafile() const { return m_kind == Kind::Metafile; }
  const DeviceCaps& Caps() const { return m_caps; }
  Backend* GetBackend() const { return m_backend.get(); }
  const BitmapData* Pixels() const { return m_backend ? m_backend->Pixels() : nullptr; }

  // Recording (metafiles only).
  Metafile* Recording() { return m_metafile.get(); }
  std::unique_ptr<Metafile> TakeRecording();
  // The device a metafile measures text on (DT_CALCRECT); may be null.
  void SetReference(Device* reference) { m_reference = reference; }

  int GetDeviceCaps(int index) const;

  // Objects.  SelectObject answers the object selected before, or null when
  // the handle names no object this device can select.  A region is a clip
  // and goes to SelectClipRgn.
  HGDIOBJ SelectObject(HGDIOBJ object);
  HGDIOBJ GetCurrentObject(DWORD type) const;
  const DcState& State() const { return m_state; }

  COLORREF SetTextColor(COLORREF c);
  COLORREF SetBkColor(COLORREF c);
  int SetBkMode(int mode);
  UINT SetTextAlign(UINT align);
  int SetROP2(int rop);
  int SetPolyFillMode(int mode);

  // SaveDC answers the new depth (1 for the first save); RestoreDC takes a
  // depth or, when negative, how many saves back.
  int SaveDC();
  bool RestoreDC(int saved);

  // Clip; all in logical units.
  int IntersectClipRect(const RECT& rect);
  int SelectClipRgn(HRGN region);
  int GetClipBox(RECT* box) const;
  bool RectVisible(const RECT& rect) const;
  bool PtVisible(POINT p) const;

  // Mapping.
  int SetMapMode(int mode);
  POINT SetWindowOrg(POINT p);
  POINT SetViewportOrg(POINT p);
  SIZE SetWindowExt(SIZE s);
  SIZE SetViewportExt(SIZE s);
  void LPtoDP(POINT* points, int count) const;
  void DPtoLP(POINT* points, int count) const;

  // Text.  A metafile without a reference cannot measure: CanMeasure is
  // false and the extents are 0.
  bool CanMeasure() const { return !IsMetafile() || m_reference; }
  bool GetTextMetrics(TEXTMETRIC* metrics) const;
  SIZE GetTextExtent(const wchar_t* text, int count) const;
  // The name of the face the selected font is drawn with (the face found for
  // the request, which may differ from the name asked for); its length.
  int GetTextFace(wchar_t* face, int count) const;
  bool ExtTextOut(int x, int y, UINT options, const RECT* rect, const wchar_t* text, int count);
  int DrawText(const wchar_t* text, int count, RECT* rect, UINT format);

  // Lines and figures.
  POINT MoveTo(POINT p);
  POINT GetCurrentPosition() const { return m_state.position; }
  bool LineTo(POINT p);
  bool Polyline(const POINT* points, int count);
  // Whether an open polyline drawn now shows the same when each run of its
  // points in one device pixel column is cut to the points ColumnRuns keeps:
  // with a one-pixel solid pen and a raster operation that gives a pixel the
  // same value however often it is drawn (a recording may be played onto
  // pixels), and on a vector page with any solid pen; never into a path.
  bool CutsPolylineToColumnRuns() const;
  bool PolyPolyline(const POINT* points, const DWORD* counts, int figures);
  bool Polygon(const POINT* points, int count);
  bool PolyPolygon(const POINT* points, const INT* counts, int figures);
  bool Rectangle(const RECT& r);
  bool RoundRect(const RECT& r, POINT corner);
  bool Ellipse(const RECT& r);
  bool Arc(const RECT& r, POINT start, POINT end);
  bool Pie(const RECT& r, POINT start, POINT end);
  bool Chord(const RECT& r, POINT start, POINT end);
  COLORREF SetPixel(POINT p, COLORREF c);
  COLORREF GetPixel(POINT p) const;
  bool FillRect(const RECT& r, HBRUSH brush);
  // Sets the background colour to c and fills r with it (ExtTextOut's way).
  void FillSolidRect(const RECT& r, COLORREF c);
  bool BitBlt(int x, int y, int width, int height, const Device* source, int xSrc, int ySrc, DWORD rop);

  // Paths: between BeginPath and EndPath, lines and figures go into the path.
  bool BeginPath();
  bool EndPath();
  bool AbortPath();
  bool CloseFigure();
  bool FillPath();
  bool StrokePath();
  bool StrokeAndFillPath();

  // Documents (printers).
  int StartDoc(const DOCINFO* info);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

  // Draws the recording onto this device.  The device's own state is kept:
  // each record's state (mapping included) is applied for its drawing, the
  // recorded clip narrowed to this device's clip, and this device's state is
  // back afterwards.
  void Play(const Metafile& metafile);

  // Memory devices: the raster back end that draws into the selected bitmap.
  void SetRaster(RasterBackend* raster) { m_raster = raster; }

private:
  Record* Note(RecordOp op);
  Paint ResolvePaint() const;
  RECT SurfaceRect() const;
  RECT ToDevice(const RECT& r) const;
  // The device box of a closed figure, moved in for an inside-frame pen.
  RECT FigureBox(const RECT& rect) const;
  POINT ToDevice(POINT p) const { return LogicalToDevice(m_state, p); }
  const POINT* ToDevice(const POINT* points, int count);
  const FontInstance* RealisedFont() const;
  const FontInstance* MeasuringFont() const;
  bool InPath() const { return m_pathOpen; }
  void AddToPath(const Figure& figure);
  void DrawFigure(const Figure& outline, const Path& fill);
  void DrawClosedShape(const Figure& outline);
  void DrawOpenShape(const Figure& outline);
  void DrawTextRun(POINT devRef, UINT align, const wchar_t* text, int count, bool opaqueCell, const RECT* clip);
  void DrawRecord(const Record& r);
  bool BlitPixels(const RECT& dest, const BitmapData& pixels, POINT srcOrigin, DWORD rop);

  Kind m_kind;
  DeviceCaps m_caps;
  std::unique_ptr<Backend> m_backend;
  RasterBackend* m_raster = nullptr;
  std::unique_ptr<Metafile> m_metafile;
  Device* m_reference = nullptr;
  DcState m_state;
  std::vector<DcState> m_saved;
  bool m_pathOpen = false;
  bool m_pathClosedByEnd = false;
  Path m_path;
  bool m_inDoc = false;
  bool m_inPage = false;
  std::vector<POINT> m_scratch;  // device points of the call being drawn
};

}  // namespace gdi
