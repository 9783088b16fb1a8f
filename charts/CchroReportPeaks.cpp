// CchroReport's markers and labels of peaks: a baseline marker and a label
// per detected peak, and a raised line per peak-purity result.
#include <cmath>

#include "charts/CchroReport.h"
#include "platform/analysis/CGenericPeakData.h"

namespace {

// COLORREF keeps red in its lowest byte, so 0xFF0000 draws blue and 0x00FF00 below draws green.
constexpr COLORREF kDetectedColour = 0xFF0000;
constexpr COLORREF kPurityColour = 0x00FF00;
// One line for each of the eight optional texts AddDetectedPeakLabel can write. A ninth text needs
// a larger value here, since the arrays are filled without a bounds check.
constexpr int kMaxLabelLines = 8;

// Calls f(peak, list 1?) for every peak of list 1 and then of list 2.
template <class F>
void ForEachPeak(const CGenericPeakData& container, F f) {
  // List 1 goes out with true, which AddDetectionMarkers turns into ManualPeak.
  for (int k = 0; k < container.List1().GetSize(); ++k) f(*container.List1()[k], true);
  for (int k = 0; k < container.List2().GetSize(); ++k) f(*container.List2()[k], false);
}

// Decimals of an area or height: none from 100 on.
int Decimals(double value) { return value >= 100.0 ? 0 : 2; }

}  // namespace

void CchroReport::AddDetectionMarkers(int trace) {
  const CGenericPeakData* container = m_Slots[trace].peaks;
  if (container == nullptr) return;
  ForEachPeak(*container, [&](const CPeak& peak, bool manual) {
    const _peak_info& r = peak.Info();
    // The line follows the baseline from start to end. Heights are stored relative to the base, so
    // the second pair adds it back: a start height of 5 on a base of 100 gives 105.
    m_DetectedMarkers.Add(CmarkerList::Line, 0, r.m_dStartBase, r.m_dEndBase, r.m_dStartTime, r.m_dEndTime, trace, 0,
                          0, kDetectedColour, kDetectedColour, m_PkdSymbol, 1, r.m_dStartHeight + r.m_dStartBase,
                          r.m_dEndHeight + r.m_dEndBase, static_cast<eFillDirection>(r.m_nFillDirection));
    AddDetectedPeakLabel(&peak, manual ? ManualPeak : AutomaticPeak, trace);
  });
}

void CchroReport::AddPurityMarkers(int trace) {
  const CGenericPeakData* container = m_Slots[trace].purity;
  if (container == nullptr) return;
  ForEachPeak(*container, [&](const CPeak& peak, bool) {
    const _peak_info& r = peak.Info();
    const double m = std::min(r.m_dEndBase, r.m_dStartBase);
    // One offset lifts both ends: a third of the mean base plus two thirds of the lower one. Bases
    // of 10 and 40 give (25 + 20) / 3 = 15; equal bases give the base itself.
    const double h = ((r.m_dEndBase + r.m_dStartBase) * 0.5 + 2 * m) / 3.0;
    m_PurityMarkers.Add(CmarkerList::Line, 0, r.m_dStartHeight + h, r.m_dEndHeight + h, r.m_dStartTime, r.m_dEndTime,
                        trace, 0, 0, kPurityColour, kPurityColour, Csymbol::none, 0, r.m_dStartHeight + h,
                        r.m_dEndHeight + h, eFillAbove);
  });
}

// Collects the enabled texts in a fixed order, with n as both the next index and the count. The
// slot must already hold its chromatogram, because the scan number is looked up there.
void CchroReport::AddDetectedPeakLabel(const CPeak* peak, PEAKTYPE type, int trace) {
  const _peak_info& r = peak->Info();
  const ChroSettings& s = m_ChroSettings;
  CString lines[kMaxLabelLines];
  bool computed[kMaxLabelLines] = {};
  int n = 0;
  CString format;
  if (s.labelRetentionTime) {
    // The format is built first: 2 decimals make "RT: %.2f", which then prints the time.
    format.Format(L"RT: %%.%df", s.retentionTimeDecimals);
    lines[n++].Format(format, r.m_dApexTime);
  }
  // Cut off, not rounded: a purity of 0.9876 shows as 987.
  if (IsPurityEnabled(m_Slots[trace].plot)) lines[n++].Format(L"Peak Purity: %d", static_cast<int>(std::trunc(r.m_dPurity * 1000.0)));
  if (s.labelScanNumber) {
    const _vx_data_peak* nearest = m_Slots[trace].chro->FindPeak(r.m_dApexTime);
    lines[n++].Format(L"S#: %d", nearest ? nearest->scanNumber : 0);
  }
  if (s.labelComponentName && m_bComponentNamesAllowed) lines[n++].Format(L"%s", peak->KeyName().GetString());
  const bool manual = type == ManualPeak;
  // Decimals looks at the unrounded value: 99.5 prints as 99.50, 99.999 as 100.00 and 100.4 as
  // 100.
  if (s.labelArea) lines[n++].Format(manual ? L"MA: %.*f" : L"AA: %.*f", Decimals(r.m_dArea), r.m_dArea);
  if (s.labelHeight)
    lines[n++].Format(manual ? L"MH: %.*f" : L"AH: %.*f", Decimals(r.m_dApexHeight), r.m_dApexHeight);
  if (s.labelSignalToNoise) {
    // Exactly -1.0 stands for no noise value. The negated test below also catches NaN, so only a
    // positive noise reaches the division.
    if (r.m_dNoise == -1.0) {
      lines[n++] = L"SN: NA";
    } else if (!(r.m_dNoise > 0.0)) {
      lines[n++] = L"SN: INF";
    } else {
      // Set before n++ moves on, so that the flag and its text share one index.
      computed[n] = true;
      lines[n++].Format(L"SN: %.0f%s", r.m_dApexHeight / r.m_dNoise, r.m_bNoiseIsRMS ? L"<RMS>" : L"");
    }
  }
  if (s.labelBasePeak) {
    format.Format(L"BP: %%.%df", m_nMassPrecision);
    lines[n++].Format(format, r.m_dBasePeakMass);
  }
  if (n == 0) return;
  const double x = r.m_dApexTime;
  // The apex height is relative to its base too; the label's bottom edge is centred on this point.
  const double y = r.m_dApexBase + r.m_dApexHeight;
  m_PeakLabels.Add(lines, n, 0, 0, std::trunc(r.m_dApexHeight), CtextLabel::xCentre, CtextLabel::yBottom,
                   CtextLabel::alignLeft, 1, 0, 0, x, y, 0, x, y, trace, computed, nullptr, nullptr);
}
