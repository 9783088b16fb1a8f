// CpeaksTrace: a line through the records, the detected peaks shaded under
// it, with saturation letters and apex labels at the line's maxima.
#include "engine/CpeaksTrace.h"

#include <algorithm>
#include <memory>

#include "engine/Camplify.h"
#include "engine/Ccollision.h"
#include "engine/ConnectedLine.h"
#include "engine/CtextLabel.h"
#include "engine/DeviceKind.h"
#include "engine/DeviceLengths.h"
#include "engine/PeakColumns.h"
#include "engine/TesPeakPenSet.h"
#include "platform/afx/CDC.h"

namespace {

// How far the clip reaches beyond the plot: a pixel on the screen, 0.02 inch
// on printers and metafiles, so that a line on the edge is drawn whole.
int ClipWidening(CDC* dc) {
  // At 600 logical units per inch 0.02 inch gives 12; at 40 it gives 0.8, which truncates to 0 and
  // is raised to 1.
  if (!IsPrintOrMetafile(dc)) return 1;
  const int perInch = LogicalLengthY(dc, dc->GetDeviceCaps(LOGPIXELSY));
  return std::max(1, TruncToPixel(0.02 * perInch));
}

// The last column seen by the walk, for apex finding.
struct Column {
  const _vx_data_peak* top = nullptr;  // its most intense record
  int x = 0;
  int lastY = 0;  // where its drawing ended
  int yMax = 0;
};

}  // namespace

// Merges the records that share a pixel column, draws one point or stroke per column, and compares
// the most intense records of successive columns to find the maxima. A maximum is noticed one
// column late, when the next one is no higher, so prev holds all that its label needs.
void CpeaksTrace::WalkConnected(CDC* dc, const _vx_data_peak* start, int walked, const Plot& plot,
                                TesPeakPenSet* pens, bool labelling, std::vector<PeakLabel>& candidates,
                                size_t capacity, CtextLabel& flagLabels) {
  ConnectedLine line(dc, m_rect, m_pCollision);
  const bool apexes = (labelling || m_labelling.flags) && !IsLabelStreamData();
  bool risingWalk = false;
  Column prev;
  if (plot.amplifier) plot.amplifier->BeginPlot();
  const _vx_data_peak* stop = start + walked;
  for (const _vx_data_peak* r = start; r < stop;) {
    const PeakColumn col = MergePeakColumn(r, stop, m_dXTo, true, m_dXFrom, plot.xScale, plot.amplifier);
    // The next column starts behind the last merged record; this is the loop's only step forward.
    r = col.last + 1;
    if (pens) {
      line.Flush();  // the strokes so far keep their pen
      pens->SelectForPosition(col.last);
    }
    const int x = plot.left + col.px;
    const int yMax = PeakRowOf(col.maxValue, plot.low, plot.yScale, plot.bottom);
    if (col.Single()) {
      line.Point(x, yMax);
    } else {
      const int yFirst = PeakRowOf(col.firstValue, plot.low, plot.yScale, plot.bottom);
      const int yMin = PeakRowOf(col.minValue, plot.low, plot.yScale, plot.bottom);
      // The stroke's two extremes go in the order of the signal: from 10 to 80 the minimum comes
      // first and the line leaves at the top, from 80 to 10 it leaves at the bottom.
      const bool rising = col.first->intensity < col.last->intensity;
      line.Stroke(x, yFirst, yMax, rising ? yMin : yMax, rising ? yMax : yMin);
    }
    if (!apexes) continue;
    if (prev.top) {
      // Column tops of 5, 9, 9, 4 give one apex: 5 to 9 sets risingWalk, the second 9 reports the
      // first one and clears it, and 4 finds it cleared. A trace that starts by falling reports
      // nothing until it has risen.
      if (prev.top->intensity < col.top->intensity) {
        risingWalk = true;
      } else if (risingWalk) {
        if (prev.top->intensity >= m_dLabelThreshold && candidates.size() < capacity) {
          if (m_labelling.flags && (prev.top->flags & kPeakSaturated)) {
            CString s(L"S");
            flagLabels.Add(&s, 1, prev.x, prev.lastY - 1, prev.top->intensity, CtextLabel::xCentre,
                           CtextLabel::yBottom, CtextLabel::alignCentre, 0, 0, 0, 0.0, 0.0, 0, 0.0, 0.0, 0, nullptr,
                           nullptr, nullptr);
            // Lifts the apex label above the letter: a character height of 16 moves it up 12
            // pixels. prev is replaced at the end of this round, so the change goes no further.
            prev.yMax += TruncToPixel(plot.charSize.cy * -0.75);
          }
          if (labelling) {
            PeakLabel c;
            c.intensity = prev.top->intensity;
            c.position = prev.top->position;
            c.basePeak = prev.top->basePeak;
            c.scanNumber = prev.top->scanNumber;
            c.px = prev.x;
            c.py = prev.yMax - 1;
            // Counted from m_pPeaks and not from start, because MakeApexLabelList adds it to
            // m_pPeaks.
            c.recordIndex = static_cast<int>(prev.top - m_pPeaks);
            candidates.push_back(c);
          }
        }
        risingWalk = false;
      }
    }
    prev = Column{col.top, x, line.LastY(), yMax};
  }
}

