// The dialogs on which the host edits an annotation or a marker request
// before placing it: "Add Text" and "Add Graphics", each run on a copy.
#include "charts/CrawDisplay.h"
#include "dialogs/CAnnotDlg.h"
#include "dialogs/CMarkerDlg.h"

int CrawDisplay::OptionsAddAnnotation(Annotation& annotation) {
  CAnnotDlg dlg(nullptr);
  dlg.m_nXAnchor = annotation.xAnchor;
  dlg.m_nHeightMode = annotation.heightMode;
  dlg.m_nLineAlign = annotation.align;
  dlg.m_strText = annotation.text;
  dlg.m_bBoxed = annotation.boxed;
  dlg.m_bRotated = annotation.rotated;
  dlg.m_bPointer = annotation.pointer;
  if (dlg.DoModal() != IDOK) return 0;
  annotation.xAnchor = static_cast<CtextLabel::XAnchor>(dlg.m_nXAnchor);
  annotation.heightMode = dlg.m_nHeightMode;
  annotation.align = static_cast<CtextLabel::TextAlign>(dlg.m_nLineAlign);
  annotation.text = dlg.m_strText;
  annotation.boxed = dlg.m_bBoxed;
  annotation.rotated = dlg.m_bRotated;
  annotation.pointer = dlg.m_bPointer;
  return 1;
}

int CrawDisplay::OptionsAddMarker(Marker& marker) {
  CMarkerDlg dlg(nullptr);
  dlg.m_nKind = marker.kind;
  dlg.m_LineColor = marker.lineColour;
  dlg.m_FillColor = marker.fillColour;
  dlg.m_bBehindGraph = marker.behindGraph;
  if (dlg.DoModal() != IDOK) return 0;
  marker.kind = dlg.m_nKind;
  marker.lineColour = dlg.m_LineColor;
  marker.fillColour = dlg.m_FillColor;
  marker.behindGraph = dlg.m_bBehindGraph;
  return 1;
}
