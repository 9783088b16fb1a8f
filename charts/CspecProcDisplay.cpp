// CspecProcDisplay: construction, copying and the range and store commands.
#include "charts/CspecProcDisplay.h"

#include <algorithm>

namespace {

// String-table ids of the heading labels.
constexpr UINT IDS_PROC_SCAN_LABEL = 4453;       // "#"
constexpr UINT IDS_PROC_RT_LABEL = 4454;         // "RT:"
constexpr UINT IDS_PROC_POLARITY_LABEL = 4483;   // "P:"
constexpr UINT IDS_PROC_SMOOTH_LABEL = 4628;     // "SM:"
constexpr UINT IDS_PROC_BOXCAR_LABEL = 4763;     // "B"
constexpr UINT IDS_PROC_GAUSSIAN_LABEL = 4764;   // "G"
constexpr UINT IDS_PROC_REFINE_LABEL = 4681;     // "RF:"
constexpr UINT IDS_PROC_AVERAGE_MW_LABEL = 4616; // "Avg MW:"
constexpr UINT IDS_PROC_MAX_LABEL = 4455;        // "NL:"
constexpr UINT IDS_PROC_FILTER_LABEL = 4496;     // "F:"
constexpr UINT IDS_PROC_FILTER_T_LABEL = 4217;   // "T:"

constexpr int kDefaultDecimals = 2;

// The labels are static members shared by all displays of this kind. The flag passed first guards
// the loading, so later constructions find the strings in place.
void LoadHeadingLabels() {
  using L = CspecProcDisplayLabels;
  LoadLabelStringsOnce(L::m_bLoadStrTblItems, {{&L::m_ScanLabel, IDS_PROC_SCAN_LABEL},
                                               {&L::m_RTlabel, IDS_PROC_RT_LABEL},
                                               {&L::m_PolarityLabel, IDS_PROC_POLARITY_LABEL},
                                               {&L::m_Smoothlabel, IDS_PROC_SMOOTH_LABEL},
                                               {&L::m_BoxSmoothlabel, IDS_PROC_BOXCAR_LABEL},
                                               {&L::m_GausSmoothlabel, IDS_PROC_GAUSSIAN_LABEL},
                                               {&L::m_Refinelabel, IDS_PROC_REFINE_LABEL},
                                               {&L::m_DoCalcMWHeading, IDS_PROC_AVERAGE_MW_LABEL},
                                               {&L::m_MaxLabel, IDS_PROC_MAX_LABEL},
                                               {&L::m_FilterLabel, IDS_PROC_FILTER_LABEL},
                                               {&L::m_FilterTLabel, IDS_PROC_FILTER_T_LABEL}});
}

}  // namespace

IMPLEMENT_SERIAL(CspecProcDisplay, CspecDisplay, VERSIONABLE_SCHEMA | 1)

CspecProcDisplay::CspecProcDisplay() {
  LoadHeadingLabels();
  SetMassXAxis();
}

// The labels need no loading here: a source object can only descend from a default construction,
// which has already loaded them. The x axis is set again for the new object.
CspecProcDisplay::CspecProcDisplay(const CspecProcDisplay& other) : CspecDisplay(other) { SetMassXAxis(); }

CspecProcDisplay::~CspecProcDisplay() = default;

void CspecProcDisplay::SetMassXAxis() {
  CString name(L"mass");
  SetXAxis(1, name, CgraphReport::AlwaysNamed);
}

// Not a full copy: the report settings and the calculated mass text of this object stay as they
// were, and store slots other than 0 are not asked for.
void CspecProcDisplay::CopyData(const CspecProcDisplay& source) {
  m_dProcessingTime = 0.0;
  m_dSecondTime = 0.0;
  m_dMassLimitLow = 0.0;
  m_dMassLimitHigh = 0.0;
  m_nDecimals = source.m_nDecimals;
  m_Processed.CopyData(source.m_Processed, 0);
  SetMassXAxis();
}

CExternalProcessingBase* CspecProcDisplay::GetProcessingFunctionClassPointer() const {
  return m_Processed.GetProcessingFunctionClassPointer();
}

void CspecProcDisplay::ProcessingParametersHaveChanged(int slot, int flag) {
  m_Processed.ParametersHaveChanged(slot, flag);
}

// Either pointer may be null. Two zeros mean that no limits are set, as RangeExpand reads them.
void CspecProcDisplay::GetMassLimitRange(double* low, double* high) const {
  if (low) *low = m_dMassLimitLow;
  if (high) *high = m_dMassLimitHigh;
}

// Adds half the width on each side and then clamps. With limits 150 to 700, a range of 200 to 600
// has half 200, reaches for 0 to 800 and ends as 150 to 700. Without limits, 100 to 500 becomes 0
// to 700.
int CspecProcDisplay::RangeExpand() {
  // These are references into the settings, so assigning to them changes the shown range at once.
  double& low = m_Settings.rangeLow;
  double& high = m_Settings.rangeHigh;
  // Limits of 0 .. 0 were never set (only a stored display carries them):
  // the range then widens freely, though never below mass 0, instead of
  // collapsing onto 0 .. 0.
  const bool limited = m_dMassLimitLow != 0.0 || m_dMassLimitHigh != 0.0;
  // Exact comparison of doubles works here because the clamp below stores the limit values
  // themselves, so a fully widened range matches them bit for bit.
  if (limited && low == m_dMassLimitLow && high == m_dMassLimitHigh) return 0;
  // An empty or reversed range has no positive width to add, so there is nothing to widen.
  if (!limited && high <= low) return 0;
  // Has to be computed before low is assigned, or the high end would be widened by a different
  // amount.
  const double half = (high - low) * 0.5;
  low = std::max(low - half, limited ? m_dMassLimitLow : 0.0);
  high = limited ? std::min(high + half, m_dMassLimitHigh) : high + half;
  m_Settings.lowFollowsData = 0;
  m_Settings.highFollowsData = 0;
  return 1;
}

// Clearing the follow flags marks both ends as chosen values rather than ends taken from the data.
int CspecProcDisplay::SetMassRange(double low, double high) {
  m_Settings.rangeLow = low;
  m_Settings.rangeHigh = high;
  m_Settings.lowFollowsData = 0;
  m_Settings.highFollowsData = 0;
  return 1;
}

// Asks the store directly. The inherited search expects UpdateData to fill in a scan, whereas this
// class's UpdateData takes scans as its input.
int CspecProcDisplay::GetHighestPeakInRange(double low, double high, double& mass) {
  return m_Processed.GetHighestPeakInRange(low, high, mass);
}

// The result is 0 when the store has no value; SetCalculatedMWNSD then leaves its text empty.
int CspecProcDisplay::GetCalculatedMassAndStdDeviation(double& mass, double& deviation) {
  return m_Processed.GetCalculatedMassAndStdDeviation(mass, deviation);
}
