// CchroDisplay's annotations, markers and amplified ranges, all on the time
// axis.
#include "charts/CchroDisplay.h"

void CchroDisplay::AnnotateAtTime(const Annotation& annotation, double x1, double y1, double x2, double y2,
                                  int trace) {
  AddAnnotation(annotation, m_Annotations, x1, y1, x2, y2, trace);
}

// Labels and markers of `trace` between the two times go together; the detected markers are a
// separate list and stay.
void CchroDisplay::DeleteAnnotsInRange(double from, double to, int trace) {
  m_Annotations.DeleteLabelsInXrange(from, to, trace);
  m_Markers.Remove(from, to, trace);
}

// The answer is 1 for every call, whatever AddMarker did with the marker.
int CchroDisplay::MarkerTimeIntensity(const Marker& marker, double x1, double y1, double x2, double y2, int trace) {
  AddMarker(marker, m_Markers, x1, y1, x2, y2, trace);
  return 1;
}

// A null region gives 0 before the list is searched. The -1 stands where HitTestDetectedMarker
// passes its caller's trace number.
int CchroDisplay::HitTestMarker(CDC* dc, CPoint point, CcursorRegion* region, CMarker* found,
                                CmarkerList::Edge* edge) {
  if (region == nullptr) return 0;
  return m_Markers.HitTest(dc, point.x, point.y, &m_Amplifiers, region, found, edge, -1);
}

int CchroDisplay::HitTestDetectedMarker(CDC* dc, CPoint point, CcursorRegion* region, CMarker* found,
                                        CmarkerList::Edge* edge, int trace) {
  if (region == nullptr) return 0;
  return m_DetectedMarkers.HitTest(dc, point.x, point.y, &m_Amplifiers, region, found, edge, trace);
}

void CchroDisplay::ClearAmplifiers() { m_Amplifiers.ClearAll(); }

// Empties the two lists that DeleteAnnotsInRange trims; detected markers and amplified ranges are
// kept.
void CchroDisplay::ClearAnnotations() {
  m_Annotations.Clear();
  m_Markers.Clear();
}

// Add takes the factor ahead of the two times. All three are doubles, so a swapped order would
// still compile.
void CchroDisplay::AmplifyTimeRange(double start, double end, double factor) { m_Amplifiers.Add(factor, start, end); }

void CchroDisplay::ClearTimeAmplifiers(double start, double end) { m_Amplifiers.Clear(start, end); }
