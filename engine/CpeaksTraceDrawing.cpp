// CpeaksTrace: what the stick and the connected drawing share: the plot's
// scales, the labelling switch, the markers, annotations and label passes.
#include "engine/CpeaksTrace.h"

#include <algorithm>

#include "engine/CMarker.h"
#include "engine/Cclashbox.h"
#include "engine/CfontAttributes.h"
#include "engine/CmarkerList.h"
#include "engine/CtextLabel.h"
#include "engine/DetectedPeakFill.h"
#include "engine/PixelTrunc.h"

// Call it again for each drawing, since the rectangle, window and intensity range may have
// changed.
CpeaksTrace::Plot CpeaksTrace::MakePlot() {
  Plot p;
  p.left = m_rect.left;
  p.top = m_rect.top;
  p.right = m_rect.right;
  p.bottom = m_rect.bottom;
  GetScalingMode(nullptr, nullptr, &p.low, &p.high, nullptr, nullptr);
  p.xScale = m_dXTo > m_dXFrom ? (p.right - p.left) / (m_dXTo - m_dXFrom) : 0.0;
  // Negative for an ordinary plot, as rows count downwards: top 0, bottom 200 and intensities
  // 0..100 give -2.0, which puts 50 at 100 rows above the bottom. Equal limits give 0.0 instead of
  // a division by zero.
  p.yScale = p.high != p.low ? (p.top - p.bottom) / (p.high - p.low) : 0.0;
  p.amplifier = FilledAmplifier();
  if (m_pFont) p.charSize = m_pFont->GetSize();
  return p;
}

bool CpeaksTrace::LabellingOn() const {
  const ApexLabelling& o = m_labelling;
  bool on = o.labelX || o.HasExtraLine() || o.scanNumber || o.basePeak || o.baseline || o.charge || o.noise ||
            o.resolution || o.width || m_elemComp.count != 0;
  // Detected annotations that hold labels overrule the options: their mode alone then switches the
  // apex labels on or off.
  if (m_pDetectedAnnotation && !m_pDetectedAnnotation->IsEmpty()) on = m_nDetectedAnnotationMode != 0;
  return on;
}

size_t CpeaksTrace::CandidateCapacity(const Plot& plot, int walked) const {
  if (IsLabelStreamData()) return static_cast<size_t>(m_nLabelStream);
  // A pixel column yields at most one apex, so the plot width bounds the count: 5000 records on
  // 800 pixels give 800, while 3 records give the minimum of 10.
  return static_cast<size_t>(std::max(10, std::min(walked, plot.right - plot.left)));
}

void CpeaksTrace::SetUpApexLabels(CtextLabel& labels, const Plot& plot) const {
  labels.SetRect(m_LabelRect);
  labels.SetCollision(m_pCollision);
  labels.SetClashbox(m_pClashbox);
  labels.SetProtection(1, 1);
  // A character width of 7 and the default factor of 2.0 allow a shift of 14 pixels.
  labels.SetMaxShift(TruncToPixel(plot.charSize.cx * m_dOffsetFactor));
  labels.SetRotate(m_bRotateLabels, m_pFont);
}

void CpeaksTrace::DrawMarkers(CDC* dc, CmarkerList* markers, int layer, const Plot& plot) const {
  if (!markers) return;
  markers->Draw(dc, layer, plot.low, plot.high, plot.yScale, plot.bottom, m_dXFrom, m_dXTo, plot.xScale, plot.left,
                m_pAmplifier, m_nTraceNumber);
}

void CpeaksTrace::AddStreamCandidates(std::vector<PeakLabel>& candidates, size_t capacity, const Plot& plot) const {
  for (int i = 0; i < m_nLabelStream && candidates.size() < capacity; ++i) {
    const LabelPeak& s = m_pLabelStream[i];
    // Peaks exactly on a window limit or on the threshold are kept.
    if (s.mass < m_dXFrom || s.mass > m_dXTo || s.intensity < m_dLabelThreshold) continue;
    PeakLabel c;
    c.intensity = s.intensity;
    c.position = s.mass;
    c.basePeak = s.baseline;
    c.scanNumber = 0;
    // In a window from 100.0 with 2.0 pixels per unit, a mass of 150.7 lies 101.4 pixels in and is
    // truncated to 101.
    c.px = plot.left + TruncToPixel((s.mass - m_dXFrom) * plot.xScale);
    // A starting value: MakeApexLabelList replaces it with the row above whatever is drawn there
    // when the trace has a collision object.
    c.py = plot.bottom;
    c.recordIndex = i;
    candidates.push_back(c);
  }
}

