/*
 * Turns the records of a metafile device context into segments, figures and texts that tests can
 * compare with == and print. Segments and Texts take the records of one operation through Of,
 * while Strokes and FigureStarts walk the full recording and split each record with FiguresOf. The
 * pointers from Of and FiguresOf aim into the records themselves, so they hold only while the
 * recording is alive and unchanged.
 */
#include "support/RecordedCalls.h"

#include <utility>

#include "platform/afx/CString.h"

namespace recorded {

std::vector<const gdi::Record*> Of(const CMetaFileDC& dc, gdi::RecordOp op) {
  std::vector<const gdi::Record*> out;
  for (const gdi::Record& r : dc.Records())
    if (r.op == op) out.push_back(&r);
  return out;
}

std::ostream& operator<<(std::ostream& out, const Segment& s) {
  return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

std::vector<Segment> Segments(const CMetaFileDC& dc) {
  std::vector<Segment> out;
  // The record has only the end point in points[0]; the start is the pen position kept in its
  // state.
  for (const gdi::Record* r : Of(dc, gdi::RecordOp::LineTo))
    out.push_back({r->state.position.x, r->state.position.y, r->points[0].x, r->points[0].y});
  return out;
}

std::vector<std::pair<const POINT*, size_t>> FiguresOf(const gdi::Record& r) {
  std::vector<std::pair<const POINT*, size_t>> out;
  if (r.op == gdi::RecordOp::Polyline) out.emplace_back(r.points.data(), r.points.size());
  if (r.op != gdi::RecordOp::PolyPolyline) return out;
  size_t at = 0;
  // All figures lie end to end in points: counts {3, 2} give figures starting at 0 and 3.
  for (auto n : r.counts) {
    out.emplace_back(r.points.data() + at, static_cast<size_t>(n));
    at += static_cast<size_t>(n);
  }
  return out;
}

std::vector<Segment> Strokes(const CMetaFileDC& dc) {
  std::vector<Segment> out;
  for (const gdi::Record& r : dc.Records()) {
    if (r.op == gdi::RecordOp::LineTo)
      out.push_back({r.state.position.x, r.state.position.y, r.points[0].x, r.points[0].y});
    // A LineTo has no figures, so no record is added twice. A figure of n points gives n - 1
    // segments, and none for a single point.
    for (const auto& [p, n] : FiguresOf(r))
      for (size_t i = 1; i < n; ++i) out.push_back({p[i - 1].x, p[i - 1].y, p[i].x, p[i].y});
  }
  return out;
}

std::vector<POINT> FigureStarts(const CMetaFileDC& dc) {
  std::vector<POINT> out;
  for (const gdi::Record& r : dc.Records())
    for (const auto& [p, n] : FiguresOf(r))
      if (n > 0) out.push_back(p[0]);
  return out;
}

std::ostream& operator<<(std::ostream& out, const Text& t) {
  return out << "\"" << WideToUtf8(t.text) << "\" at (" << t.x << "," << t.y << ")";
}

std::vector<Text> Texts(const CMetaFileDC& dc) {
  std::vector<Text> out;
  for (const gdi::Record* r : Of(dc, gdi::RecordOp::TextOut))
    out.push_back({r->points[0].x, r->points[0].y, r->text});
  return out;
}

}  // namespace recorded
