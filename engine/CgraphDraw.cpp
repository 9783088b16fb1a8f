// Cgraph::Draw: the layout, the measuring pass that sizes the y-axis labels,
// the second layout, and the drawing pass with axes, traces, cursor regions,
// the title column and the amplified ranges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Camplify.h"
#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "engine/CcursorInput.h"
#include "engine/CfontAttributes.h"
#include "engine/Cgraph.h"
#include "engine/CgraphLayout.h"
#include "engine/PixelTrunc.h"
#include "engine/CsuperTrace.h"
#include "platform/afx/CDC.h"

namespace {

constexpr double kNameGap = 1.3;        // character widths between labels and a y name
constexpr double kXNameDistance = 4.0;  // character heights below the x axis

// Each end within 1e-7 of a whole number takes it (not 0), so that 99.99999999 % reads 100 %.
double SnapPercent(double n) {
  const double rounded = std::trunc(n + 0.5);
  return rounded != 0.0 && std::fabs(n - rounded) < 1e-7 ? rounded : n;
}

}  // namespace

// The layout object is built once and altered by each step, so order matters: margins are set
// before the fits, and whatever a fit gives up (a gap, an axis, the right column) stays given up
// for the second fit and the drawing. A failed fit ends the call before ClearGraph runs.
void Cgraph::Draw(CDC* dc) {
  Ccollision collision(0, 0, 0);
  Cclashbox clashbox;
  if (!HasTraces()) {
    ClearCursorInput();
    return;
  }
  if (m_pFont == nullptr) return;  // nothing can be measured
  const CSize size = m_pFont->GetSize();

  CgraphLayout layout;
  layout.rect = m_rect;
  layout.cx = size.cx;
  layout.cy = size.cy;
  layout.count = m_nTraces;
  layout.overlayFlag = m_bOverlay != 0;
  layout.overlaid = m_bOverlay != 0 && m_nTraces >= 2;
  layout.joined = m_bTracesMustJoin != 0;
  layout.superTrace = m_pSuperTrace != nullptr;
  layout.elevation = m_dElevation;
  layout.skew = m_dSkew;
  layout.rightAxisWidth = m_dRightAxisWidth;
  layout.rightColumnOn = m_RightOfTrace != RightNothing;

  m_YAxis.SetDataRange(0.0, 100.0, 0);
  m_XAxis.SetRect(m_rect);
  m_YAxis.SetRect(m_rect);

  // Spacings are kept in characters, so the gaps grow with the font: a left spacing of 2 with
  // characters 8 pixels wide gives 16 pixels.
  layout.leftGap = TruncToPixel(m_dLeftSpacing * size.cx);
  layout.rightGap = TruncToPixel(m_dRightSpacing * size.cx);
  layout.topGap = TruncToPixel(m_dTopSpacing * size.cy);
  layout.bottomGap = TruncToPixel(m_dBottomSpacing * size.cy);

  bool multiLine = false, wrap = true;
  layout.rightWidth = RightWidth(dc, multiLine, wrap, layout.rightColumnOn);
  // One character height is kept free above the traces when the amplifier is filled; the same
  // value decides at the end whether DrawAmplifier runs.
  const int band = m_pAmplifier != nullptr && m_pAmplifier->Filled() ? size.cy : 0;

  layout.yAxisOn = m_bDrawYAxis != 0;
  SetUpYAxis(layout);
  layout.xAxisOn = m_bDrawXAxis != 0;
  SetUpXAxis(layout);
  layout.top = m_rect.top + band;
  // The vertical fit goes first because FitHorizontal derives the sideways shift xOffset from the
  // verticalOffset found there.
  if (!layout.FitVertical() || !layout.FitHorizontal()) return;

  std::vector<ScalingInfo> info(static_cast<size_t>(m_nTraces));
  const Levels levels = NormalizingLevels(info.data());

  // Each pass gets its own copy because YAxisRange writes min and max back through pass.levels.
  // Values changed while measuring would otherwise reach the drawing pass and the title column.
  Levels measureLevels = levels;
  // The x range can stay zero here: within a trace pass it is read for cursor regions, and those
  // are not made while measuring.
  DrawTracesEx(dc, Pass{&layout, 0.0, 0.0, &collision, &clashbox, true, &measureLevels, info.data()});

  // The measuring pass has left the longest label length in m_nYLargestLabel, and SetUpYAxis turns
  // it into the left margin. A length of 5 gives 5.1 characters; at 10 pixels each that is about
  // 51, plus 10 spare and 10 more for a y name, so 71. Both fits run again because leftLimit has
  // moved.
  m_dYAxisWidth = m_nYLargestLabel + 0.1;
  if (layout.yAxisOn) SetUpYAxis(layout);
  if (!layout.FitVertical() || !layout.FitHorizontal()) return;

  if (m_bRTClearGraphOnDraw) ClearGraph(dc);
  DrawXAxes(dc, layout);
  double xLow = 0.0, xHigh = 0.0;
  m_XAxis.GetDataRange(&xLow, &xHigh);
  DrawRightAxis(dc, layout);

  Levels drawLevels = levels;
  DrawTracesEx(dc, Pass{&layout, xLow, xHigh, &collision, &clashbox, false, &drawLevels, info.data()});

  // The range test relies on the order of the enumerators between RightLevelTitle and
  // RightScanTitle. rightColumnOn may have been cleared since the start, by RightWidth or by
  // FitHorizontal.
  if (layout.rightColumnOn && m_RightOfTrace >= RightLevelTitle && m_RightOfTrace <= RightScanTitle)
    DrawTitleColumn(dc, layout, multiLine, wrap, levels.max);
  if (band != 0) DrawAmplifier(dc, layout, xLow, xHigh);
}