void CpeaksTrace::DrawConnected(CDC* dc, COLORREF colour) {
  CPen pen(PS_SOLID, 0, colour);
  CtextLabel flagLabels(0, 0, 0, 0.4, nullptr);
  TesPeakPenSet regionPens(m_TesPeakColors);
  const bool regions = regionPens.Prepare(dc, m_pTesPeakInfo, 10.0, &pen) == 1;

  const _vx_data_peak* found = FindFirstPeakInRange(m_pPeaks, m_nPeaks, m_dXFrom, m_dXTo);
  // Written as a negated comparison, the test also returns when a window limit is NaN.
  if (!found || !(m_dXTo - m_dXFrom > 0.0)) return;
  // One record before the window and one after it, so that the line enters
  // from the left and leaves to the right.
  const _vx_data_peak* start = found > m_pPeaks ? found - 1 : found;
  const _vx_data_peak* end = m_pPeaks + m_nPeaks;
  const _vx_data_peak* after =
      std::upper_bound(start, end, m_dXTo, [](double x, const _vx_data_peak& r) { return x < r.position; });
  // For records at 1, 2, ... 10 and a window of 3.5..6.5, found is 4, start is 3 and after is 7;
  // the difference of 4 plus 1 walks the records 3 to 7.
  const int walked = static_cast<int>(after - start) + (after < end ? 1 : 0);

  const Plot plot = MakePlot();
  const bool labelling = !m_bLabellingOff && LabellingOn();
  const size_t capacity = labelling ? CandidateCapacity(plot, walked) : 0;
  std::vector<PeakLabel> candidates;
  candidates.reserve(capacity);

  std::unique_ptr<Ccollision> ownCollision;
  // Annotations need a collision object to be placed, so one is lent to the trace for this call.
  // It must be in place before the walk, which hands it to the line, and the pointer must be
  // cleared before the local owner goes.
  if ((m_pAnnotation || m_pDetectedAnnotation) && !m_pCollision) {
    ownCollision = std::make_unique<Ccollision>(plot.left, plot.right, plot.bottom);
    m_pCollision = ownCollision.get();
  } else if (m_pCollision) {
    m_pCollision->Create(plot.left, plot.right, plot.bottom);
  }

  DrawMarkers(dc, m_pMarker, 1, plot);
  // Selected before SaveDC, so that RestoreDC brings this pen back and the last SelectObject can
  // return the caller's.
  CPen* oldPen = dc->SelectObject(&pen);
  const int w = ClipWidening(dc);
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(plot.left - w, plot.top - w, plot.right + w, plot.bottom + w);
  // With the line hidden the walk does not run and finds no apexes; candidates from the label
  // stream are still added below.
  if (m_bShowTrace) {
    ShadeDetectedPeaks(dc, m_pMarker, plot);
    ShadeDetectedPeaks(dc, m_pDetectedMarker, plot);
    WalkConnected(dc, start, walked, plot, regions ? &regionPens : nullptr, labelling, candidates, capacity,
                  flagLabels);
  }
  if (labelling && IsLabelStreamData()) AddStreamCandidates(candidates, capacity, plot);
  regionPens.RestorePen();
  // The caller's clip comes back with the saved state.
  dc->RestoreDC(saved);
  dc->SelectObject(oldPen);

  DrawMarkers(dc, m_pMarker, 0, plot);
  DrawMarkers(dc, m_pDetectedMarker, 0, plot);
  DrawMarkers(dc, m_pNoiseRegionMarker, 0, plot);
  DrawMarkers(dc, m_pPurityMarker, 0, plot);
  // Annotations, flag letters and apex labels share the trace's collision and clash box, so this
  // order decides which of them are placed first.
  DrawAnnotations(dc, plot, true);
  if (m_labelling.flags) DrawFlags(dc, flagLabels);
  if (labelling) {
    CtextLabel apexLabels(0, 0, 0, 0.4, nullptr);
    SetUpApexLabels(apexLabels, plot);
    const bool twoPasses = FillApexLabels(dc, apexLabels, candidates, plot, true);
    DrawApexLabels(dc, apexLabels, twoPasses);
  }
  // ownCollision is destroyed on return; a pointer left behind would dangle in the next drawing
  // call.
  if (ownCollision) m_pCollision = nullptr;
}
