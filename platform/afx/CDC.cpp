/*
 * Forwards device-context calls to gdi::Device objects found from two handles: m_hDC, the output
 * context that is drawn on, and m_hAttribDC, the attribute context that answers questions about
 * settings. Attach makes both the same handle. Setters go through ToBoth to keep the two in step,
 * setting queries through Query, and shape drawing through Draw. Two static maps tie handles back
 * to CDC objects: Permanent for attached ones, and Temporary for wrappers that FromHandle makes. A
 * handle without a device yields a fallback value rather than an error.
 */
#include "platform/afx/CDC.h"

#include <cmath>
#include <cwchar>
#include <memory>
#include <unordered_map>

#include "platform/win32/gdi/Device.h"

using gdi::Device;

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// The device is looked up afresh on each call and not cached; callers test for null.
Device* Dev(HDC hdc) { return Device::FromHandle(hdc); }

// Wrappers for handles met through FromHandle; they never delete them.
std::unordered_map<HDC, std::unique_ptr<CDC>>& Temporary() {
  // The map owns its wrappers, and one stays until its handle is attached or deleted through a
  // CDC, so FromHandle returns the same pointer for a handle in the meantime.
  static std::unordered_map<HDC, std::unique_ptr<CDC>> map;
  return map;
}

// Holds plain pointers and owns nothing; Attach adds an entry and Detach takes it out.
std::unordered_map<HDC, CDC*>& Permanent() {
  static std::unordered_map<HDC, CDC*> map;
  return map;
}

int RoundedMulDiv(int value, int num, int den) {
  // Without this, a device that reports 0 pixels per inch would cause a division by zero; the
  // value comes back unscaled instead.
  if (den == 0) return value;
  // The product is formed in double, so it cannot overflow int: 100 * 96 / 2540 is 3.78 and rounds
  // to 4.
  return static_cast<int>(std::lround(static_cast<double>(value) * num / den));
}

// Applies a change to the output and the attribute context (once when they
// are the same) and answers what the attribute context held before, or the
// output's when there is no attribute context.
template <class F>
auto ToBoth(HDC out, HDC attrib, F change) -> decltype(change(*Dev(out))) {
  // Value-initialised, so the answer is 0, null or an empty point or size when neither handle has
  // a device.
  decltype(change(*Dev(out))) old{};
  Device* o = Dev(out);
  Device* a = Dev(attrib);
  // Skipped when both handles name one device; otherwise a SaveDC would push two levels and an
  // IntersectClipRect would run twice.
  if (o && o != a) old = change(*o);
  // Runs last so that the attribute context's old value replaces the output's.
  if (a) old = change(*a);
  return old;
}

// A query answered by the attribute context, or by the output context when
// there is none.
template <class T, class F>
T Query(HDC attrib, HDC out, F query, T fallback) {
  // The choice is made on the handle: the output context is used only when attrib is null, not
  // when its device cannot be found.
  const Device* d = Dev(attrib ? attrib : out);
  return d ? static_cast<T>(query(*d)) : fallback;
}

// A drawing call on the output context.
template <class F>
BOOL Draw(HDC out, F draw) {
  // Turns the device's result into TRUE or FALSE, with FALSE when there is no device.
  Device* d = Dev(out);
  return d && draw(*d) ? TRUE : FALSE;
}

}  // namespace

CDC::~CDC() {
  // Only a context taken through Attach is deleted; wrappers made by FromHandle hold their handle
  // without owning it. DeleteDC also clears m_hDC.
  if (m_bOwnsDC && m_hDC) DeleteDC();
  Permanent().erase(m_hDC);
}

CDC* CDC::FromHandle(HDC hdc) {
  if (!hdc) return nullptr;
  // An attached object comes first, so callers get back the CDC they made and not a second wrapper
  // for its handle.
  if (auto it = Permanent().find(hdc); it != Permanent().end()) return it->second;
  // Makes an empty slot on first sight of the handle, which the block below fills; later calls
  // reuse it.
  auto& slot = Temporary()[hdc];
  if (!slot) {
    slot = std::make_unique<CDC>();
    // Set directly and not through Attach, which would mark the wrapper as the handle's owner.
    slot->m_hDC = hdc;
    slot->m_hAttribDC = hdc;
    const Device* d = Dev(hdc);
    slot->m_bPrinting = d && d->GetKind() == Device::Kind::Printer;
  }
  return slot.get();
}