// For RightLevelTitle and RightTitle a zero m_dTitleWidth asks AutoSetTitleWidth for a width, and
// m_dTitleWidth is then read again. If that fails, rightColumn is cleared through the reference,
// so no title column is drawn and OuterRect sets nothing aside for it.
int Cgraph::RightWidth(CDC* dc, bool& multiLine, bool& wrap, bool& rightColumn) {
  const int cx = m_pFont->GetSize().cx;
  switch (m_RightOfTrace) {
    case RightAxis:
    case RightScanTitle:
      return TruncToPixel(cx * m_dTitleWidth);
    case RightLevelTitle:
    case RightTitle:
      if (m_dTitleWidth != 0.0) return TruncToPixel(cx * m_dTitleWidth);
      if (AutoSetTitleWidth(multiLine, wrap, dc)) return TruncToPixel(cx * m_dTitleWidth);
      rightColumn = false;
      return 0;
    default:
      return 0;
  }
}

// Can be called again once m_dYAxisWidth is known, since leftLimit is recomputed from m_rect and
// not moved from its last value. The margin looks at the name of position 0 alone.
void Cgraph::SetUpYAxis(CgraphLayout& layout) {
  const int cx = layout.cx;
  int margin = 0;
  if (layout.yAxisOn) {
    margin = TruncToPixel(cx * m_dYAxisWidth) + cx;
    if (m_pYAxisName[0] != nullptr) margin += cx;
  }
  m_YAxis.SetName(m_pYAxisName[0], m_dYAxisWidth + kNameGap, 1);
  m_YAxis.SetLabelFormat(m_pYLabelFormat, m_bUseYLabelFormat);
  layout.leftLimit = m_rect.left + margin;
}

void Cgraph::SetUpXAxis(CgraphLayout& layout) {
  int margin = 0;
  if (layout.xAxisOn) {
    // With characters 10 high and a name the margin is 30, so a graph bottom of 300 puts the axis
    // at 270 and bottomLine, the row just above it, at 269.
    margin = 2 * layout.cy;
    if (m_pXAxisName != nullptr) margin += layout.cy;
  }
  m_XAxis.SetName(m_pXAxisName, kXNameDistance, 1);
  layout.bottom = m_rect.bottom - margin;
  layout.bottomLine = layout.bottom - 1;
}

