/*
 * Keeps the drawing objects behind GDI handles: pens, brushes, fonts, bitmaps and regions. A
 * handle is the address of a GdiObject, either in the fixed stock array or allocated by Make and
 * recorded in the live set. Lookups go through Mutable, which checks the address against both
 * before the object is read, and DeleteObject takes it out of the set. An object's type tag says
 * which alternative its data holds, so readers test the tag first. Regions are single rectangles,
 * stored with ordered edges.
 */
#include "platform/win32/gdi/GdiObject.h"

#include <algorithm>
#include <iterator>
#include <array>
#include <cstring>
#include <cwchar>
#include <unordered_set>

namespace gdi {
namespace {

LOGFONT MakeFont(int height, int weight, BYTE pitchAndFamily, const wchar_t* face) {
  LOGFONT f{};
  f.lfHeight = height;
  f.lfWeight = weight;
  f.lfCharSet = ANSI_CHARSET;
  f.lfPitchAndFamily = pitchAndFamily;
  // The structure starts zeroed and the copy stops one short of the end, so the name stays
  // terminated.
  std::wcsncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return f;
}

GdiObject PenObject(UINT style, COLORREF c) { return GdiObject{OBJ_PEN, true, LOGPEN{style, POINT{0, 0}, c}}; }
GdiObject BrushObject(UINT style, COLORREF c) { return GdiObject{OBJ_BRUSH, true, LOGBRUSH{style, c, 0}}; }
GdiObject FontObject(const LOGFONT& f) { return GdiObject{OBJ_FONT, true, f}; }

// Indexed by the stock-object number; unused numbers hold no object.
std::array<GdiObject, 18>& StockObjects() {
  // Stock handles are addresses into this array, so it must keep its place and its order for the
  // life of the process.
  static std::array<GdiObject, 18> stock = {
      BrushObject(BS_SOLID, RGB(255, 255, 255)),
      BrushObject(BS_SOLID, RGB(192, 192, 192)),
      BrushObject(BS_SOLID, RGB(128, 128, 128)),
      BrushObject(BS_SOLID, RGB(64, 64, 64)),
      BrushObject(BS_SOLID, RGB(0, 0, 0)),
      BrushObject(BS_NULL, 0),
      PenObject(PS_SOLID, RGB(255, 255, 255)),
      PenObject(PS_SOLID, RGB(0, 0, 0)),
      PenObject(PS_NULL, 0),
      GdiObject{},
      FontObject(MakeFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, L"Terminal")),
      FontObject(MakeFont(13, FW_NORMAL, FIXED_PITCH | FF_MODERN, L"Courier")),
      FontObject(MakeFont(13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif")),
      FontObject(MakeFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, L"System")),
      FontObject(MakeFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, L"System")),
      GdiObject{},
      FontObject(MakeFont(15, FW_NORMAL, FIXED_PITCH | FF_MODERN, L"Fixedsys")),
      FontObject(MakeFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, L"MS Shell Dlg")),
  };
  return stock;
}

std::unordered_set<const GdiObject*>& LiveObjects() {
  // Holds the objects from Make that DeleteObject has not yet removed; stock objects are not in
  // it.
  static std::unordered_set<const GdiObject*> live;
  return live;
}

bool IsStock(const GdiObject* o) {
  const auto& stock = StockObjects();
  // The range test comes first, so the type is read only for an address inside the array. Type 0
  // marks an unused number.
  return o >= stock.data() && o < stock.data() + stock.size() && o->type != 0;
}

GdiObject* Mutable(HGDIOBJ h) {
  auto* o = reinterpret_cast<GdiObject*>(h);
  if (!o) return nullptr;
  if (IsStock(o)) return o;
  // The address is looked up as a plain value, so a deleted or made-up handle gives null without
  // being dereferenced.
  return LiveObjects().count(o) ? o : nullptr;
}