BOOL CDC::CreateDC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const void* initData) {
  // An object that already holds a context refuses a new one, so the old handle is not lost.
  if (m_hDC) return FALSE;
  HDC hdc = ::CreateDC(driver, device, output, initData);
  if (!hdc) return FALSE;
  Attach(hdc);
  // Needs the device behind the new handle, so it comes after the null check on hdc.
  m_bPrinting = Dev(hdc)->GetKind() == Device::Kind::Printer;
  return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC) return FALSE;
  // A null dc is passed on as a null handle.
  HDC hdc = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
  return hdc ? Attach(hdc) : FALSE;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  // Detach clears the members first, so this object no longer refers to the handle when it is
  // deleted.
  HDC hdc = Detach();
  // Any wrapper FromHandle made for this handle is destroyed here, so pointers to it must not be
  // kept past this call.
  Temporary().erase(hdc);
  return ::DeleteDC(hdc);
}

BOOL CDC::Attach(HDC hdc) {
  // Fails on a null handle or when a context is already held; on success this object owns the
  // handle and its destructor deletes it.
  if (!hdc || m_hDC) return FALSE;
  m_hDC = hdc;
  m_hAttribDC = hdc;
  m_bOwnsDC = true;
  Permanent()[hdc] = this;
  Temporary().erase(hdc);
  return TRUE;
}

HDC CDC::Detach() {
  HDC hdc = m_hDC;
  if (hdc) {
    auto it = Permanent().find(hdc);
    // The entry goes only if it points to this object, as another CDC may have registered the same
    // handle.
    if (it != Permanent().end() && it->second == this) Permanent().erase(it);
  }
  m_hDC = nullptr;
  m_hAttribDC = nullptr;
  // The caller now owns the returned handle and must delete it.
  m_bOwnsDC = false;
  return hdc;
}

int CDC::GetDeviceCaps(int index) const {
  // Capabilities come from the attribute context where there is one, so a caller measures for the
  // device being imitated and not the one drawn on.
  const Device* d = Dev(m_hAttribDC ? m_hAttribDC : m_hDC);
  return d ? d->GetDeviceCaps(index) : 0;
}

int CDC::SaveDC() {
  // Both contexts save, but only the attribute context's level is returned. RestoreDC hands that
  // one number to both, so their save levels must run in step.
  return ToBoth(m_hDC, m_hAttribDC, [](Device& d) { return d.SaveDC(); });
}

BOOL CDC::RestoreDC(int saved) {
  return ToBoth(m_hDC, m_hAttribDC, [saved](Device& d) { return d.RestoreDC(saved) ? TRUE : FALSE; });
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
  // A null object, such as the handle of a pen not yet created, changes nothing.
  if (!object) return nullptr;
  return ToBoth(m_hDC, m_hAttribDC, [object](Device& d) { return d.SelectObject(object); });
}