void Cgraph::GetSegmentSpacing(int left, int right, int n, int* pitch, int* width) const {
  CgraphLayout::SegmentSpacing(left, right, n, m_pFont->GetSize().cx, pitch, width);
}

void Cgraph::ClearGraph(CDC* dc) {
  const COLORREF background = dc->GetBkColor();
  // Rectangle outlines with the pen as well as filling with the brush, so both take the background
  // colour; another pen would leave a frame.
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, background);
  CBrush brush;
  brush.CreateSolidBrush(background);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->Rectangle(&m_rect);
  // The old objects go back before pen and brush are destroyed at the end of the scope, because
  // GDI objects must not be deleted while selected into a device context.
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

void Cgraph::DrawXAxes(CDC* dc, const CgraphLayout& layout) {
  // xAxisOn is what the layout allows, m_bDrawXAxis what was asked for. When FitVertical gave up
  // the axis for lack of height, a bare line still marks the base.
  const auto axisAt = [&](int x1, int x2) {
    if (layout.xAxisOn) {
      m_XAxis.SetAxisPlace(x1, layout.bottom, x2, layout.bottom);
      m_XAxis.SetupOnlyFlag(0);
      m_XAxis.Draw(dc);
    } else if (m_bDrawXAxis) {
      dc->MoveTo(x1, layout.bottom);
      dc->LineTo(x2, layout.bottom);
    }
  };
  Ctrace* first = TraceAt(0);
  if (first == nullptr || first->DoSegmentedDisplay() == 0) {
    axisAt(layout.left, layout.right);
    return;
  }
  const int segments = first->GetNumSegments();
  int pitch = 0, width = 0;
  GetSegmentSpacing(layout.left, layout.right, segments, &pitch, &width);
  int x = layout.left;
  // One axis object serves all segments, taking a new range and place for each. It ends up with
  // the last segment's range, so AddRegion and DrawAmplifier ask the segments of segmented traces
  // for their own ranges.
  for (int j = 0; j < segments; ++j, x += pitch) {
    Ctrace* segment = (*first)[j];
    m_XAxis.SetDataRange(segment->GetMinXData(), segment->GetMaxXData(), 0);
    axisAt(x, x + width);
  }
}

void Cgraph::DrawRightAxis(CDC* dc, const CgraphLayout& layout) {
  if (m_RightOfTrace != RightAxis || m_pRightAxis == nullptr) return;
  const int titleX = m_rect.right - layout.rightWidth;
  // The axis climbs by the rise of the rearmost trace, plus one trace height if it is to reach
  // over the trace: from bottomLine 269 with an offset of 60 and a height of 100, top is 209 or
  // 109.
  int top = layout.bottomLine - layout.verticalOffset;
  if (m_bRightAxisOverTrace) top -= layout.traceHeight;
  m_pRightAxis->SetAxisPlace(titleX - layout.xOffset, layout.bottomLine, titleX, top);
  if (layout.xOffset != 0) m_pRightAxis->SetSkew(m_dSkew);
  if (!m_bRTDisplayActive) m_pRightAxis->Draw(dc);
}

