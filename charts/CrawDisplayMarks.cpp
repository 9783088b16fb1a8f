// Annotation and marker requests turned into graph labels and markers.
#include "charts/CrawDisplay.h"

#include "platform/analysis/PeakInfo.h"

namespace {

constexpr int kMaxAnnotationLines = 20;

// Splits the text into at most kMaxAnnotationLines lines, each ended by a CR
// (an LF right after it belongs to the separator); a final separator makes
// no empty last line. Returns the number of lines.
int SplitAnnotationLines(const CString& text, CString (&lines)[kMaxAnnotationLines]) {
  int count = 0;
  CString current;
  const int length = text.GetLength();
  for (int i = 0; i < length && count < kMaxAnnotationLines; ++i) {
    const wchar_t c = text[i];
    if (c != L'\r') {
      current += c;
      continue;
    }
    lines[count++] = current;
    current.Empty();
    if (i + 1 < length && text[i + 1] == L'\n') ++i;
  }
  if (count < kMaxAnnotationLines && !current.IsEmpty()) lines[count++] = current;
  return count;
}

}  // namespace

void CrawDisplay::AddAnnotation(const Annotation& annotation, CtextLabel& labels, double x1, double y1,
                                double x2, double y2, int trace) {
  CString lines[kMaxAnnotationLines];
  const int count = SplitAnnotationLines(annotation.text, lines);
  // 0 just above the graph; 1 above the marked point; 2 below it. Any other
  // mode is placed as 1.
  const CtextLabel::YAnchor yAnchor = annotation.heightMode == 2 ? CtextLabel::yTop : CtextLabel::yBottom;
  const int justAboveGraph = annotation.heightMode == 0 ? 1 : 0;
  labels.Add(lines, count, 0, 0, 0.0, annotation.xAnchor, yAnchor, annotation.align, justAboveGraph,
             annotation.boxed, annotation.rotated, x1, y1, annotation.pointer, x2, y2, trace, nullptr, nullptr,
             nullptr);
}

void CrawDisplay::AddMarker(const Marker& marker, CmarkerList& list, double x1, double y1, double x2,
                            double y2, int trace) {
  CmarkerList::Style style;
  int fill;
  switch (marker.kind) {
    case 0:  // horizontal, vertical and diagonal lines differ only by their points
    case 1:
    case 2: style = CmarkerList::Line, fill = 1; break;
    case 3: style = CmarkerList::Box, fill = 0; break;
    case 4: style = CmarkerList::Box, fill = 1; break;
    default: return;
  }
  list.Add(style, marker.behindGraph, y1, y2, x1, x2, trace, 1, fill, marker.lineColour, marker.fillColour,
           marker.endSymbol, 0, 0.0, 0.0, eFillAbove);
}
