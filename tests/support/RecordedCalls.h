// Helpers for tests that read what a recording device context was asked to
// draw: records of one kind, and pen strokes as segments.
#pragma once

#include <ostream>
#include <utility>
#include <vector>

#include "platform/afx/CMetaFileDC.h"

namespace recorded {

// The records of operation `op`, in call order.
std::vector<const gdi::Record*> Of(const CMetaFileDC& dc, gdi::RecordOp op);

// One line drawn with LineTo: from the current position to the end point.
struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Segment& s);

// Every LineTo of the recording as a segment, in call order.
std::vector<Segment> Segments(const CMetaFileDC& dc);

// The figures of a Polyline or PolyPolyline record as (first point, point
// count); none for any other record.
std::vector<std::pair<const POINT*, size_t>> FiguresOf(const gdi::Record& r);
// Every stroke of the pen, in call order: the LineTos and the segments of
// each figure of a Polyline or PolyPolyline.
std::vector<Segment> Strokes(const CMetaFileDC& dc);
// The first point of each figure of those calls.
std::vector<POINT> FigureStarts(const CMetaFileDC& dc);

// The texts of every TextOut with their positions.
struct Text {
  int x, y;
  std::wstring text;
  bool operator==(const Text&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Text& t);
std::vector<Text> Texts(const CMetaFileDC& dc);

}  // namespace recorded