void Cgraph::DrawAmplifier(CDC* dc, const CgraphLayout& layout, double xLow, double xHigh) {
  const auto drawOver = [&](RECT area, double low, double high) {
    m_pAmplifier->SetRect(area);
    m_pAmplifier->SetRange(low, high);
    m_pAmplifier->SetCollision(nullptr);
    m_pAmplifier->SetClashbox(nullptr);
    if (!m_bRTDisplayActive) m_pAmplifier->Draw(dc);
  };
  Ctrace* first = TraceAt(0);
  if (first == nullptr || first->DoSegmentedDisplay() == 0) {
    RECT area{layout.left, m_rect.top, layout.right, m_rect.bottom};
    if (layout.xOffset != 0) {
      // With slanted traces the area ends at the top of the front trace: bottomLine 269,
      // tracePitch 100 and topGap 5 give 174, the same row PlaceSegment computes for k = 0 when
      // traces are not joined.
      area.bottom = layout.bottomLine - layout.tracePitch + layout.topGap;
      m_pAmplifier->SetSkew(m_dSkew);
    } else {
      // Reset explicitly, so that a skew set by an earlier draw does not carry over.
      m_pAmplifier->SetSkew(0.0);
    }
    drawOver(area, xLow, xHigh);
    return;
  }
  const int segments = first->GetNumSegments();
  int pitch = 0, width = 0;
  GetSegmentSpacing(layout.left, layout.right, segments, &pitch, &width);
  m_pAmplifier->SetSkew(0.0);
  int x = layout.left;
  for (int j = 0; j < segments; ++j, x += pitch) {
    Ctrace* segment = (*first)[j];
    drawOver(RECT{x, layout.top, x + width, layout.bottom}, segment->GetMinXData(), segment->GetMaxXData());
  }
}

void Cgraph::PlotBackdrop(CDC* dc, int x0, int y0, int height, int, int xOffset, int verticalOffset, int left,
                          int right) {
  CBrush brush;
  // PALETTERGB makes GDI match the colour against the logical palette on palette devices instead
  // of dithering a plain RGB value.
  brush.CreateSolidBrush(
      PALETTERGB(GetRValue(m_BackdropColor), GetGValue(m_BackdropColor), GetBValue(m_BackdropColor)));
  CBrush* old = dc->SelectObject(&brush);
  // The side wall runs from the front edge to the back edge, and the rectangle after it is the
  // back wall. With x0 50, y0 260, height 100, xOffset 20 and verticalOffset 40 the corners are
  // (50,260), (50,160), (70,120) and (70,220).
  const POINT wall[4] = {{x0, y0},
                         {x0, y0 - height},
                         {x0 + xOffset, y0 - height - verticalOffset},
                         {x0 + xOffset, y0 - verticalOffset}};
  dc->Polygon(wall, 4);
  dc->Rectangle(left + xOffset, y0 - height - verticalOffset, right + xOffset, y0 - verticalOffset);
  dc->SelectObject(old);
}

// ---------------------------------------------------------------------------
// The traces

void Cgraph::DrawTraces(CDC* dc, const CgraphLayout& layout, double xLow, double xHigh, Ccollision* collision,
                        Cclashbox* clashbox, bool measure) {
  // At least one element, so NormalizingLevels gets a usable pointer with no traces, and a
  // negative count cannot turn into a huge size.
  std::vector<ScalingInfo> info(static_cast<size_t>(std::max(m_nTraces, 1)));
  Levels levels = NormalizingLevels(info.data());
  DrawTracesEx(dc, Pass{&layout, xLow, xHigh, collision, clashbox, measure, &levels, info.data()});
}

