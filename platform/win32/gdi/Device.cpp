/*
 * Carries out the device context calls on one current DcState, which ResolvePaint and the ToDevice
 * conversions turn into the device-unit values a back end draws with. Each accepted change of pen,
 * brush, font, colour, mode, clip or mapping is stored first and then noted in the metafile, if
 * the device has one. Saved states form a stack that RestoreDC cuts back. Print jobs pass through
 * StartDoc, StartPage, EndPage and EndDoc in that order, guarded by two flags, and a call out of
 * order returns -1.
 */
#include "platform/win32/gdi/Device.h"

#include <algorithm>
#include <unordered_set>

#include "platform/afx/CString.h"
#include "platform/win32/gdi/GdiObject.h"
#include "platform/win32/gdi/RasterBackend.h"

namespace gdi {
namespace {

// Addresses of the devices now alive, not owned. Being a function static, the set exists before
// the first device enters it, even one built during static initialization.
std::unordered_set<const Device*>& LiveDevices() {
  static std::unordered_set<const Device*> live;
  return live;
}

// Rectangles that do not overlap give all zeros rather than inverted edges: 0..10 and 20..30 along
// x would otherwise yield left 20, right 10.
RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.right <= r.left || r.bottom <= r.top) r = RECT{0, 0, 0, 0};
  return r;
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

// Selects the stock pen, brush and font by writing the state directly, so these first selections
// add no records. Handle and contents are stored side by side: the handle is what SelectObject
// returns later, the contents are what drawing uses.
Device::Device(Kind kind, DeviceCaps caps, std::unique_ptr<Backend> backend)
    : m_kind(kind), m_caps(caps), m_backend(std::move(backend)) {
  LiveDevices().insert(this);
  if (kind == Kind::Metafile) m_metafile = std::make_unique<Metafile>();
  m_state.hPen = reinterpret_cast<HPEN>(GetStockObject(BLACK_PEN));
  GetPen(ToGdiObject(m_state.hPen), m_state.pen);
  m_state.hBrush = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  GetBrush(ToGdiObject(m_state.hBrush), m_state.brush);
  m_state.hFont = reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  GetFont(ToGdiObject(m_state.hFont), m_state.font);
}

Device::~Device() { LiveDevices().erase(this); }

// A handle is the device's address. It is looked up in the live set before anything is read
// through it, so the handle of a destroyed device gives null.
Device* Device::FromHandle(HDC hdc) {
  auto* d = reinterpret_cast<Device*>(hdc);
  return d && LiveDevices().count(d) ? d : nullptr;
}

// A metafile device gets an empty recording at once and goes on recording; a device of another
// kind is left without one, and Note then returns null.
std::unique_ptr<Metafile> Device::TakeRecording() {
  auto out = std::move(m_metafile);
  if (m_kind == Kind::Metafile) m_metafile = std::make_unique<Metafile>();
  return out;
}

// Call it after changing m_state, since the record is added with the state as it stands. Null
// means nothing is being recorded; otherwise the caller fills in the arguments straight away.
Record* Device::Note(RecordOp op) {
  if (!m_metafile) return nullptr;
  return &m_metafile->Add(op, m_state);
}

int Device::GetDeviceCaps(int index) const {
  switch (index) {
    case TECHNOLOGY:
      return m_caps.technology;
    case HORZRES:
      return m_caps.width;
    case VERTRES:
      return m_caps.height;
    case HORZSIZE:
      // Millimetres, 25.4 to the inch, in whole numbers: 960 pixels at 96 dpi give 960 * 254 / 960
      // = 254. The fraction is cut off, and an unknown resolution gives 0.
      return m_caps.dpiX > 0 ? m_caps.width * 254 / (m_caps.dpiX * 10) : 0;
    case VERTSIZE:
      return m_caps.dpiY > 0 ? m_caps.height * 254 / (m_caps.dpiY * 10) : 0;
    case LOGPIXELSX:
      return m_caps.dpiX;
    case LOGPIXELSY:
      return m_caps.dpiY;
    case BITSPIXEL:
      return m_caps.bitsPixel;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return -1;
    case RASTERCAPS:
      return RC_BITBLT;
    case PHYSICALWIDTH:
      // Equal to HORZRES, so a printer page reports no unprintable margin.
      return m_kind == Kind::Printer ? m_caps.width : 0;
    case PHYSICALHEIGHT:
      return m_kind == Kind::Printer ? m_caps.height : 0;
    default:
      return 0;
  }
}

// Pens, brushes and fonts are copied into the state, so drawing does not look the handle up again.
// Null is returned for an unknown object, a refused bitmap and a region, and otherwise the handle
// selected before, which callers keep to restore it.
HGDIOBJ Device::SelectObject(HGDIOBJ object) {
  const GdiObject* o = LookupObject(object);
  if (!o) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (o->type) {
    case OBJ_PEN:
      previous = ToGdiObject(m_state.hPen);
      m_state.hPen = reinterpret_cast<HPEN>(object);
      m_state.pen = std::get<LOGPEN>(o->data);
      Note(RecordOp::SelectPen);
      return previous;
    case OBJ_BRUSH:
      previous = ToGdiObject(m_state.hBrush);
      m_state.hBrush = reinterpret_cast<HBRUSH>(object);
      m_state.brush = std::get<LOGBRUSH>(o->data);
      Note(RecordOp::SelectBrush);
      return previous;
    case OBJ_FONT:
      previous = ToGdiObject(m_state.hFont);
      m_state.hFont = reinterpret_cast<HFONT>(object);
      m_state.font = std::get<LOGFONT>(o->data);
      Note(RecordOp::SelectFont);
      return previous;
    case OBJ_BITMAP: {
      // Only memory contexts take bitmaps.
      if (!m_raster || m_kind != Kind::Memory) return nullptr;
      previous = ToGdiObject(m_state.hBitmap);
      m_state.hBitmap = reinterpret_cast<HBITMAP>(object);
      // The pixels are shared with the bitmap object, so drawing shows up in the bitmap. The
      // device takes on the bitmap's size, which bounds clipping through SurfaceRect; read it
      // before the pointer is moved away.
      auto pixels = std::get<std::shared_ptr<BitmapData>>(o->data);
      m_caps.width = pixels->width;
      m_caps.height = pixels->height;
      m_raster->SetTarget(std::move(pixels));
      return previous;
    }
    case OBJ_REGION:
      // Windows answers the region kind here; the caller (CDC) does so too.
      SelectClipRgn(reinterpret_cast<HRGN>(object));
      return nullptr;
    default:
      return nullptr;
  }
}

HGDIOBJ Device::GetCurrentObject(DWORD type) const {
  switch (type) {
    case OBJ_PEN:
      return ToGdiObject(m_state.hPen);
    case OBJ_BRUSH:
      return ToGdiObject(m_state.hBrush);
    case OBJ_FONT:
      return ToGdiObject(m_state.hFont);
    case OBJ_BITMAP:
      return ToGdiObject(m_state.hBitmap);
    default:
      return nullptr;
  }
}

COLORREF Device::SetTextColor(COLORREF c) {
  const COLORREF old = m_state.textColor;
  m_state.textColor = c;
  if (Record* r = Note(RecordOp::SetTextColor)) r->args[0] = c;
  return old;
}

COLORREF Device::SetBkColor(COLORREF c) {
  const COLORREF old = m_state.bkColor;
  m_state.bkColor = c;
  if (Record* r = Note(RecordOp::SetBkColor)) r->args[0] = c;
  return old;
}

// An unknown mode changes and records nothing; the 0 returned is not a valid mode, so callers can
// tell it from an old value. SetROP2, SetPolyFillMode and SetMapMode answer in the same way.
int Device::SetBkMode(int mode) {
  if (mode != OPAQUE && mode != TRANSPARENT) return 0;
  const int old = m_state.bkMode;
  m_state.bkMode = mode;
  if (Record* r = Note(RecordOp::SetBkMode)) r->args[0] = mode;
  return old;
}

UINT Device::SetTextAlign(UINT align) {
  const UINT old = m_state.textAlign;
  m_state.textAlign = align;
  if (Record* r = Note(RecordOp::SetTextAlign)) r->args[0] = align;
  return old;
}

int Device::SetROP2(int rop) {
  if (rop < R2_BLACK || rop > R2_LAST) return 0;
  const int old = m_state.rop2;
  m_state.rop2 = rop;
  if (Record* r = Note(RecordOp::SetROP2)) r->args[0] = rop;
  return old;
}

int Device::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  const int old = m_state.polyFillMode;
  m_state.polyFillMode = mode;
  if (Record* r = Note(RecordOp::SetPolyFillMode)) r->args[0] = mode;
  return old;
}