CPen* CDC::SelectObject(CPen* pen) {
  if (!pen) return nullptr;
  // The previous pen comes back as a wrapper found from its handle; keep it to select it again
  // before the new pen is destroyed.
  return CPen::FromHandle(reinterpret_cast<HPEN>(SelectObject(pen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* brush) {
  if (!brush) return nullptr;
  return CBrush::FromHandle(reinterpret_cast<HBRUSH>(SelectObject(brush->m_hObject)));
}

CFont* CDC::SelectObject(CFont* font) {
  if (!font) return nullptr;
  return CFont::FromHandle(reinterpret_cast<HFONT>(SelectObject(font->m_hObject)));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  Device* d = Dev(m_hDC);
  if (!bitmap || !d) return nullptr;
  // Unlike pens, brushes and fonts, a bitmap is selected into the output context alone, the same
  // one GetCurrentBitmap asks.
  return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(d->SelectObject(bitmap->m_hObject)));
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object) return nullptr;
  if (object->GetObjectType() == OBJ_REGION) {
    // A region becomes the clip region, and there is no previous object to return, so null here
    // does not mean failure.
    SelectClipRgn(static_cast<CRgn*>(object));
    return nullptr;
  }
  // Sent to the bitmap overload so that it reaches only the output context.
  if (object->GetObjectType() == OBJ_BITMAP) return SelectObject(static_cast<CBitmap*>(object));
  return CGdiObject::FromHandle(SelectObject(object->m_hObject));
}

int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

CGdiObject* CDC::SelectStockObject(int index) {
  HGDIOBJ stock = ::GetStockObject(index);
  // Stock objects take the same path as others and so go into both contexts.
  return stock ? CGdiObject::FromHandle(SelectObject(stock)) : nullptr;
}

CPen* CDC::GetCurrentPen() const {
  // Same choice of context as Query, so the answer matches what SelectObject reported as the
  // previous object.
  const Device* d = Dev(m_hAttribDC ? m_hAttribDC : m_hDC);
  return d ? CPen::FromHandle(reinterpret_cast<HPEN>(d->GetCurrentObject(OBJ_PEN))) : nullptr;
}

CBrush* CDC::GetCurrentBrush() const {
  const Device* d = Dev(m_hAttribDC ? m_hAttribDC : m_hDC);
  return d ? CBrush::FromHandle(reinterpret_cast<HBRUSH>(d->GetCurrentObject(OBJ_BRUSH))) : nullptr;
}

CFont* CDC::GetCurrentFont() const {
  const Device* d = Dev(m_hAttribDC ? m_hAttribDC : m_hDC);
  return d ? CFont::FromHandle(reinterpret_cast<HFONT>(d->GetCurrentObject(OBJ_FONT))) : nullptr;
}

CBitmap* CDC::GetCurrentBitmap() const {
  const Device* d = Dev(m_hDC);
  return d ? CBitmap::FromHandle(reinterpret_cast<HBITMAP>(d->GetCurrentObject(OBJ_BITMAP))) : nullptr;
}

COLORREF CDC::GetTextColor() const {
  // This and the getters below read the device's stored state. Without a device they return
  // CLR_INVALID for colours, GDI_ERROR for the text alignment, 0 for modes and an empty point or
  // size.
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return d.State().textColor; }, CLR_INVALID);
}
COLORREF CDC::GetBkColor() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return d.State().bkColor; }, CLR_INVALID);
}
int CDC::GetBkMode() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return d.State().bkMode; }, 0);
}
UINT CDC::GetTextAlign() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return d.State().textAlign; }, GDI_ERROR);
}
int CDC::GetROP2() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return d.State().rop2; }, 0);
}
int CDC::GetPolyFillMode() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return d.State().polyFillMode; }, 0);
}
int CDC::GetMapMode() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return d.State().mapMode; }, 0);
}
CPoint CDC::GetWindowOrg() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return CPoint(d.State().windowOrg); }, CPoint());
}
CPoint CDC::GetViewportOrg() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return CPoint(d.State().viewportOrg); }, CPoint());
}
CSize CDC::GetWindowExt() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return CSize(d.State().windowExt); }, CSize());
}
CSize CDC::GetViewportExt() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return CSize(d.State().viewportExt); }, CSize());
}
CPoint CDC::GetCurrentPosition() const {
  return Query(
      m_hAttribDC, m_hDC, [](const Device& d) { return CPoint(d.GetCurrentPosition()); }, CPoint());
}

COLORREF CDC::SetTextColor(COLORREF color) {
  // This and the setters below return the attribute context's previous value, which a caller can
  // pass back later to undo the change.
  return ToBoth(m_hDC, m_hAttribDC, [color](Device& d) { return d.SetTextColor(color); });
}

COLORREF CDC::SetBkColor(COLORREF color) {
  return ToBoth(m_hDC, m_hAttribDC, [color](Device& d) { return d.SetBkColor(color); });
}

