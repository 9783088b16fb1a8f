/*
 * Draws signed values as sticks about a zero line and writes the mass above positive ones. The
 * setters only store; Draw measures, scales and lays everything out in character widths and line
 * heights of the font. One pass over the values draws each stick, records its height in a skyline
 * and collects label candidates. The candidates are tested after that pass, because a stick
 * further right can also block a label and the skyline must already hold it.
 */
#include "charts/CDeltaSpecGraph.h"

#include <cstdint>
#include <cwchar>
#include <vector>

#include "engine/Caxis.h"
#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "engine/CfontAttributes.h"
#include "engine/CtextLabel.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CString.h"

namespace {

constexpr UINT kMassAxisName = 4450;       // "m/z"
constexpr UINT kAbundanceAxisName = 4451;  // "Relative Abundance"

}  // namespace

void CDeltaSpecGraph::SetMassRange(int low, int high) {
  m_nLowMass = low;
  m_nHighMass = high;
}

void CDeltaSpecGraph::SetMaxIntensity(int maximum) {
  m_nMaxIntensity = maximum;
  // The flag, not the number, marks the maximum as fixed, so even a maximum of 0 stops Draw from
  // measuring the values.
  m_bMaxIntensitySet = true;
}

void CDeltaSpecGraph::SetData(int* values, int count) {
  m_pValues = values;
  m_nCount = count;
}

int CDeltaSpecGraph::LargestMagnitude() const {
  long long largest = 0;
  for (int i = 0; i < m_nCount; ++i) {
    // Widened before the sign is turned, because the magnitude of INT32_MIN, 2147483648, does not
    // fit an int; the return clamps it to 2147483647.
    const long long value = m_pValues[i];
    const long long magnitude = value < 0 ? -value : value;
    if (magnitude > largest) largest = magnitude;
  }
  return largest > INT32_MAX ? INT32_MAX : static_cast<int>(largest);
}

void CDeltaSpecGraph::Draw(CDC* dc) {
  if (m_nCount <= 0 || m_pValues == nullptr || m_pFont == nullptr) return;
  // The measured maximum is stored without setting the flag, so the next drawing measures again
  // and follows changed values.
  if (!m_bMaxIntensitySet) m_nMaxIntensity = LargestMagnitude();

  const int cw = m_pFont->GetSize().cx;
  const int lh = m_pFont->GetSize().cy;
  const int L = m_rect.left, T = m_rect.top, R = m_rect.right, B = m_rect.bottom;
  // For T = 0, B = 280 and lh = 10 the vertical axis runs from 20 to 220, the zero line lies at
  // 120 and the mass axis at 240.
  const int y0 = T + 2 * lh;  // top of the vertical axis
  const int y1 = B - 6 * lh;  // its bottom
  const int ax = L + 5 * cw;
  const int yx = B - 4 * lh;  // the mass axis
  const int x0 = L + 6 * cw;
  const int x1 = R - 4 * cw;
  const int ym = (y0 + y1) / 2;  // the zero line

  CString massName, abundanceName;
  massName.LoadString(kMassAxisName);
  abundanceName.LoadString(kAbundanceAxisName);
  Caxis massAxis(x0, yx, x1, yx, m_nLowMass, m_nHighMass, 0, 0, 2.0, 2.0, 0, 0, massName.GetString(), 2.0,
                 m_pFont, 1, 0.04);
  Caxis abundanceAxis(ax, y1, ax, y0, -100, 100, 0, 0, 2.0, 2.0, 0, 1, abundanceName.GetString(), 4.5, m_pFont,
                      1, 0.04);
  massAxis.Draw(dc);
  abundanceAxis.Draw(dc);
  dc->MoveTo(ax, ym);
  dc->LineTo(x1, ym);

  Ccollision skyline(0, 0, 0);
  skyline.Create(ax, x1, ym);
  Cclashbox clashbox;
  std::vector<peaklabel> candidates;
  candidates.reserve(static_cast<size_t>(m_nCount));

  // A maximum of 0 leaves nothing to scale: the sticks then have no height.
  const double ky = m_nMaxIntensity != 0 ? static_cast<double>(ym - y0) / m_nMaxIntensity : 0.0;
  const int massSpan = m_nHighMass - m_nLowMass;
  // With x0 = 60, x1 = 460 and a span of 200 masses, kx is 2 and value 10 stands at x = 80. A span
  // below 1 puts all sticks at x0.
  const double kx = massSpan >= 1 ? static_cast<double>(x1 - x0) / massSpan : 0.0;
  for (int i = 0; i < m_nCount; ++i) {
    const int value = m_pValues[i];
    const int x = x0 + static_cast<int>(i * kx);
    // Pixel rows grow downwards, so subtracting draws positive values up: with ym = 120 and ky =
    // 2, a value of 30 ends at 60 and -30 at 180.
    const int y = ym - static_cast<int>(value * ky);
    dc->MoveTo(x, ym);
    dc->LineTo(x, y);
    skyline.TraceHeight(x, y);
    if (value > 0) candidates.push_back({value, m_nLowMass + i, x, y - 1});
  }

  CtextLabel labels(0, 0, 0, 0.4, nullptr);
  labels.SetRect(RECT{ax, T, R, ym});
  labels.SetCollision(&skyline);
  labels.SetClashbox(&clashbox);
  labels.SetProtection(1, 1);
  labels.SetMaxShift(3 * cw);
  labels.SetRotate(0, m_pFont);
  labels.SetTrace(0);
  MakeApexLabelList(dc, labels, candidates.data(), candidates.data() + candidates.size(), m_pFont->GetSize(),
                    skyline);
  candidates = {};
  labels.Draw(dc);
}

int CDeltaSpecGraph::InitialLabelWidth(CDC* dc, wchar_t* buffer, int* limit) const {
  *limit = 10;
  std::swprintf(buffer, 2, L"%d", 2);
  return m_pFont != nullptr ? m_pFont->GetTextExtent(dc, buffer).cx : 0;
}

void CDeltaSpecGraph::MakeApexLabelList(CDC* dc, CtextLabel& labels, peaklabel* begin, peaklabel* end,
                                        const CSize& charSize, const Ccollision& skyline) const {
  wchar_t digit[2] = {};
  int limit = 10;
  // The width and limit carry over from one candidate to the next, which relies on the masses
  // rising through the list, as Draw builds it.
  int w = InitialLabelWidth(dc, digit, &limit);
  for (peaklabel* p = begin; p != end; ++p) {
    // One digit's width, and a character width for each further digit.
    while (p->mass >= limit && limit <= INT32_MAX / 10) {
      // Mass 150 takes the limit from 10 to 100 and then 1000, adding two character widths for its
      // two further digits. The loop's bound on the limit keeps this product within an int.
      limit *= 10;
      w += charSize.cx;
    }
    const int h = w > 0 ? w / 2 : 0;
    // A label 20 pixels wide is tested over 10 pixels on either side of its stick; being met on
    // one side alone does not drop it.
    if (skyline.Test(p->x - h, p->x, p->y) == 1 && skyline.Test(p->x, p->x + h, p->y) == 1) continue;
    CString text;
    text.Format(L"%d", p->mass);
    labels.Add(&text, 1, p->x, p->y, p->intensity, CtextLabel::xCentre, CtextLabel::yBottom,
               CtextLabel::alignCentre, 1, 0, 0, 0.0, 0.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
  }
}
