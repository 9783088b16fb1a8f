// CpeaksTrace: every record as a vertical stick from the bottom of the plot,
// in a pen chosen by its flags, with flag letters and apex labels.
#include "engine/CpeaksTrace.h"

#include <algorithm>

#include "engine/Camplify.h"
#include "engine/Ccollision.h"
#include "engine/CtextLabel.h"
#include "engine/PeakColumns.h"
#include "engine/PenPath.h"
#include "engine/TesPeakPenSet.h"
#include "platform/afx/CDC.h"

namespace {

// The four stick pens.
enum StickPen { kRegular = 0, kSaturated = 1, kRl = 2, kE = 3 };

// The pen of a stick: saturated before reference or lock mass before
// exception; regular without a flag.
StickPen StickPenOf(BYTE flags) {
  // The tests run in order of rank and the first hit wins, so a saturated lock mass gets
  // kSaturated and not kRl.
  if (flags & kPeakSaturated) return kSaturated;
  if (flags & (kPeakReference | kPeakLockMass)) return kRl;
  if (flags & kPeakException) return kE;
  return kRegular;
}

// The letters of the set flags, in the order S, R, L, E.
CString StickLetters(BYTE flags) {
  // Unlike the pen, the letters keep every flag: a saturated lock mass is drawn in the saturated
  // pen but reads "SL".
  CString letters;
  if (flags & kPeakSaturated) letters += L'S';
  if (flags & kPeakReference) letters += L'R';
  if (flags & kPeakLockMass) letters += L'L';
  if (flags & kPeakException) letters += L'E';
  return letters;
}

}  // namespace

