// CspecReport's scaling before a drawing: the normalisation mode mapped onto
// the page, the split graph and every trace, the fixed scale as a locked
// base, and a fixed absolute range turned into percent of the base.
#include "charts/CspecReport.h"

namespace {

// What one normalisation mode sets.
struct BaseModes {
  Ctrace::BaseMode pageBase;
  bool scaledSameFromFlag;  // else 0
  int splitSame;
  Ctrace::BaseMode traceBase;
};

BaseModes ModesOf(int mode) {
  switch (mode) {
    case CspecReport::LargestInSubsection:
      return {Ctrace::DisplayedWindow, false, 0, Ctrace::DisplayedWindow};
    case CspecReport::LargestInScan:
      return {Ctrace::WholeTrace, true, 1, Ctrace::WholeTrace};
    default:  // the largest peak in the range
      return {Ctrace::DisplayedWindow, true, 1, Ctrace::DisplayedWindow};
  }
}

}  // namespace

void CspecReport::SetTraceBaseModes() {
  const BaseModes modes = ModesOf(m_Spec.normMode);
  CgraphReport::SetNormalization(static_cast<Ctrace::NormalMode>(m_Settings.normalMode), modes.pageBase,
                                 modes.scaledSameFromFlag ? m_Spec.allTheSame : 0, m_Settings.normalLow,
                                 m_Settings.normalHigh);
  m_Split.SetNormalizeSame(modes.splitSame);
  // Each segment of a spectrum is scaled as a trace of its own.
  for (const auto& trace : m_Traces) {
    if (!trace) continue;
    for (int j = 0; j < trace->GetNumSegments(); ++j) (*trace)[j]->SetBaseMode(modes.traceBase);
    if (trace->GetNumSegments() == 0) trace->SetBaseMode(modes.traceBase);
  }
}

void CspecReport::SetTracesFixScale() {
  if (!m_Spec.fixedScaleOn) return;
  for (const auto& trace : m_Traces)
    if (trace) trace->LockBase(m_Spec.fixedScale);
}

void CspecReport::ResetTracesFixScale() {
  if (!m_Spec.fixedScaleOn) return;
  for (const auto& trace : m_Traces)
    if (trace) trace->UnlockBase();
}

void CspecReport::ConvertGraphAbsScaling() {
  if (m_Settings.normalMode != Ctrace::FixedRange) return;
  const double base = m_Graph.GetBase();
  if (base == 0.0) return;
  CgraphReport::SetNormalization(Ctrace::PercentOfBase, m_Settings.normalLow * 100.0 / base,
                                 m_Settings.normalHigh * 100.0 / base);
}