// Places every trace first and draws them after the loop, so the backdrop lies under the traces. k
// counts positions from the bottom up, while i is the index of the trace shown there; geometry
// follows k, and scaling info follows i.
void Cgraph::DrawTracesEx(CDC* dc, const Pass& pass) {
  const CgraphLayout& L = *pass.layout;
  m_nYLargestLabel = 0;
  int previousTop = 0;
  for (int k = 0; k < m_nTraces; ++k) {
    const int i = m_bStackUp ? k : m_nTraces - 1 - k;
    Ctrace* trace = TraceAt(i);
    if (trace == nullptr) continue;
    const int segments = trace->GetNumSegments();
    // previousTop must stay fixed while the segments of one position are placed, so that joined
    // segments share the same bottom. The new top is handed on after the inner loop.
    int positionTop = previousTop;
    for (int j = 0; j < segments; ++j) {
      Ctrace* segment = (*trace)[j];
      if (segment == nullptr) continue;
      const SegmentPlace place = PlaceSegment(pass, k, j, previousTop);
      positionTop = place.traceRect.top;
      // The y axis comes before PrepareSegment because YAxisRange may update the levels that
      // PrepareSegment hands to the traces as their fixed range. Overlaid traces share the axis of
      // the front one.
      if (j == 0 && L.yAxisOn && (!L.overlaid || k == 0)) PlaceYAxis(dc, pass, place);
      PrepareSegment(dc, pass, place, segment);
      if (!pass.measure && k > 0 && L.traceHeight > L.cy / 2 && m_bExtraXAxes && !L.overlaid) {
        dc->MoveTo(place.x1, place.y0 + 1);
        dc->LineTo(place.x2, place.y0 + 1);
      }
      if (!pass.measure && m_pCursorInput) AddTraceRegions(pass, place, segment);
    }
    previousTop = positionTop;
  }
  if (!pass.measure) {
    if (m_bBackdrop && L.overlaid && !m_bRTDisplayActive)
      PlotBackdrop(dc, L.leftLimit, L.bottomLine - L.bottomGap, L.traceHeight, L.topGap, L.xOffset,
                   L.verticalOffset, L.left, L.right);
    if (m_pSuperTrace)
      DrawSuperTrace(dc, pass);
    else
      DrawTraceObjects(dc, pass);
  }
  RestoreScaling(pass);
}

Cgraph::SegmentPlace Cgraph::PlaceSegment(const Pass& pass, int k, int j, int previousTop) const {
  const CgraphLayout& L = *pass.layout;
  SegmentPlace p{};
  p.k = k;
  p.i = m_bStackUp ? k : m_nTraces - 1 - k;
  p.j = j;
  Ctrace* trace = TraceAt(p.i);
  p.segments = trace->GetNumSegments();
  const bool segmented = trace->DoSegmentedDisplay() != 0;
  if (segmented) GetSegmentSpacing(L.left, L.right, p.segments, &p.segmentPitch, &p.segmentWidth);

  const int xShift = TruncToPixel(k * L.xStep);
  // Multiplying by k each time, rather than adding up rounded steps, keeps pixel errors from
  // growing along the stack.
  const int base = L.bottomLine - TruncToPixel(k * L.verticalStep);
  p.y0 = L.joined ? base - L.bottomGap : base;
  p.stripTop = p.y0 - L.tracePitch;
  p.x1 = L.left + xShift + (segmented ? j * p.segmentPitch : 0);
  p.x2 = segmented ? p.x1 + p.segmentWidth : L.right + xShift;
  p.traceRect.left = p.x1;
  p.traceRect.right = p.x2;
  if (!L.joined) {
    p.traceRect.bottom = p.y0 - L.bottomGap;
    p.traceRect.top = p.stripTop + L.topGap;
  } else {
    // Joined traces touch: each ends one pixel below the one before it,
    // whichever way they are stacked.
    p.traceRect.top = p.stripTop;
    // y grows downward, so previousTop - 1 is the row just above the trace below. With bottomLine
    // 269, bottomGap 10 and a step and pitch of 80, position 0 covers 179 to 259 and position 1
    // covers 99 to 178, with no row shared or left out.
    p.traceRect.bottom = k == 0 ? p.y0 : previousTop - 1;
  }
  return p;
}