// The data's type must be the one that readers expect for the tag: they call std::get after
// testing only the tag, and it throws on a mismatch. The new object belongs to its handle until
// DeleteObject.
template <class Handle>
Handle Make(DWORD type, auto data) {
  auto* o = new GdiObject{type, false, data};
  LiveObjects().insert(o);
  return reinterpret_cast<Handle>(o);
}

// Points into the object itself, so writing through it changes the region under the same handle;
// the pointer is good until the region is deleted.
RECT* RegionOf(HRGN h) {
  GdiObject* o = Mutable(ToGdiObject(h));
  return o && o->type == OBJ_REGION ? &std::get<RECT>(o->data) : nullptr;
}

// Corners may come in either order: (10, 20, 5, 0) becomes left 5, top 0, right 10, bottom 20.
RECT Ordered(int l, int t, int r, int b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// Right and bottom edges are exclusive, so equal edges hold no pixels.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

int Kind(const RECT& r) { return Empty(r) ? NULLREGION : SIMPLEREGION; }

}  // namespace

const GdiObject* LookupObject(HGDIOBJ handle) { return Mutable(handle); }

// On false the output is left untouched; the other getters with an output parameter do the same.
bool GetPen(HGDIOBJ handle, LOGPEN& pen) {
  const GdiObject* o = LookupObject(handle);
  if (!o || o->type != OBJ_PEN) return false;
  pen = std::get<LOGPEN>(o->data);
  return true;
}

bool GetBrush(HGDIOBJ handle, LOGBRUSH& brush) {
  const GdiObject* o = LookupObject(handle);
  if (!o || o->type != OBJ_BRUSH) return false;
  brush = std::get<LOGBRUSH>(o->data);
  return true;
}

bool GetFont(HGDIOBJ handle, LOGFONT& font) {
  const GdiObject* o = LookupObject(handle);
  if (!o || o->type != OBJ_FONT) return false;
  font = std::get<LOGFONT>(o->data);
  return true;
}

std::shared_ptr<BitmapData> GetBitmapData(HGDIOBJ handle) {
  const GdiObject* o = LookupObject(handle);
  if (!o || o->type != OBJ_BITMAP) return nullptr;
  // The caller gets a share in the pixels, so they outlive the handle if it is deleted meanwhile.
  return std::get<std::shared_ptr<BitmapData>>(o->data);
}

bool GetRegion(HGDIOBJ handle, RECT& box) {
  const GdiObject* o = LookupObject(handle);
  if (!o || o->type != OBJ_REGION) return false;
  box = std::get<RECT>(o->data);
  return true;
}

HBITMAP CreateBitmapFrom(std::shared_ptr<BitmapData> pixels) {
  if (!pixels) return nullptr;
  return Make<HBITMAP>(OBJ_BITMAP, std::move(pixels));
}

}  // namespace gdi

using gdi::GdiObject;

HPEN CreatePen(int style, int width, COLORREF color) {
  // A negative width is stored as 0.
  const LOGPEN pen{static_cast<UINT>(style), POINT{width < 0 ? 0 : width, 0}, color};
  return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return nullptr;
  return gdi::Make<HPEN>(OBJ_PEN, *pen);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  const LOGBRUSH brush{BS_SOLID, color, 0};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  return gdi::Make<HBRUSH>(OBJ_BRUSH, *brush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  const LOGBRUSH brush{BS_HATCHED, color, static_cast<ULONG>(hatch)};
  return CreateBrushIndirect(&brush);
}

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (!font) return nullptr;
  LOGFONT f = *font;
  // The caller's name may fill the whole field; ending the copy here keeps at most 31 characters
  // and lets later readers rely on the terminator.
  f.lfFaceName[LF_FACESIZE - 1] = 0;
  return gdi::Make<HFONT>(OBJ_FONT, f);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCWSTR faceName) {
  LOGFONT f{};
  f.lfHeight = height;
  f.lfWidth = width;
  f.lfEscapement = escapement;
  f.lfOrientation = orientation;
  f.lfWeight = weight;
  f.lfItalic = static_cast<BYTE>(italic);
  f.lfUnderline = static_cast<BYTE>(underline);
  f.lfStrikeOut = static_cast<BYTE>(strikeOut);
  f.lfCharSet = static_cast<BYTE>(charSet);
  f.lfOutPrecision = static_cast<BYTE>(outPrecision);
  f.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  f.lfQuality = static_cast<BYTE>(quality);
  f.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // A null name leaves the face empty, and the font resolver then chooses by pitch and family.
  if (faceName) std::wcsncpy(f.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&f);
}