int CDC::SetBkMode(int mode) {
  return ToBoth(m_hDC, m_hAttribDC, [mode](Device& d) { return d.SetBkMode(mode); });
}

UINT CDC::SetTextAlign(UINT align) {
  return ToBoth(m_hDC, m_hAttribDC, [align](Device& d) { return d.SetTextAlign(align); });
}

int CDC::SetROP2(int rop) {
  return ToBoth(m_hDC, m_hAttribDC, [rop](Device& d) { return d.SetROP2(rop); });
}

int CDC::SetPolyFillMode(int mode) {
  return ToBoth(m_hDC, m_hAttribDC, [mode](Device& d) { return d.SetPolyFillMode(mode); });
}

int CDC::SetMapMode(int mode) {
  return ToBoth(m_hDC, m_hAttribDC, [mode](Device& d) { return d.SetMapMode(mode); });
}

CPoint CDC::SetWindowOrg(int x, int y) {
  return ToBoth(m_hDC, m_hAttribDC, [x, y](Device& d) { return CPoint(d.SetWindowOrg(POINT{x, y})); });
}

CPoint CDC::OffsetWindowOrg(int dx, int dy) {
  // The start value is the attribute context's origin, and the sum is written to both: origin (10,
  // 20) moved by (5, -5) makes (15, 15) in each, even if the output's origin differed before.
  const CPoint o = GetWindowOrg();
  return SetWindowOrg(o.x + dx, o.y + dy);
}

CPoint CDC::SetViewportOrg(int x, int y) {
  return ToBoth(m_hDC, m_hAttribDC, [x, y](Device& d) { return CPoint(d.SetViewportOrg(POINT{x, y})); });
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  // Works like OffsetWindowOrg and returns the origin from before the move.
  const CPoint o = GetViewportOrg();
  return SetViewportOrg(o.x + dx, o.y + dy);
}

CSize CDC::SetWindowExt(int cx, int cy) {
  return ToBoth(m_hDC, m_hAttribDC, [cx, cy](Device& d) { return CSize(d.SetWindowExt(SIZE{cx, cy})); });
}

CSize CDC::SetViewportExt(int cx, int cy) {
  return ToBoth(m_hDC, m_hAttribDC, [cx, cy](Device& d) { return CSize(d.SetViewportExt(SIZE{cx, cy})); });
}

void CDC::DPtoLP(LPPOINT points, int count) const {
  // Without a device the points stay as they are.
  if (const Device* d = Dev(m_hAttribDC ? m_hAttribDC : m_hDC)) d->DPtoLP(points, count);
}

// A RECT is four LONGs laid out like two POINTs, its top-left and bottom-right corners. The result
// is not normalised, so a mapping that flips an axis can leave top greater than bottom.
void CDC::DPtoLP(LPRECT rect) const { DPtoLP(reinterpret_cast<LPPOINT>(rect), 2); }

void CDC::DPtoLP(SIZE* size) const {
  // Maps the origin and the far corner and subtracts, so window and viewport origins cancel out
  // and only the scale remains. A flipped axis gives a negative extent. size must not be null.
  POINT p[2] = {{0, 0}, {size->cx, size->cy}};
  DPtoLP(p, 2);
  size->cx = p[1].x - p[0].x;
  size->cy = p[1].y - p[0].y;
}

void CDC::LPtoDP(LPPOINT points, int count) const {
  if (const Device* d = Dev(m_hAttribDC ? m_hAttribDC : m_hDC)) d->LPtoDP(points, count);
}

void CDC::LPtoDP(LPRECT rect) const { LPtoDP(reinterpret_cast<LPPOINT>(rect), 2); }

void CDC::LPtoDP(SIZE* size) const {
  // The reverse of DPtoLP for sizes, using the same subtraction to drop the origins.
  POINT p[2] = {{0, 0}, {size->cx, size->cy}};
  LPtoDP(p, 2);
  size->cx = p[1].x - p[0].x;
  size->cy = p[1].y - p[0].y;
}