void CpeaksTrace::DrawAnnotations(CDC* dc, const Plot& plot, bool forceOnGraph) {
  // The labels' positions are converted with the scales of this plot, so this has to run before
  // each Draw.
  auto place = [&](CtextLabel& labels) {
    labels.Convert(plot.yScale, plot.low, plot.bottom, plot.xScale, m_dXFrom, plot.left, m_pAmplifier);
    labels.SetRect(m_LabelRect);
    labels.SetClashbox(m_pClashbox);
    labels.SetCollision(m_pCollision);
  };
  if (m_pAnnotation) {
    place(*m_pAnnotation);
    m_pAnnotation->SetRotate(0, m_pFont);
    m_pAnnotation->SetTrace(m_nTraceNumber);
    if (forceOnGraph) m_pAnnotation->ForceLabelOnGraph();
    m_pAnnotation->Draw(dc);
  }
  // Unlike the plain annotations, these follow the trace's own label settings: they may shift
  // sideways, be rotated and be boxed.
  if (m_pDetectedAnnotation) {
    place(*m_pDetectedAnnotation);
    m_pDetectedAnnotation->SetProtection(1, 1);
    m_pDetectedAnnotation->SetMaxShift(TruncToPixel(plot.charSize.cx * m_dOffsetFactor));
    m_pDetectedAnnotation->SetRotate(m_bRotateLabels, m_pFont);
    m_pDetectedAnnotation->SetBoxed(m_bBoxedLabels);
    m_pDetectedAnnotation->SetTrace(m_nTraceNumber);
    m_pDetectedAnnotation->Draw(dc);
  }
}

bool CpeaksTrace::FillApexLabels(CDC* dc, CtextLabel& labels, std::vector<PeakLabel>& candidates, const Plot& plot,
                                 bool connected) {
  // Keys left from an earlier drawing would otherwise be taken for labels of this one when the
  // cursor regions are made.
  if (m_pClashbox) m_pClashbox->ClearClientData();
  CString format;
  // The doubled percent sign survives formatting: 2 decimals give "%.2f", which is then used for
  // the label values.
  format.Format(L"%%.%df", m_labelling.decimals);
  const bool stream = IsLabelStreamData() != 0;
  PeakLabel* begin = candidates.data();
  PeakLabel* end = begin + candidates.size();
  // Plain labels go in first and the test draw shows which of them find room. Compositions are
  // then worked out for those alone. Both passes thin the same candidates with the same limit, so
  // that their keys match.
  if (m_elemComp.count) {
    labels.SetFormulaExtraHeight(0.25);
    MakeApexLabelList(dc, labels, begin, end, format, plot.charSize, stream, true, false, true);
    labels.TestDraw(dc);
    MakeApexLabelList(dc, labels, begin, end, format, plot.charSize, stream, false, true, true);
    return true;
  }
  if (connected && stream) labels.SetFormulaExtraHeight(0.0);
  // Without compositions one pass is enough, and only label-stream candidates are thinned; apexes
  // from the records are already limited by the columns they came from.
  MakeApexLabelList(dc, labels, begin, end, format, plot.charSize, stream, false, false, stream);
  return false;
}

void CpeaksTrace::DrawApexLabels(CDC* dc, CtextLabel& labels, bool twoPasses) {
  if (twoPasses)
    labels.DrawFlagged(dc);
  else
    labels.Draw(dc);
  // Has to follow the drawing, because the regions are made from the boxes in the clash box.
  CreateCursorRegionsForPeakLabels(IsLabelStreamData() != 0);
}

void CpeaksTrace::ShadeDetectedPeaks(CDC* dc, CmarkerList* markers, const Plot& plot) {
  const CMarker* first = markers ? markers->GetFirst() : nullptr;
  // The first marker speaks for the whole list: its style and symbol decide whether there is any
  // shading, and those of the later markers are not looked at.
  if (!first || first->style != CmarkerList::Line || first->symbol == Csymbol::none) return;
  for (const CMarker* m = first; m; m = m->next) {
    if (m->traceNumber != m_nTraceNumber) continue;
    // The shading runs between the records nearest to the marker's ends, while the heights y1 and
    // y2 come from the marker itself. Without records FindPeak has nothing to return and the
    // marker is passed over.
    const _vx_data_peak* p1 = FindPeak(m->x1);
    const _vx_data_peak* p2 = FindPeak(m->x2);
    if (p1 && p2)
      FillDetectedPeak(dc, p1, p2, m->y1, m->y2, m_dXFrom, m_dXTo, m_pAmplifier, plot.low, plot.high, CRect(m_rect),
                       m->fillDirection);
  }
}

// Forwards to the free function of the same name. The leading :: is essential: without it the call
// would find this member and recurse without end.
void CpeaksTrace::FillDetectedPeak(CDC* dc, const _vx_data_peak* start, const _vx_data_peak* end, double y1,
                                   double y2, double xFrom, double xTo, Camplify* amplifier, double low, double high,
                                   CRect rect, eFillDirection direction) {
  ::FillDetectedPeak(dc, start, end, y1, y2, xFrom, xTo, amplifier, low, high, rect, direction);
}
