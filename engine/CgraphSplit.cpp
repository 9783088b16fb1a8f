#include "engine/CgraphSplit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Cgraph.h"
#include "engine/Ctrace.h"

namespace {

// A trace's scaling as GetScalingMode gives it.
struct SavedScaling {
  Ctrace::NormalMode mode = Ctrace::PercentOfBase;
  Ctrace::BaseMode baseMode = Ctrace::DisplayedWindow;
  double low = 0.0, high = 0.0, percentLow = 0.0, percentHigh = 100.0;
};

SavedScaling Save(Ctrace& trace) {
  SavedScaling s;
  trace.GetScalingMode(&s.mode, &s.baseMode, &s.low, &s.high, &s.percentLow, &s.percentHigh);
  return s;
}

// Fixes the trace's range at what it is now; returns what it was.
SavedScaling Freeze(Ctrace& trace) {
  const SavedScaling s = Save(trace);
  trace.SetScalingMode(Ctrace::FixedRange, s.low, s.high);
  return s;
}

void Restore(Ctrace& trace, const SavedScaling& s) {
  if (s.mode == Ctrace::PercentOfBase)
    trace.SetScalingMode(s.mode, s.percentLow, s.percentHigh);
  else
    trace.SetScalingMode(s.mode, s.low, s.high);
}

}  // namespace

CgraphSplit::CgraphSplit(Cgraph* graph, int splits, int stackUp, int normalizeSame)
    : m_pGraph(graph), m_bNormalizeSame(normalizeSame), m_bStackUp(stackUp) {
  SetSplits(splits);
}

void CgraphSplit::Draw(CDC* dc) {
  if (m_pGraph == nullptr) return;
  // Each strip at least one pixel row high: the draw's work follows the
  // rectangle, whatever count was asked for.
  const int64_t rows = int64_t{m_rect.bottom} - m_rect.top;
  const int strips = static_cast<int>(std::clamp<int64_t>(rows, 1, m_nSplits));
  if (strips == 1) {
    m_pGraph->SetRect(m_rect);
    m_pGraph->Draw(dc);
    return;
  }
  Ctrace** traces = m_pGraph->GetTrace();
  if (traces == nullptr) return;
  const int n = m_pGraph->GetNumTraces();
  const auto each = [&](auto&& action) {
    for (int t = 0; t < n; ++t)
      if (traces[t]) action(*traces[t], static_cast<size_t>(t));
  };

  double x0 = 0.0, x1 = 0.0;
  m_pGraph->GetXRange(&x0, &x1);
  std::vector<SavedScaling> saved(static_cast<size_t>(n));
  std::vector<double> base(static_cast<size_t>(n), 0.0);
  if (m_bNormalizeSame) {
    each([&](Ctrace& trace, size_t t) {
      trace.LockBase();
      saved[t] = Freeze(trace);
    });
  } else {
    each([&](Ctrace& trace, size_t t) { base[t] = trace.GetBase(); });
  }

  const int64_t h = rows / strips;
  const double dx = (x1 - x0) / strips;
  const wchar_t* xName = m_pGraph->XAxisNamePointer();
  const wchar_t* yName = m_pGraph->YAxisNamePointer(0);
  for (int k = 0; k < strips; ++k) {
    // Every strip lies within the rectangle: strips x h <= rows.
    const int64_t bottom = m_rect.bottom - (m_bStackUp ? k : strips - 1 - k) * h;
    m_pGraph->SetRect(RECT{m_rect.left, static_cast<LONG>(bottom - h), m_rect.right, static_cast<LONG>(bottom)});
    m_pGraph->SetXRange(x0 + k * dx, x0 + (k + 1) * dx, 0.0, 0.0);
    if (!m_bNormalizeSame) {
      each([&](Ctrace& trace, size_t t) {
        saved[t] = Freeze(trace);  // scaled by this slice, based on the whole trace
        trace.LockBase(base[t]);
      });
    }
    // The y-axis title only beside the middle strip.
    m_pGraph->SetXAxisName(xName);
    m_pGraph->SetYAxisName(0, k == strips / 2 || yName == nullptr ? yName : L"");
    m_pGraph->Draw(dc);
    if (!m_bNormalizeSame) {
      each([&](Ctrace& trace, size_t t) {
        trace.UnlockBase();
        Restore(trace, saved[t]);
      });
    }
  }

  m_pGraph->SetXAxisName(xName);
  m_pGraph->SetYAxisName(0, yName);
  m_pGraph->SetXRange(x0, x1, 0.0, 0.0);
  if (m_bNormalizeSame) {
    each([&](Ctrace& trace, size_t t) {
      trace.UnlockBase();
      Restore(trace, saved[t]);
    });
  }
}
