// Peak records for the tests of the peak traces: records from positions and
// intensities, and the pen colour of recorded strokes.
#pragma once

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/afx/CMetaFileDC.h"
#include "platform/rawfile/PeakRecords.h"
#include "support/RecordedCalls.h"

// One record per (position, intensity), flags as given.
inline std::vector<_vx_data_peak> PeakRecords(std::initializer_list<std::pair<double, double>> points,
                                              BYTE flags = 0) {
  std::vector<_vx_data_peak> r;
  for (const auto& [x, y] : points) r.push_back(_vx_data_peak{y, x, 0.0f, 0, flags, {}});
  return r;
}

// A stroke of the recording: where it ran and in which pen colour.
struct PenStroke {
  int x1, y1, x2, y2;
  COLORREF colour;
  bool operator==(const PenStroke&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PenStroke& s) {
  return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") pen " << std::hex << s.colour
             << std::dec;
}

// Every stroke of the pen: LineTos and the segments of polyline figures.
inline std::vector<PenStroke> PenStrokes(const CMetaFileDC& dc) {
  std::vector<PenStroke> out;
  for (const gdi::Record& r : dc.Records()) {
    const COLORREF colour = r.state.pen.lopnColor;
    if (r.op == gdi::RecordOp::LineTo)
      out.push_back({r.state.position.x, r.state.position.y, r.points[0].x, r.points[0].y, colour});
    for (const auto& [p, n] : recorded::FiguresOf(r))
      for (size_t i = 1; i < n; ++i) out.push_back({p[i - 1].x, p[i - 1].y, p[i].x, p[i].y, colour});
  }
  return out;
}
