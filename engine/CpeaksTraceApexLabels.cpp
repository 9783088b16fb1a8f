// CpeaksTrace: the apex labels: which candidates get a label and with which
// lines, the flag letters, and the cursor regions of the placed labels.
#include "engine/CpeaksTrace.h"

#include <algorithm>
#include <functional>

#include "engine/ApexLabelThinning.h"
#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "engine/CcursorInput.h"
#include "engine/CfontAttributes.h"
#include "engine/CtextLabel.h"
#include "platform/afx/CDC.h"

namespace {

// Candidates kept per thinning bin, without and with composition labels.
constexpr int kPerBin = 20;
constexpr int kPerBinWithCompositions = 10;
// Neighbours on each side that may overshadow a label-stream candidate.
constexpr int kOvershadowReach = 4;

// The estimated label width grows by one character per power of ten of value.
void Widen(double value, double& limit, int& width, int cx) {
  // With a limit of 10.0 a value of 1234.5 takes the limit through 100 and 1000 to 10000 and adds
  // three characters. Both references keep their new state, so a later, smaller value leaves the
  // width as it is.
  while (value >= limit) {
    width += cx;
    limit *= 10.0;
  }
}

// A label-stream candidate is dropped when a more intense neighbour within q
// pixels stands on each side of it.
bool Overshadowed(const std::vector<PeakLabel>& c, size_t i, int q) {
  // The first and the last candidate lack a neighbour on one side and are therefore kept.
  if (i == 0 || i + 1 >= c.size()) return false;
  const int x = c[i].px;
  bool before = false, after = false;
  // The index is unsigned, so i - kOvershadowReach would wrap around for i below 4; the walk then
  // starts at 0.
  for (size_t j = i >= kOvershadowReach ? i - kOvershadowReach : 0; j < i; ++j)
    before = before || (c[j].px + q > x && c[j].intensity > c[i].intensity);
  for (size_t j = i + 1; j < c.size() && j <= i + kOvershadowReach; ++j)
    after = after || (c[j].px - q < x && c[j].intensity > c[i].intensity);
  return before && after;
}

// Whether pointer p lies inside the array [base, base + count).
template <class T>
bool Inside(const void* p, const T* base, int count) {
  if (!base || count <= 0) return false;
  // The built-in < gives no dependable answer for pointers into different arrays. The std function
  // objects order all pointers, so a key from elsewhere can be tested too.
  const std::less_equal<const void*> le;
  const std::less<const void*> lt;
  return le(base, p) && lt(p, base + count);
}

}  // namespace

int CpeaksTrace::TextWidth(CDC* dc, const CString& text) const {
  return m_pFont ? m_pFont->GetTextExtent(dc, text).cx : dc->GetTextExtent(text).cx;
}

// The format L"%.2f" measures "2.00", a number with one digit before the point. That matches the
// limit of 10.0, from which Widen adds the further digits.
int CpeaksTrace::InitialLabelWidth(CDC* dc, const wchar_t* format, double* limit) const {
  *limit = 10.0;
  CString text;
  text.Format(format, 2.0);
  return TextWidth(dc, text);
}