void CDC::HIMETRICtoDP(SIZE* size) const {
  if (!size) return;
  // HIMETRIC counts hundredths of a millimetre, 2540 to the inch: at 96 pixels per inch, 1270
  // becomes 48. Without a device the resolution is 0 and so is the result.
  size->cx = RoundedMulDiv(size->cx, GetDeviceCaps(LOGPIXELSX), HIMETRIC_INCH);
  size->cy = RoundedMulDiv(size->cy, GetDeviceCaps(LOGPIXELSY), HIMETRIC_INCH);
}

void CDC::DPtoHIMETRIC(SIZE* size) const {
  if (!size) return;
  // At 96 pixels per inch, 48 becomes 1270. Without a device the divisor is 0 and RoundedMulDiv
  // leaves the size unchanged.
  size->cx = RoundedMulDiv(size->cx, HIMETRIC_INCH, GetDeviceCaps(LOGPIXELSX));
  size->cy = RoundedMulDiv(size->cy, HIMETRIC_INCH, GetDeviceCaps(LOGPIXELSY));
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  const RECT r{left, top, right, bottom};
  // Both contexts are clipped, though GetClipBox, RectVisible and PtVisible below ask the output
  // context only.
  return ToBoth(m_hDC, m_hAttribDC, [&r](Device& d) { return d.IntersectClipRect(r); });
}

int CDC::SelectClipRgn(CRgn* region) {
  // A null region is passed on as a null handle.
  HRGN h = region ? static_cast<HRGN>(*region) : nullptr;
  return ToBoth(m_hDC, m_hAttribDC, [h](Device& d) { return d.SelectClipRgn(h); });
}

int CDC::GetClipBox(LPRECT rect) const {
  const Device* d = Dev(m_hDC);
  return d ? d->GetClipBox(rect) : RGN_ERROR;
}

BOOL CDC::RectVisible(LPCRECT rect) const {
  const Device* d = Dev(m_hDC);
  return d && rect && d->RectVisible(*rect);
}

BOOL CDC::PtVisible(int x, int y) const {
  const Device* d = Dev(m_hDC);
  return d && d->PtVisible(POINT{x, y});
}

CPoint CDC::MoveTo(int x, int y) {
  // Both positions move; the attribute context's old one is returned, in line with
  // GetCurrentPosition.
  return ToBoth(m_hDC, m_hAttribDC, [x, y](Device& d) { return CPoint(d.MoveTo(POINT{x, y})); });
}

// Lines move the current position of both contexts.
BOOL CDC::LineTo(int x, int y) {
  Device* a = Dev(m_hAttribDC);
  Device* o = Dev(m_hDC);
  // The attribute context has nothing to draw, so it only moves to the line's end;
  // GetCurrentPosition, which reads it, stays right.
  if (a && a != o) a->MoveTo(POINT{x, y});
  return o && o->LineTo(POINT{x, y});
}

