#include "support/RecordedCalls.h"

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
  for (const gdi::Record* r : Of(dc, gdi::RecordOp::LineTo))
    out.push_back({r->state.position.x, r->state.position.y, r->points[0].x, r->points[0].y});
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