void Cgraph::PlaceYAxis(CDC* dc, const Pass& pass, const SegmentPlace& place) {
  const int x = pass.layout->leftLimit;
  m_YAxis.SetAxisPlace(x, place.traceRect.bottom, x, place.traceRect.top);
  double low = 0.0, high = 0.0;
  int labelEnd = 0;
  YAxisRange(pass, place.k, place.i, &low, &high, &labelEnd);
  m_YAxis.SetDataRange(low, high, labelEnd);
  YAxisName(pass, place.k);
  // Measuring must go through even while the real-time display keeps the axis from being redrawn,
  // since Draw takes the next axis width from the label length gathered here. The flag is put back
  // to 0 for later drawing.
  if (m_bRTClearGraphOnDraw || !m_bRTDisplayActive || pass.measure) {
    m_YAxis.SetupOnlyFlag(pass.measure ? 1 : 0);
    m_YAxis.Draw(dc);
    m_YAxis.SetupOnlyFlag(0);
    m_nYLargestLabel = std::max(m_nYLargestLabel, m_YAxis.GetLargestLabelLength());
  }
}

// Though const, this changes the levels that pass points to. Names and percent flags belong to
// positions, with position 0 standing in for those past kNamedPositions.
void Cgraph::YAxisRange(const Pass& pass, int k, int i, double* low, double* high, int* labelEnd) const {
  Levels& lv = *pass.levels;
  const ScalingInfo& s = pass.info[i];
  const int position = k < kNamedPositions ? k : 0;
  *labelEnd = 0;
  if (m_bPercentYScale[position] && lv.abs != 0.0) {
    // A lone trace is measured against the common base: a range of 0 to 50 with lv.abs 200 reads 0
    // to 25 percent.
    if (m_nTraces == 1) {
      *low = s.low / lv.abs;
      *high = s.high / lv.abs;
    } else if (m_bTracesScaledSame) {
      // The largest magnitude becomes 100 percent: min 0 and max 400 with maxAbs 400 give 0 to
      // 100. The fallback of 1 avoids dividing by zero.
      const double a = lv.maxAbs != 0.0 ? lv.maxAbs : 1.0;
      *low = lv.min / a;
      *high = lv.max / a;
    } else if (s.normalMode == Ctrace::AutoRange) {
      const double a = s.absBase != 0.0 ? s.absBase : 1.0;
      *low = s.low / a;
      *high = s.high / a;
    } else {
      // Traces not scaled the same are each drawn against their own base:
      // the axis reads percent of that base, not of the largest trace's.
      const double a = s.absBase != 0.0 ? s.absBase : lv.abs;
      *low = s.low / a;
      *high = s.high / a;
      *labelEnd = 1;
    }
    *low = SnapPercent(*low * 100.0);
    *high = SnapPercent(*high * 100.0);
  } else {
    *low = m_bTracesScaledSame ? lv.low : s.low;
    *high = m_bTracesScaledSame ? lv.high : s.high;
    // An empty range is kept out of the levels, so it cannot become the traces' fixed range.
    if (*low != *high) {
      // The fixed range handed to traces scaled the same follows this axis.
      lv.min = *low;
      lv.max = *high;
    }
  }
  // An axis needs some extent, so equal ends become 0 to 100. This comes after the levels are
  // updated and leaves them alone.
  if (*low == *high) {
    *low = 0.0;
    *high = 100.0;
  }
}

void Cgraph::YAxisName(const Pass& pass, int k) {
  const wchar_t* name = m_pYAxisName[k < kNamedPositions ? k : 0];
  if (name == nullptr) {
    m_YAxis.SetName(nullptr, m_dYAxisWidth, 1);
  } else if (!m_bGlobalYAxisLabel) {
    m_YAxis.SetName(name, m_dYAxisWidth + kNameGap, m_nTraces);
  } else {
    // A global name is shown once, beside the middle position: k = 2 of 5 traces. Overlaid traces
    // have an axis at k = 0 alone, so the name goes there. The null passed elsewhere clears the
    // name left from another position.
    const bool named = k == m_nTraces / 2 || pass.layout->overlaid;
    m_YAxis.SetName(named ? name : nullptr, m_dYAxisWidth + kNameGap, 1);
  }
}