void CpeaksTrace::DrawLines(CDC* dc, COLORREF regular, COLORREF saturated, COLORREF rl, COLORREF e) {
  // Indexed by StickPen, so the creation order must match the enum. Width 0 gives a one-pixel pen
  // at any mapping scale.
  CPen pens[4];
  pens[kRegular].CreatePen(PS_SOLID, 0, regular);
  pens[kSaturated].CreatePen(PS_SOLID, 0, saturated);
  pens[kRl].CreatePen(PS_SOLID, 0, rl);
  pens[kE].CreatePen(PS_SOLID, 0, e);
  TesPeakPenSet regionPens(m_TesPeakColors);
  const bool regions = regionPens.Prepare(dc, m_pTesPeakInfo, 10.0, &pens[kRegular]) == 1;

  const _vx_data_peak* first = FindFirstPeak();
  // The negated comparison also turns away a window whose limits are NaN.
  if (!first || first->position > m_dXTo || !(m_dXTo > m_dXFrom)) return;
  const Plot plot = MakePlot();
  if (plot.high - plot.low <= 0.0) return;

  // `selected` mirrors the pen in the dc; the two must change together, or a later stick skips a
  // pen change it needs.
  CPen* oldPen = dc->SelectObject(&pens[kRegular]);
  StickPen selected = kRegular;
  if (m_pCollision) m_pCollision->Create(plot.left, plot.right, plot.bottom);
  CtextLabel apexLabels(0, 0, 0, 0.4, nullptr);
  CtextLabel flagLabels(0, 0, 0, 0.4, nullptr);
  SetUpApexLabels(apexLabels, plot);
  const bool labelling = LabellingOn();
  const _vx_data_peak* end = m_pPeaks + m_nPeaks;
  // The binary search needs records sorted by position. It keeps a record lying exactly on m_dXTo.
  const _vx_data_peak* windowEnd =
      std::upper_bound(first, end, m_dXTo, [](double x, const _vx_data_peak& r) { return x < r.position; });
  const size_t capacity = labelling ? CandidateCapacity(plot, static_cast<int>(windowEnd - first)) : 0;
  std::vector<PeakLabel> candidates;
  candidates.reserve(capacity);

  // The marker calls with 1 come before the sticks and those with 0 after them, so the later ones
  // paint over the sticks.
  DrawMarkers(dc, m_pMarker, 1, plot);
  DrawMarkers(dc, m_pDetectedMarker, 1, plot);

  if (plot.amplifier) plot.amplifier->BeginPlot();
  const bool stream = IsLabelStreamData() != 0;
  PenPath sticks(dc);
  for (const _vx_data_peak* r = first; r < windowEnd;) {
    if (r->intensity == 0.0) {
      ++r;
      continue;
    }
    // Records falling on one pixel column become one stick, and the walk resumes after the last
    // record merged. The height comes from col.maxValue, the flags from col.top alone.
    const PeakColumn col = MergePeakColumn(r, windowEnd, m_dXTo, false, m_dXFrom, plot.xScale, plot.amplifier);
    r = col.last + 1;
    const double I = col.maxValue;
    const int x = plot.left + col.px;
    // Rows grow downwards, so std::max cuts a tall stick at the plot's top: with top 20, a
    // computed row of 5 becomes 20. A row below the bottom is skipped on the next line.
    int y = std::max(PeakRowOf(I, plot.low, plot.yScale, plot.bottom), plot.top);
    if (y > plot.bottom) continue;
    if (m_pCollision) m_pCollision->TraceHeight(x, y);

    // The sticks gathered so far are drawn before the pen changes.
    const StickPen pen = StickPenOf(col.top->flags);
    if (pen != selected) {
      sticks.Flush();
      dc->SelectObject(&pens[pen]);
      selected = pen;
    }
    CString letters = m_labelling.flags ? StickLetters(col.top->flags) : CString();
    if (regions) {
      // Sticks already gathered belong to the previous pen and must be drawn before a region's pen
      // goes into the dc.
      sticks.Flush();
      regionPens.SelectForPosition(col.last);
    }
    const bool regionPen = regionPens.CurrentIndex() != -1;
    sticks.MoveTo(x, plot.bottom);
    // Ending at y - 1 gives length even to a stick whose top is the bottom row.
    sticks.LineTo(x, y - 1);
    // This stick must reach the dc before RestorePen takes the region's pen away.
    if (regionPen) sticks.Flush();
    regionPens.RestorePen();
    if (!letters.IsEmpty()) {
      flagLabels.Add(&letters, 1, x, y - 1, I, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignCentre, 0,
                     0, 0, 0.0, 0.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
      // Moves y up past the flag letters, so that the apex label candidate below starts above
      // them.
      y += TruncToPixel(plot.charSize.cy * -0.75);
    }
    // The pen set gave the regular pen back after a region's pen.
    if (regionPen) selected = kRegular;
    // With stream data no candidate is taken here; AddStreamCandidates supplies them after the
    // loop. Otherwise candidates stop at the capacity, in order of position.
    if (labelling && I >= m_dLabelThreshold && candidates.size() < capacity && !stream) {
      PeakLabel c;
      c.intensity = I;
      c.position = col.top->position;
      c.basePeak = col.top->basePeak;
      c.scanNumber = col.top->scanNumber;
      c.px = x;
      c.py = y - 1;
      c.recordIndex = static_cast<int>(col.top - m_pPeaks);
      candidates.push_back(c);
    }
  }
  sticks.Flush();
  if (labelling && stream) AddStreamCandidates(candidates, capacity, plot);
  // The pens are local, so the old one must be back in the dc before they are destroyed, and only
  // after the last Flush.
  dc->SelectObject(oldPen);

  const bool twoPasses = labelling && FillApexLabels(dc, apexLabels, candidates, plot, false);
  DrawMarkers(dc, m_pMarker, 0, plot);
  DrawMarkers(dc, m_pDetectedMarker, 0, plot);
  DrawMarkers(dc, m_pNoiseRegionMarker, 0, plot);
  DrawAnnotations(dc, plot, false);
  if (m_labelling.flags) DrawFlags(dc, flagLabels);
  if (labelling) DrawApexLabels(dc, apexLabels, twoPasses);
}