HBITMAP CreateBitmap(int width, int height, UINT /*planes*/, UINT /*bitsPerPixel*/, const void* bits) {
  if (width <= 0 || height <= 0) return nullptr;
  auto data = std::make_shared<gdi::BitmapData>(width, height, 0u);
  if (bits) std::memcpy(data->pixels.data(), bits, data->pixels.size() * sizeof(uint32_t));
  return gdi::CreateBitmapFrom(std::move(data));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return gdi::Make<HRGN>(OBJ_REGION, gdi::Ordered(left, top, right, bottom));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  // Changes the existing region in place, so the handle stays valid; anything but a live region
  // handle gives FALSE.
  RECT* r = gdi::RegionOf(rgn);
  if (!r) return FALSE;
  *r = gdi::Ordered(left, top, right, bottom);
  return TRUE;
}

int GetRgnBox(HRGN rgn, RECT* box) {
  const RECT* r = gdi::RegionOf(rgn);
  if (!r || !box) return RGN_ERROR;
  *box = gdi::Empty(*r) ? RECT{0, 0, 0, 0} : *r;
  return gdi::Kind(*r);
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  const RECT* r = gdi::RegionOf(rgn);
  // A region from 0 to 10 contains 0 and 9 but not 10.
  return r && x >= r->left && x < r->right && y >= r->top && y < r->bottom;
}

namespace {

bool Contains(const RECT& r, LONG x, LONG y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool InResult(int mode, bool inA, bool inB) {
  switch (mode) {
    case RGN_AND: return inA && inB;
    case RGN_OR: return inA || inB;
    case RGN_XOR: return inA != inB;
    // CombineRgn refuses modes outside RGN_AND to RGN_DIFF and handles RGN_COPY itself, so only
    // RGN_DIFF arrives here.
    default: return inA && !inB;  // RGN_DIFF
  }
}

// The combination of two rectangles, when it is a rectangle (or empty).
// The cells between the two rectangles' edges are each wholly in or out of
// the result; the result is a rectangle exactly when the cells that are in
// fill their bounding box.
bool CombineRects(const RECT& a, const RECT& b, int mode, RECT& out) {
  // The four sorted edges on each axis cut the plane into at most nine cells. For RGN_OR, {0, 0,
  // 10, 10} with {10, 0, 20, 10} fills 200 of a 200 box and is accepted; with {10, 5, 20, 15} it
  // fills 200 of a 20 by 15 box, 300, and is refused.
  LONG xs[] = {a.left, a.right, b.left, b.right};
  LONG ys[] = {a.top, a.bottom, b.top, b.bottom};
  std::sort(std::begin(xs), std::end(xs));
  std::sort(std::begin(ys), std::end(ys));
  const RECT ea = gdi::Empty(a) ? RECT{0, 0, 0, 0} : a;
  const RECT eb = gdi::Empty(b) ? RECT{0, 0, 0, 0} : b;
  RECT box{0, 0, 0, 0};
  bool any = false;
  // Kept in long long because a product of two sides can pass 32 bits: 100000 by 100000 is already
  // 10000000000.
  long long area = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const RECT cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
      // No edge runs through a cell, so its top left corner answers for all of it. Equal edges, as
      // when the rectangles touch, give empty cells that are skipped.
      if (gdi::Empty(cell) || !InResult(mode, Contains(ea, cell.left, cell.top), Contains(eb, cell.left, cell.top)))
        continue;
      area += static_cast<long long>(cell.right - cell.left) * (cell.bottom - cell.top);
      // The first cell replaces the box instead of being joined to it; otherwise the initial zeros
      // would stretch the box to the origin.
      box = any ? RECT{std::min(box.left, cell.left), std::min(box.top, cell.top), std::max(box.right, cell.right),
                       std::max(box.bottom, cell.bottom)}
                : cell;
      any = true;
    }
  out = box;
  // With no cell in the result both sides are 0, so an empty result counts as a success.
  return area == static_cast<long long>(box.right - box.left) * (box.bottom - box.top);
}

}  // namespace

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
  // The destination must already be a region; it is overwritten, not created. It may also be one
  // of the sources, since the result is worked out before it is stored.
  RECT* d = gdi::RegionOf(dest);
  const RECT* a = gdi::RegionOf(src1);
  if (!d || !a) return RGN_ERROR;
  // A copy does not look at src2, which may be null here.
  if (mode == RGN_COPY) {
    *d = *a;
    return gdi::Kind(*d);
  }
  const RECT* b = gdi::RegionOf(src2);
  if (!b || mode < RGN_AND || mode > RGN_DIFF) return RGN_ERROR;
  // Regions here are single rectangles: a combination whose result is not
  // one is refused, and the destination is left as it was.
  RECT result{};
  if (!CombineRects(*a, *b, mode, result)) return RGN_ERROR;
  *d = result;
  return gdi::Kind(*d);
}