void Cgraph::PrepareSegment(CDC* dc, const Pass& pass, const SegmentPlace& place, Ctrace* segment) {
  const CgraphLayout& L = *pass.layout;
  // The extra pixel on the right and bottom is there because Win32 fills exclude those edges of a
  // RECT.
  const RECT labelRect{place.x1 - L.leftGap + 1, place.stripTop, place.x2 + L.rightGap + 1,
                       place.traceRect.bottom + 1};
  if (m_bEraseTraceArea && !pass.measure) dc->FillSolidRect(&labelRect, dc->GetBkColor());
  segment->SetLabelRect(labelRect);
  segment->SetRect(place.traceRect);
  segment->SetCollision(pass.collision);
  segment->SetClashbox(pass.clashbox);
  segment->SetAmplifier(m_pAmplifier);
  segment->SetTraceNumber(place.i);
  // Temporary: RestoreScaling puts single-segment traces back to their own mode at the end of the
  // pass.
  if (m_nTraces > 1 && m_bTracesScaledSame)
    segment->SetScalingMode(Ctrace::FixedRange, pass.levels->min, pass.levels->max);
}

RECT Cgraph::OuterRect(const Pass& pass, const SegmentPlace& place) const {
  const CgraphLayout& L = *pass.layout;
  RECT outer = m_rect;
  Ctrace* trace = TraceAt(place.i);
  if (trace->DoSegmentedDisplay()) {
    // Neighbouring segments share the gap between them, each stopping 2 pixels short of the
    // middle. A pitch of 100 and width of 80 give d = 8, leaving 4 pixels between regions; the
    // outermost ones reach the graph's edges.
    const int d = std::max(0, (place.segmentPitch - place.segmentWidth) / 2 - 2);
    outer.left = place.j == 0 ? m_rect.left : place.x1 - d;
    outer.right = place.j == place.segments - 1 ? m_rect.right : place.x2 + d;
    return outer;
  }
  if (L.rightColumnOn && L.overlaid && m_nTraces > 1 &&
      (m_RightOfTrace == RightLevelTitle || m_RightOfTrace == RightTitle))
    outer.right -= TruncToPixel(L.cx * m_dTitleWidth);
  return outer;
}

void Cgraph::AddTraceRegions(const Pass& pass, const SegmentPlace& place, Ctrace* segment) {
  const CgraphLayout& L = *pass.layout;
  Ctrace* trace = TraceAt(place.i);
  const bool segmented = trace->DoSegmentedDisplay() != 0;
  // Unsegmented traces get one region, made with their last segment.
  if (!segmented && place.j != place.segments - 1) return;
  if (m_pRightAxis != nullptr) {
    if (place.k == 0) AddRegion(pass, place, segment, true);
    return;
  }
  // Overlaid traces behind the front one get a region when the step exceeds the pitch, that is,
  // when their strips do not overlap: pitch 60 with step 80 qualifies, pitch 80 with step 20 does
  // not.
  if (L.overlaid && place.k > 0 && !(L.tracePitch < L.verticalStep)) return;
  AddRegion(pass, place, segment, false);
}