BOOL CDC::Polyline(const POINT* points, int count) {
  // This and the shapes below draw on the output context alone and return FALSE without a device.
  return Draw(m_hDC, [&](Device& d) { return d.Polyline(points, count); });
}
BOOL CDC::PolyPolyline(const POINT* points, const DWORD* counts, int figures) {
  return Draw(m_hDC, [&](Device& d) { return d.PolyPolyline(points, counts, figures); });
}
BOOL CDC::Polygon(const POINT* points, int count) {
  return Draw(m_hDC, [&](Device& d) { return d.Polygon(points, count); });
}
BOOL CDC::PolyPolygon(const POINT* points, const INT* counts, int figures) {
  return Draw(m_hDC, [&](Device& d) { return d.PolyPolygon(points, counts, figures); });
}
BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  return Draw(m_hDC, [&](Device& d) { return d.Rectangle(RECT{left, top, right, bottom}); });
}
BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
  return Draw(m_hDC, [&](Device& d) { return d.RoundRect(RECT{left, top, right, bottom}, POINT{width, height}); });
}
BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  return Draw(m_hDC, [&](Device& d) { return d.Ellipse(RECT{left, top, right, bottom}); });
}
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return Draw(m_hDC, [&](Device& d) { return d.Arc(RECT{x1, y1, x2, y2}, POINT{x3, y3}, POINT{x4, y4}); });
}
BOOL CDC::Arc(LPCRECT r, POINT start, POINT end) {
  // The null test must come before *r; a null rectangle gives FALSE.
  return Draw(m_hDC, [&](Device& d) { return r && d.Arc(*r, start, end); });
}
BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return Draw(m_hDC, [&](Device& d) { return d.Pie(RECT{x1, y1, x2, y2}, POINT{x3, y3}, POINT{x4, y4}); });
}
BOOL CDC::Pie(LPCRECT r, POINT start, POINT end) {
  return Draw(m_hDC, [&](Device& d) { return r && d.Pie(*r, start, end); });
}
BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return Draw(m_hDC, [&](Device& d) { return d.Chord(RECT{x1, y1, x2, y2}, POINT{x3, y3}, POINT{x4, y4}); });
}
// Success is read from the colour SetPixel returns, as it gives CLR_INVALID when there is no
// device.
BOOL CDC::SetPixelV(int x, int y, COLORREF color) { return SetPixel(x, y, color) != CLR_INVALID; }
BOOL CDC::BeginPath() {
  // Paths are built, filled and stroked on the output context only, so these calls must reach the
  // same device as the shapes between them.
  return Draw(m_hDC, [&](Device& d) { return d.BeginPath(); });
}
BOOL CDC::EndPath() {
  return Draw(m_hDC, [&](Device& d) { return d.EndPath(); });
}
BOOL CDC::AbortPath() {
  return Draw(m_hDC, [&](Device& d) { return d.AbortPath(); });
}
BOOL CDC::CloseFigure() {
  return Draw(m_hDC, [&](Device& d) { return d.CloseFigure(); });
}
BOOL CDC::FillPath() {
  return Draw(m_hDC, [&](Device& d) { return d.FillPath(); });
}
BOOL CDC::StrokePath() {
  return Draw(m_hDC, [&](Device& d) { return d.StrokePath(); });
}
BOOL CDC::StrokeAndFillPath() {
  return Draw(m_hDC, [&](Device& d) { return d.StrokeAndFillPath(); });
}
// Metafiles go to the platform functions by handle and not through Draw.
BOOL CDC::PlayMetaFile(HMETAFILE metafile) { return ::PlayMetaFile(m_hDC, metafile); }
BOOL CDC::PlayMetaFile(HENHMETAFILE metafile, LPCRECT bounds) { return ::PlayEnhMetaFile(m_hDC, metafile, bounds); }

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  Device* d = Dev(m_hDC);
  return d ? d->SetPixel(POINT{x, y}, color) : CLR_INVALID;
}

COLORREF CDC::GetPixel(int x, int y) const {
  const Device* d = Dev(m_hDC);
  return d ? d->GetPixel(POINT{x, y}) : CLR_INVALID;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  Device* d = Dev(m_hDC);
  // A null rectangle or brush draws nothing, which FrameRect relies on for its brush.
  if (d && rect && brush) d->FillRect(*rect, static_cast<HBRUSH>(*brush));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  if (!rect) return;
  const CRect r(rect);
  // Four strips one logical unit thick, inside the rectangle. For (0, 0, 10, 5) they are rows 0
  // and 4 and columns 0 and 9; the corners are filled twice.
  const RECT sides[4] = {{r.left, r.top, r.right, r.top + 1},
                         {r.left, r.bottom - 1, r.right, r.bottom},
                         {r.left, r.top, r.left + 1, r.bottom},
                         {r.right - 1, r.top, r.right, r.bottom}};
  for (const RECT& s : sides) FillRect(&s, brush);
}