BOOL DeleteObject(HGDIOBJ object) {
  auto* o = reinterpret_cast<GdiObject*>(object);
  if (!o) return FALSE;
  // Stock objects are shared and not on the heap, so deleting one reports success and changes
  // nothing.
  if (gdi::IsStock(o)) return TRUE;
  // Taking the object out of the set both checks the handle and makes a second delete of it return
  // FALSE.
  if (!gdi::LiveObjects().erase(o)) return FALSE;
  delete o;
  return TRUE;
}

HGDIOBJ GetStockObject(int index) {
  auto& stock = gdi::StockObjects();
  // Numbers 9 and 15 are unused and give null, as do those outside 0 to 17.
  if (index < 0 || index >= static_cast<int>(stock.size()) || stock[index].type == 0) return nullptr;
  return reinterpret_cast<HGDIOBJ>(&stock[index]);
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
  const GdiObject* o = gdi::LookupObject(object);
  if (!o) return 0;
  // With no buffer the needed size is returned and size is ignored. A buffer that is too small
  // gets nothing, not a partial copy, and the result is 0.
  auto copy = [&](const auto& value) -> int {
    const int need = static_cast<int>(sizeof(value));
    if (!buffer) return need;
    if (size < need) return 0;
    std::memcpy(buffer, &value, sizeof(value));
    return need;
  };
  switch (o->type) {
    case OBJ_PEN:
      return copy(std::get<LOGPEN>(o->data));
    case OBJ_BRUSH:
      return copy(std::get<LOGBRUSH>(o->data));
    case OBJ_FONT:
      return copy(std::get<LOGFONT>(o->data));
    case OBJ_BITMAP: {
      const auto& b = *std::get<std::shared_ptr<gdi::BitmapData>>(o->data);
      // Describes the pixels as one plane of 32 bits, so a width of 10 gives rows of 40 bytes. The
      // bits pointer is null: the pixels are not exposed this way.
      const BITMAP bm{0, b.width, b.height, b.width * 4, 1, 32, nullptr};
      return copy(bm);
    }
    // Regions have no structure to copy out and end up here.
    default:
      return 0;
  }
}

DWORD GetObjectType(HGDIOBJ object) {
  const GdiObject* o = gdi::LookupObject(object);
  return o ? o->type : 0;
}

DWORD GdiSetBatchLimit(DWORD limit) {
  static DWORD current = 20;
  const DWORD previous = current;
  // Zero restores the default: after a call with 50, a call with 0 returns 50 and sets 20 again.
  current = limit == 0 ? 20 : limit;
  return previous;
}

BOOL GdiFlush() { return TRUE; }