// The level returned is the stack depth after the push, so the first save is 1.
int Device::SaveDC() {
  m_saved.push_back(m_state);
  const int level = static_cast<int>(m_saved.size());
  if (Record* r = Note(RecordOp::SaveDC)) r->args[0] = level;
  return level;
}

bool Device::RestoreDC(int saved) {
  const int depth = static_cast<int>(m_saved.size());
  // A negative level counts back from the newest save: at depth 3, -1 means level 3 and -3 means
  // level 1.
  const int level = saved < 0 ? depth + saved + 1 : saved;
  if (level < 1 || level > depth) return false;
  const HBITMAP selected = m_state.hBitmap;
  m_state = m_saved[static_cast<size_t>(level - 1)];
  // Drops the restored level and those above it: restoring level 2 of 3 leaves one saved state.
  m_saved.resize(static_cast<size_t>(level - 1));
  // The bitmap selected at the save is drawn into again.
  if (m_raster && m_state.hBitmap != selected) {
    if (auto pixels = GetBitmapData(ToGdiObject(m_state.hBitmap))) {
      m_caps.width = pixels->width;
      m_caps.height = pixels->height;
      m_raster->SetTarget(std::move(pixels));
    } else {
      // The saved bitmap has no pixels to offer, so the state keeps naming the one the raster back
      // end still draws into.
      m_state.hBitmap = selected;
    }
  }
  // Recorded as given, so a relative level stays relative.
  if (Record* r = Note(RecordOp::RestoreDC)) r->args[0] = saved;
  return true;
}