void CDC::InvertRect(LPCRECT rect) {
  // DSTINVERT needs neither brush nor source, so a second call with the same rectangle restores
  // the pixels.
  if (rect) PatBlt(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, DSTINVERT);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  Device* o = Dev(m_hDC);
  Device* a = Dev(m_hAttribDC);
  if (!rect || !o) return;
  o->FillSolidRect(*rect, color);
  // The attribute context draws nothing but takes the fill colour as its background colour, so
  // GetBkColor reports it afterwards.
  if (a && a != o) a->SetBkColor(color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  // Converts corners to position and size for the overload below; a null rectangle draws nothing.
  if (rect) Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  // The top and left edges stop one unit short, leaving the top-right and bottom-left corners to
  // the other colour.
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  // Negative extents run back from the far edge: for x 0, cx 10 and cy 5 this passes the rectangle
  // (10, 0, 9, 5), with left greater than right, for column 9.
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
  Device* d = Dev(m_hDC);
  // The source may be null, as PatBlt passes it for operations that need no source.
  const Device* s = source ? Dev(source->m_hDC) : nullptr;
  return d && d->BitBlt(x, y, width, height, s, xSrc, ySrc, rop) ? TRUE : FALSE;
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  return BitBlt(x, y, width, height, nullptr, 0, 0, rop);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) {
  // A negative count becomes 0; cast straight to UINT it would turn into a huge length.
  return ExtTextOut(x, y, 0, nullptr, text, static_cast<UINT>(count < 0 ? 0 : count));
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, INT* /*widths*/) {
  Device* d = Dev(m_hDC);
  // The widths argument is not passed on, so character spacing is the device's own.
  return d && d->ExtTextOut(x, y, options, rect, text, static_cast<int>(count)) ? TRUE : FALSE;
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
  Device* d = Dev(m_hDC);
  return d ? d->DrawText(text, count, rect, format) : 0;
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
  // Measures with the attribute context only and does not fall back to the output: without one the
  // size is (0, 0). GetOutputTextExtent measures on the output context.
  const Device* d = Dev(m_hAttribDC);
  return d ? CSize(d->GetTextExtent(text, count)) : CSize(0, 0);
}

CSize CDC::GetOutputTextExtent(LPCTSTR text, int count) const {
  const Device* d = Dev(m_hDC);
  return d ? CSize(d->GetTextExtent(text, count)) : CSize(0, 0);
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const {
  const Device* d = Dev(m_hAttribDC);
  if (!d) {
    // The metrics are zeroed on this path, so a caller who ignores the result reads zeros;
    // GetOutputTextMetrics leaves them untouched instead.
    if (metrics) *metrics = TEXTMETRIC{};
    return FALSE;
  }
  return d->GetTextMetrics(metrics) ? TRUE : FALSE;
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC metrics) const {
  const Device* d = Dev(m_hDC);
  return d && d->GetTextMetrics(metrics) ? TRUE : FALSE;
}

int CDC::GetTextFace(int count, LPTSTR face) const {
  const Device* d = Dev(m_hAttribDC ? m_hAttribDC : m_hDC);
  // The buffer must hold at least one character, as count includes its end.
  if (!d || !face || count <= 0) return 0;
  return d->GetTextFace(face, count);
}

int CDC::GetTextFace(CString& face) const {
  // Zero-filled, so face becomes an empty string when there is no device to write a name.
  wchar_t buffer[LF_FACESIZE + 1] = {};
  const int n = GetTextFace(LF_FACESIZE + 1, buffer);
  face = buffer;
  return n;
}

int CDC::StartDoc(const DOCINFO* info) {
  Device* d = Dev(m_hDC);
  // The document and page calls go to the output context and return -1 when it has no device.
  return d ? d->StartDoc(info) : -1;
}

int CDC::StartDoc(LPCTSTR docName) {
  // Only the document name is set; the other pointers are null, so no output file or data type is
  // asked for.
  const DOCINFO info{sizeof(DOCINFO), docName, nullptr, nullptr, 0};
  return StartDoc(&info);
}

int CDC::StartPage() {
  Device* d = Dev(m_hDC);
  return d ? d->StartPage() : -1;
}

int CDC::EndPage() {
  Device* d = Dev(m_hDC);
  return d ? d->EndPage() : -1;
}

int CDC::EndDoc() {
  Device* d = Dev(m_hDC);
  return d ? d->EndDoc() : -1;
}

int CDC::AbortDoc() {
  Device* d = Dev(m_hDC);
  return d ? d->AbortDoc() : -1;
}