void Cgraph::AddRegion(const Pass& pass, const SegmentPlace& place, Ctrace* segment, bool rightAxisCase) {
  const CgraphLayout& L = *pass.layout;
  Ctrace* trace = TraceAt(place.i);
  const bool segmented = trace->DoSegmentedDisplay() != 0;
  const double xLow = segmented ? segment->GetMinXData() : pass.xLow;
  const double xHigh = segmented ? segment->GetMaxXData() : pass.xHigh;
  RECT outer = OuterRect(pass, place);
  if (rightAxisCase) {
    int innerTop = L.bottomLine - L.bottomGap - L.verticalOffset;
    if (m_bRightAxisOverTrace) innerTop -= L.traceHeight;
    const RECT inner{place.x1, innerTop, place.x2, L.bottomLine - L.bottomGap};
    double yLow = 0.0, yHigh = 0.0;
    m_pRightAxis->GetDataRange(&yLow, &yHigh);
    const CFilter* filter = segmented ? TraceAt(0)->GetFilter() : trace->GetFilter();
    m_pCursorInput->Add(new CcursorRegion(TraceAt(0)->GetXType(), m_RightCursorType, outer, inner, xLow, xHigh,
                                          yLow, yHigh, L.xOffset != 0 ? m_dSkew : 0.0, trace->GetTraceType(),
                                          1.0, filter, place.i));
    return;
  }
  // Inner boundaries are cut to the trace's own strip, while the lowest region keeps the graph's
  // bottom edge and the highest its top edge.
  if (place.k > 0) outer.bottom = place.traceRect.bottom;
  if (place.k < m_nTraces - 1) outer.top = place.stripTop;
  const ScalingInfo& s = pass.info[place.i];
  const double yLow = m_bTracesScaledSame ? pass.levels->low : s.low;
  const double yHigh = m_bTracesScaledSame ? pass.levels->high : s.high;
  // The factor passed on turns values into percent: abs 200 gives 0.5, so a value of 50 becomes
  // 25. Without a positive base it stays 1.
  const double abs = pass.levels->abs;
  m_pCursorInput->Add(new CcursorRegion(segment->GetXType(), segment->GetYType(), outer, place.traceRect, xLow,
                                        xHigh, yLow, yHigh, 0.0, trace->GetTraceType(),
                                        abs > 0.0 ? 100.0 / abs : 1.0, trace->GetFilter(), place.i));
}

void Cgraph::DrawTraceObjects(CDC* dc, const Pass&) {
  // All highlights are painted before the first trace, so no highlight covers a neighbour's curve.
  for (int i = 0; i < m_nTraces; ++i)
    if (TraceAt(i) && !m_bRTDisplayActive) TraceAt(i)->DrawHighlight(dc);
  for (int i = 0; i < m_nTraces; ++i)
    if (TraceAt(i)) TraceAt(i)->Draw(dc);
}

void Cgraph::DrawSuperTrace(CDC* dc, const Pass& pass) {
  const CgraphLayout& L = *pass.layout;
  m_pSuperTrace->SetAxes(&m_XAxis, m_pRightAxis);
  if (m_TraceGrouping == GroupAll) {
    m_pSuperTrace->SetTraces(m_ppTraces, m_nTraces);
    m_pSuperTrace->Draw(dc);
    return;
  }
  if (m_TraceGrouping != GroupRuns) return;
  // h is the pixel height one trace takes up, so m_nGroupSize is a height too: 120 over h = 40
  // makes runs of 3, and 7 traces are drawn as 3, 3 and 1. The minimum of 1 keeps the loop
  // advancing.
  const double h = L.joined ? L.verticalStep : L.verticalStep - L.bottomGap - L.topGap;
  if (!(h > 0.0)) return;
  const int run = std::max(1, TruncToPixel(m_nGroupSize / h));
  for (int first = 0; first < m_nTraces; first += run) {
    m_pSuperTrace->SetTraces(m_ppTraces + first, std::min(run, m_nTraces - first));
    m_pSuperTrace->Draw(dc);
  }
}

// Undoes the shared range set by PrepareSegment, using the modes saved before the pass. A fixed
// mode gets its low and high back, the other modes their percent limits.
void Cgraph::RestoreScaling(const Pass& pass) {
  for (int i = 0; i < m_nTraces; ++i) {
    Ctrace* trace = TraceAt(i);
    if (trace == nullptr || trace->GetNumSegments() != 1) continue;
    const ScalingInfo& s = pass.info[i];
    if (s.normalMode == Ctrace::FixedRange)
      trace->SetScalingMode(s.normalMode, s.low, s.high);
    else
      trace->SetScalingMode(s.normalMode, s.percentLow, s.percentHigh);
  }
}
