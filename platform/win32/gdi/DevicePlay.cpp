// Playback of a recording onto a device.
#include <algorithm>

#include "platform/win32/gdi/Device.h"
#include "platform/win32/gdi/Shapes.h"
#include "platform/win32/gdiobjects.h"

namespace gdi {

// Each record carries the whole state it was made with, and that state replaces the device's
// before drawing. Records of other operations can therefore be skipped: their effect is already in
// the states of later records.
void Device::Play(const Metafile& metafile) {
  const DcState own = m_state;
  const size_t depth = m_saved.size();
  for (const Record& r : metafile.Records()) {
    if (!IsDrawingOp(r.op)) continue;
    m_state = r.state;
    // The selected bitmap belongs to the target device, so the recording's must not replace it.
    m_state.hBitmap = own.hBitmap;
    if (own.hasClip) {
      // A record without a clip gets the device's own. Otherwise the two are intersected: a
      // recorded 0 to 10 and an own 5 to 20 leave 5 to 10. If the device has no clip, the recorded
      // one applies alone.
      const RECT c = r.state.hasClip ? r.state.clip : own.clip;
      m_state.clip = RECT{std::max(c.left, own.clip.left), std::max(c.top, own.clip.top),
                          std::min(c.right, own.clip.right), std::min(c.bottom, own.clip.bottom)};
      m_state.hasClip = true;
    }
    DrawRecord(r);
  }
  m_state = own;
  // Only ever shortens the save stack; min keeps resize from adding empty states.
  m_saved.resize(std::min(depth, m_saved.size()));
}

// Repeats the call through the device's own methods, so playing onto a metafile records it again.
// Points and arguments are read in the order in which those methods stored them.
void Device::DrawRecord(const Record& r) {
  const POINT* pts = r.points.data();
  const int n = static_cast<int>(r.points.size());
  switch (r.op) {
    case RecordOp::MoveTo:
      MoveTo(pts[0]);
      break;
    case RecordOp::LineTo:
      LineTo(pts[0]);
      break;
    case RecordOp::Polyline:
      Polyline(pts, n);
      break;
    case RecordOp::PolyPolyline: {
      // Counts are kept in the type polygons use, so polylines need a converted copy.
      std::vector<DWORD> counts(r.counts.begin(), r.counts.end());
      PolyPolyline(pts, counts.data(), static_cast<int>(counts.size()));
      break;
    }
    case RecordOp::Polygon:
      Polygon(pts, n);
      break;
    case RecordOp::PolyPolygon:
      PolyPolygon(pts, r.counts.data(), static_cast<int>(r.counts.size()));
      break;
    case RecordOp::Rectangle:
      Rectangle(r.rect);
      break;
    case RecordOp::RoundRect:
      RoundRect(r.rect, pts[0]);
      break;
    case RecordOp::Ellipse:
      Ellipse(r.rect);
      break;
    case RecordOp::Arc:
      Arc(r.rect, pts[0], pts[1]);
      break;
    case RecordOp::Pie:
      Pie(r.rect, pts[0], pts[1]);
      break;
    case RecordOp::Chord:
      Chord(r.rect, pts[0], pts[1]);
      break;
    case RecordOp::SetPixel:
      SetPixel(pts[0], static_cast<COLORREF>(r.args[0]));
      break;
    case RecordOp::FillRect: {
      const LOGBRUSH b{static_cast<UINT>(r.args[1]), static_cast<COLORREF>(r.args[0]), 0};
      // Only colour and style were recorded, so a brush is made for this one call and deleted
      // after it.
      HBRUSH brush = CreateBrushIndirect(&b);
      FillRect(r.rect, brush);
      DeleteObject(brush);
      break;
    }
    case RecordOp::FillSolidRect:
      FillSolidRect(r.rect, static_cast<COLORREF>(r.args[0]));
      break;
    case RecordOp::BitBlt:
      if (r.bitmap) {
        // BitBlt needs a source device, which playback does not have, so the record is rebuilt
        // here by hand. The new record shares the bitmap with the old one instead of copying its
        // pixels.
        if (Record* again = Note(RecordOp::BitBlt)) {
          again->rect = r.rect;
          again->points = r.points;
          again->args = r.args;
          again->bitmap = r.bitmap;
        }
        BlitPixels(Normalized(ToDevice(r.rect)), *r.bitmap, POINT{0, 0}, static_cast<DWORD>(r.args[0]));
      }
      break;
    case RecordOp::TextOut:
      ExtTextOut(pts[0].x, pts[0].y, static_cast<UINT>(r.args[0]), &r.rect, r.text.c_str(),
                 static_cast<int>(r.text.size()));
      break;
    case RecordOp::DrawText: {
      // DrawText takes a rectangle it may change, while the record is const, so it gets a copy.
      RECT box = r.rect;
      DrawText(r.text.c_str(), static_cast<int>(r.text.size()), &box, static_cast<UINT>(r.args[0]));
      break;
    }
    case RecordOp::BeginPath:
      BeginPath();
      break;
    case RecordOp::EndPath:
      EndPath();
      break;
    case RecordOp::AbortPath:
      AbortPath();
      break;
    case RecordOp::CloseFigure:
      CloseFigure();
      break;
    case RecordOp::FillPath:
      FillPath();
      break;
    case RecordOp::StrokePath:
      StrokePath();
      break;
    case RecordOp::StrokeAndFillPath:
      StrokeAndFillPath();
      break;
    default:
      break;
  }
}

}  // namespace gdi