// Takes the candidates in order, estimates the label width, looks for room and adds the label
// lines. With compositions it runs twice over the same candidates: first with skipCompositions for
// plain labels, then with secondPass to replace those that the test draw in between has flagged.
void CpeaksTrace::MakeApexLabelList(CDC* dc, CtextLabel& labels, PeakLabel* begin, PeakLabel* end,
                                    const wchar_t* decimalsFormat, const CSize& charSize, bool labelStream,
                                    bool skipCompositions, bool secondPass, bool thinOut) {
  const int cx = charSize.cx;
  double xLimit = 10.0, extraStartLimit = 10.0, scanLimit = 10.0;
  int xWidth = m_labelling.labelX ? InitialLabelWidth(dc, decimalsFormat, &xLimit) : 0;
  const int extraStart =
      m_labelling.HasExtraLine() ? InitialLabelWidth(dc, decimalsFormat, &extraStartLimit) + 2 * cx : 0;
  int scanWidth = m_labelling.scanNumber ? TextWidth(dc, L"2") : 0;

  const int perBin = m_elemComp.count ? kPerBinWithCompositions : kPerBin;
  const std::vector<PeakLabel> candidates =
      thinOut ? ThinApexCandidates(begin, end, perBin) : std::vector<PeakLabel>(begin, end);
  const bool compositions = m_elemComp.count != 0 && !skipCompositions;

  for (size_t i = 0; i < candidates.size(); ++i) {
    const PeakLabel& c = candidates[i];
    // recordIndex counts in the label stream or in m_pPeaks, depending on where the candidates
    // came from. The record's address becomes the label's key: the second pass finds the label by
    // it, and KeyedPoint later gets the position and intensity back from it.
    const LabelPeak* stream = labelStream ? m_pLabelStream + c.recordIndex : nullptr;
    const void* key = labelStream ? static_cast<const void*>(stream) : static_cast<const void*>(m_pPeaks + c.recordIndex);

    Widen(c.position, xLimit, xWidth, cx);
    // This width starts afresh for each candidate, because reference - position can get shorter
    // along the trace. xWidth and scanWidth carry over and never shrink.
    int extraWidth = extraStart;
    if (m_labelling.HasExtraLine()) {
      double extraLimit = 10.0;
      Widen(m_labelling.ExtraValue(c.position), extraLimit, extraWidth, cx);
    }
    Widen(c.scanNumber, scanLimit, scanWidth, cx);
    const int half = std::max({xWidth, extraWidth, scanWidth}) / 2;

    const int x = c.px;
    int y = c.py;
    if (labelStream) {
      // A quarter of the estimated width on each side: the label may overlap its neighbours' outer
      // parts before it counts as overshadowed.
      const int q = half / 2;
      if (m_pCollision) y = m_pCollision->Above(x - q, x + q);
      if (Overshadowed(candidates, i, q)) continue;
    }
    if (m_pCollision) {
      // With an offset factor of 0.0 the label cannot move sideways, so its whole width must be
      // free. Otherwise it is given up only when both halves are blocked, since one free half
      // leaves the drawing a side to shift it to.
      const bool blocked = m_dOffsetFactor == 0.0
                               ? m_pCollision->Test(x - half, x + half, y) == 1
                               : m_pCollision->Test(x - half, x, y) == 1 && m_pCollision->Test(x, x + half, y) == 1;
      if (blocked) continue;
    }

    ApexLabelText text;
    AddApexLabelLines(text, m_labelling, c, stream, decimalsFormat);
    if (compositions) {
      // Remove runs only for a flagged key, and it comes before the new label is added under the
      // same key. When no composition lines result, the continue below leaves the peak without a
      // replacement.
      if (secondPass && !(labels.Flagged(key) && labels.Remove(key))) continue;
      if (!AddCompositionLines(text, m_elemComp, m_pIsotopeList, m_labelling.massDecimals,
                               m_labelling.massLabelOffset, c.position, c.recordIndex))
        continue;
    }
    labels.Add(text.lines.data(), text.count, x, y, c.intensity, CtextLabel::xCentre, CtextLabel::yBottom,
               CtextLabel::alignCentre, IsLabelStreamData(), m_bBoxedLabels, 0, 0.0, 0.0, 0, 0.0, 0.0, 0,
               text.formula.data(), text.flag.data(), key);
  }
}

void CpeaksTrace::DrawFlags(CDC* dc, CtextLabel& flagLabels) {
  if (!m_pFont) return;
  CfontAttributes small(*m_pFont);
  // The product is truncated: a height of 25 becomes 17.
  small.m_nHeight = static_cast<int>(small.m_nHeight * 0.7);
  CFont font;
  CFont* old = small.Create(font, dc);
  flagLabels.SetRotate(0, &small);
  flagLabels.SetRect(m_LabelRect);
  flagLabels.SetCollision(m_pCollision);
  flagLabels.SetClashbox(m_pClashbox);
  flagLabels.SetProtection(1, 1);
  flagLabels.SetMaxShift(0);
  flagLabels.SetMargin(0.1);
  flagLabels.Draw(dc);
  // The old font must go back into the DC before the local CFont is destroyed at the end of the
  // function.
  if (old) dc->SelectObject(old);
}

bool CpeaksTrace::KeyedPoint(const void* key, bool labelStream, double* x, double* y) const {
  if (labelStream) {
    if (!Inside(key, m_pLabelStream, m_nLabelStream)) return false;
    const LabelPeak* p = static_cast<const LabelPeak*>(key);
    *x = p->mass;
    *y = p->intensity;
    return true;
  }
  if (!Inside(key, m_pPeaks, m_nPeaks)) return false;
  const _vx_data_peak* p = static_cast<const _vx_data_peak*>(key);
  *x = p->position;
  *y = p->intensity;
  return true;
}

void CpeaksTrace::CreateCursorRegionsForPeakLabels(bool labelStream) {
  if (!m_pLabelRegions || !m_pClashbox) return;
  // Runs after the labels are drawn, when their boxes exist. Boxes without a key, or with one that
  // is not a record of the source in use, get no region.
  for (Cclashbox::Box* box = m_pClashbox->FirstBox(); box; box = box->next) {
    double x = 0.0, y = 0.0;
    if (!box->data || !KeyedPoint(box->data, labelStream, &x, &y)) continue;
    const RECT r{box->left, box->top, box->right, box->bottom};
    m_pLabelRegions->Add(
        new CcursorRegion(CURSOR_MASS, CURSOR_INTENSITY, r, r, x, x, y, y, 0.0, TRACE_ORDINARY, 1.0, nullptr, -1));
  }
}