RECT Device::SurfaceRect() const { return RECT{0, 0, m_caps.width, m_caps.height}; }

// The corners are sorted because a mapping with y growing upward swaps top and bottom.
RECT Device::ToDevice(const RECT& r) const {
  const POINT a = LogicalToDevice(m_state, POINT{r.left, r.top});
  const POINT b = LogicalToDevice(m_state, POINT{r.right, r.bottom});
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

int Device::IntersectClipRect(const RECT& rect) {
  const RECT d = ToDevice(rect);
  // The clip is held in device units, so later mapping changes do not move it; the record below
  // keeps the logical rectangle instead.
  m_state.clip = m_state.hasClip ? Intersect(m_state.clip, d) : d;
  if (IsEmpty(m_state.clip)) m_state.clip = RECT{0, 0, 0, 0};
  // Set even when the clip is empty: an empty clip hides everything, whereas no clip shows the
  // whole surface.
  m_state.hasClip = true;
  if (Record* r = Note(RecordOp::IntersectClipRect)) r->rect = rect;
  return IsEmpty(m_state.clip) ? NULLREGION : SIMPLEREGION;
}

// Replaces the clip instead of narrowing it. A null region removes it, and a handle that is not a
// region changes nothing. In the record, args[0] tells removal (0) from a new box (1).
int Device::SelectClipRgn(HRGN region) {
  RECT box{};
  if (!region) {
    m_state.hasClip = false;
    m_state.clip = RECT{0, 0, 0, 0};
    if (Record* r = Note(RecordOp::SelectClipRgn)) r->args[0] = 0;
    return SIMPLEREGION;
  }
  if (!GetRegion(ToGdiObject(region), box)) return RGN_ERROR;
  // Region coordinates are device units.
  m_state.hasClip = true;
  m_state.clip = IsEmpty(box) ? RECT{0, 0, 0, 0} : box;
  if (Record* r = Note(RecordOp::SelectClipRgn)) {
    r->args[0] = 1;
    r->rect = box;
  }
  return IsEmpty(m_state.clip) ? NULLREGION : SIMPLEREGION;
}

int Device::GetClipBox(RECT* box) const {
  if (!box) return RGN_ERROR;
  const RECT d = m_state.hasClip ? m_state.clip : SurfaceRect();
  if (IsEmpty(d)) {
    *box = RECT{0, 0, 0, 0};
    return NULLREGION;
  }
  const POINT a = DeviceToLogical(m_state, POINT{d.left, d.top});
  const POINT b = DeviceToLogical(m_state, POINT{d.right, d.bottom});
  *box = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return SIMPLEREGION;
}

bool Device::RectVisible(const RECT& rect) const {
  const RECT visible = m_state.hasClip ? m_state.clip : SurfaceRect();
  // A recording without a clip has no bounds to test against, so everything counts as visible.
  if (IsMetafile() && !m_state.hasClip) return true;
  return !IsEmpty(Intersect(visible, ToDevice(rect)));
}

bool Device::PtVisible(POINT p) const {
  const POINT d = ToDevice(p);
  if (IsMetafile() && !m_state.hasClip) return true;
  const RECT v = m_state.hasClip ? m_state.clip : SurfaceRect();
  return d.x >= v.left && d.x < v.right && d.y >= v.top && d.y < v.bottom;
}

int Device::SetMapMode(int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  const int old = m_state.mapMode;
  ApplyMapModeExtents(m_state, mode, m_caps.dpiX, m_caps.dpiY);
  if (Record* r = Note(RecordOp::SetMapMode)) r->args[0] = mode;
  return old;
}

// Origins count in every mapping mode, MM_TEXT included, so there is no mode check as there is for
// the extents.
POINT Device::SetWindowOrg(POINT p) {
  const POINT old = m_state.windowOrg;
  m_state.windowOrg = p;
  if (Record* r = Note(RecordOp::SetWindowOrg)) r->points = {p};
  return old;
}

POINT Device::SetViewportOrg(POINT p) {
  const POINT old = m_state.viewportOrg;
  m_state.viewportOrg = p;
  if (Record* r = Note(RecordOp::SetViewportOrg)) r->points = {p};
  return old;
}

// Extents count only in the scalable modes, as in GDI.
SIZE Device::SetWindowExt(SIZE s) {
  const SIZE old = m_state.windowExt;
  // Zero extents are refused because each extent serves as a divisor in one direction of the
  // mapping. An ignored call still returns the current extent and leaves no record.
  if ((m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC) && s.cx && s.cy) {
    m_state.windowExt = s;
    KeepIsotropic(m_state, m_caps.dpiX, m_caps.dpiY);
    if (Record* r = Note(RecordOp::SetWindowExt)) r->points = {POINT{s.cx, s.cy}};
  }
  return old;
}

SIZE Device::SetViewportExt(SIZE s) {
  const SIZE old = m_state.viewportExt;
  if ((m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC) && s.cx && s.cy) {
    m_state.viewportExt = s;
    // In MM_ISOTROPIC the stored extent can be smaller than the one asked for: 200 x 100 over a 1
    // x 1 window at equal dpi becomes 100 x 100. The viewport only shrinks, so set the window
    // extent first. The record keeps the requested size.
    KeepIsotropic(m_state, m_caps.dpiX, m_caps.dpiY);
    if (Record* r = Note(RecordOp::SetViewportExt)) r->points = {POINT{s.cx, s.cy}};
  }
  return old;
}

void Device::LPtoDP(POINT* points, int count) const {
  for (int i = 0; points && i < count; ++i) points[i] = LogicalToDevice(m_state, points[i]);
}

void Device::DPtoLP(POINT* points, int count) const {
  for (int i = 0; points && i < count; ++i) points[i] = DeviceToLogical(m_state, points[i]);
}

Paint Device::ResolvePaint() const {
  Paint p;
  const int style = static_cast<int>(m_state.pen.lopnStyle) & PS_STYLE_MASK;
  // At least one pixel, so a pen of width 0 still draws. In MM_LOMETRIC at 96 dpi a width of 10
  // gives 3.78, rounded to 4, and a dashed pen of that width turns solid.
  const int width = std::max(1, LogicalToDeviceX(m_state, m_state.pen.lopnWidth.x));
  p.penWidth = width;
  // A wide pen draws solid; only one-pixel pens keep their style.
  p.penStyle = style == PS_NULL ? PS_NULL : (width > 1 || style == PS_INSIDEFRAME ? PS_SOLID : style);
  p.penColor = m_state.pen.lopnColor;
  p.penEndCap = m_state.pen.lopnStyle & PS_ENDCAP_MASK;
  p.penJoin = m_state.pen.lopnStyle & PS_JOIN_MASK;
  p.brushStyle = m_state.brush.lbStyle;
  p.brushColor = m_state.brush.lbColor;
  p.bkColor = m_state.bkColor;
  p.bkMode = m_state.bkMode;
  p.rop2 = m_state.rop2;
  p.polyFillMode = m_state.polyFillMode;
  // Filled in with or without a clip and bounded by the surface, so a back end has one rectangle
  // to obey; it may be empty.
  p.clip = m_state.hasClip ? Intersect(m_state.clip, SurfaceRect()) : SurfaceRect();
  return p;
}

// Returns the caller's own array when no conversion is needed, otherwise m_scratch, which the next
// converting call overwrites. Use the result before converting again.
const POINT* Device::ToDevice(const POINT* points, int count) {
  if (IsIdentityMapping(m_state)) return points;
  m_scratch.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) m_scratch[static_cast<size_t>(i)] = LogicalToDevice(m_state, points[i]);
  return m_scratch.data();
}

int Device::StartDoc(const DOCINFO* info) {
  if (m_kind != Kind::Printer || m_inDoc || !m_backend) return -1;
  const std::string output = info && info->lpszOutput ? WideToUtf8(info->lpszOutput) : std::string();
  if (!m_backend->StartDoc(output)) return -1;
  // Set only once the back end has opened its output, so after a failure StartPage is refused and
  // StartDoc can be tried again. It also implies a back end, which is why the later calls do not
  // test for one.
  m_inDoc = true;
  return 1;
}

int Device::StartPage() {
  if (!m_inDoc || m_inPage || !m_backend->StartPage()) return -1;
  m_inPage = true;
  return 1;
}

int Device::EndPage() {
  // When the back end fails, the page still counts as open.
  if (!m_inPage || !m_backend->EndPage()) return -1;
  m_inPage = false;
  return 1;
}

int Device::EndDoc() {
  if (!m_inDoc) return -1;
  // A page left open is closed first, so the back end sees it end before the document does.
  if (m_inPage) EndPage();
  // Cleared before the back end finishes, so the job is over even when writing the file fails and
  // -1 is returned.
  m_inDoc = false;
  return m_backend->EndDoc() ? 1 : -1;
}

// An open page is dropped without EndPage, since its output is being discarded.
int Device::AbortDoc() {
  if (!m_inDoc) return -1;
  m_inDoc = false;
  m_inPage = false;
  m_backend->AbortDoc();
  return 1;
}

}  // namespace gdi
