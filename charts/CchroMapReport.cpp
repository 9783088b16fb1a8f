#include "charts/CchroMapReport.h"

#include <algorithm>
#include <cmath>

#include "platform/registry/QuarrionDefaults.h"

IMPLEMENT_SERIAL(CchroMapReport, CgraphReport, VERSIONABLE_SCHEMA | 1)

namespace {

// String-table ids of the label texts.
constexpr UINT kDefXname = 4456;          // "Time (min)"
constexpr UINT kDefYname = 4457;          // "Relative Abundance"
constexpr UINT kDefZname = 4458;          // "m/z"
constexpr UINT kDefZUVname = 4289;        // "nm"
constexpr UINT kRTlabel = 4459;           // "RT:"
constexpr UINT kDefLabel = 4460;          // "Mass:"
constexpr UINT kWaveLabel = 4290;         // "wavelength:"
constexpr UINT kMaxLabel = 4461;          // "NL:"
constexpr UINT kNoMatchLabel = 4498;      // "No scan(s) match the scan filter."
constexpr UINT kFilterLabel = 4496;       // "F:"
constexpr UINT kParentMassLabel = 4778;   // "Parent Mass"
constexpr UINT kDaughterMassLabel = 4779; // "Product Mass"
// The default Y-axis names, absolute then relative.
constexpr UINT kYnameMS[2] = {4531, 4532};     // "Intensity", "Relative Abundance"
constexpr UINT kYnameUV[2] = {4529, 4530};     // "uAU", "Relative Absorbance"
constexpr UINT kYnameOther[2] = {4925, 4924};  // "Intensity", "Relative Intensity"

bool IsAbsorbanceDevice(VirtualDeviceType device) { return device >= AD_CARD_DEVICE && device <= UV_DEVICE; }

// A row count within what a map draws: counts below 1 are no rows (a
// reversed range stays negative, however far back it reaches).
int RowCount(double count) {
  const double most = CchroMapReport::kMostRows;
  return static_cast<int>(std::clamp(count, -most, most));
}

}  // namespace

void CchroMapReport::LoadLabels() {
  LoadLabelStringsOnce(m_bLoadStrTblItems, {{&m_DefXname, kDefXname},
                                            {&m_DefYname, kDefYname},
                                            {&m_DefZname, kDefZname},
                                            {&m_DefZUVname, kDefZUVname},
                                            {&m_RTlabel, kRTlabel},
                                            {&m_DefLabel, kDefLabel},
                                            {&m_WaveLabel, kWaveLabel},
                                            {&m_MaxLabel, kMaxLabel},
                                            {&m_NoMatchLabel, kNoMatchLabel},
                                            {&m_FilterLabel, kFilterLabel},
                                            {&m_ParentMassLabel, kParentMassLabel},
                                            {&m_DaughterMassLabel, kDaughterMassLabel}});
  for (int i = 0; i < 2; ++i) {
    m_DefYnameMS[i].LoadString(kYnameMS[i]);
    m_DefYnameUV[i].LoadString(kYnameUV[i]);
    m_DefYnameOther[i].LoadString(kYnameOther[i]);
  }
}

CchroMapReport::CchroMapReport() {
  LoadLabels();
  SetXAxisName(m_DefXname);
  SetYAxisName(0, m_DefYname);
  m_sZAxisName = m_DefZname;
  m_MassLabel = m_DefLabel;
}

CchroMapReport::CchroMapReport(const CchroMapReport& other)
    : CgraphReport(other),
      CchroMapReportLabels(),
      m_MapSettings(other.m_MapSettings),
      m_sTitle(other.m_sTitle),
      m_dStep(other.m_dStep) {
  // The copied graph would still draw the other report's map.
  m_Graph.SetSuperTrace(nullptr, Cgraph::GroupAll, 5);
}

CchroMapReport::~CchroMapReport() { ClearTraceList(); }

void CchroMapReport::SetStyles(double angle1, double angle2, int backdrop, MapLayout layout, Map3dStyle style) {
  m_MapSettings.angle1 = angle1;
  m_MapSettings.angle2 = angle2;
  m_MapSettings.backdrop = backdrop;
  m_MapSettings.layout = layout;
  m_MapSettings.style3d = style;
}

void CchroMapReport::SetColors(COLORREF backdrop, COLORREF line, COLORREF shade0, COLORREF shade20,
                               COLORREF shade40, COLORREF shade60, COLORREF shade80, COLORREF shade100,
                               COLORREF solid, bool grayScale, bool logScale, double factor) {
  MapSettings& s = m_MapSettings;
  s.backdropColor = backdrop;
  s.lineColor = line;
  s.shade0 = shade0;
  s.shade20 = shade20;
  s.shade40 = shade40;
  s.shade60 = shade60;
  s.shade80 = shade80;
  s.shade100 = shade100;
  s.solidColor = solid;
  s.grayScale = grayScale ? 1 : 0;
  s.logScale = logScale ? 1 : 0;
  s.factor = factor;
}

void CchroMapReport::SetNormalization(NormMode mode, int value, double low, double high,
                                      Ctrace::NormalMode normalMode) {
  m_MapSettings.normalisation = mode;
  m_MapSettings.normValue = value;
  CgraphReport::SetNormalization(normalMode, low, high);
}

void CchroMapReport::StepSize(double step) {
  if (step > 0.0) m_dStep = step;
}

void CchroMapReport::SetLabelStrings(VirtualDeviceType device, int relative) {
  if (IsAbsorbanceDevice(device)) {
    SetYAxisName(0, m_DefYnameUV[relative ? 1 : 0]);
    m_sZAxisName = m_DefZUVname;
    m_MassLabel = m_WaveLabel;
    return;
  }
  SetYAxisName(0, relative ? m_DefYname : m_DefYnameMS[0]);
  m_sZAxisName = m_DefZname;
  m_MassLabel = m_DefLabel;
}

CString CchroMapReport::GetDefYName(VirtualDeviceType device, int index) {
  if (index < 0 || index > 1) return CString();
  if (device == MS_DEVICE) return m_DefYnameMS[index];
  if (device == PDA_DEVICE || device == UV_DEVICE) return m_DefYnameUV[index];
  return m_DefYnameOther[index];
}

void CchroMapReport::SetScaleAndLabelsBasedOnQuarrionConfig(VirtualDeviceType device) {
  SetLabelStrings(device, 1);
  const int fromDetector = GetQuarrionDefaultIsLabelFromDetectorForDevice(device);
  const int scaling = GetQuarrionDefaultScalingForDevice(device);
  CString label = GetYAxisName(0);  // kept when the registry names none
  GetQuarrionDefaultUserLabelForDevice(device, label);
  NameFromDetectorType(0, fromDetector);
  SetPercentYScale(0, scaling == 0 ? 1 : 0);
  SetYAxisName(0, label);
}

int CchroMapReport::NumberOfTraces(double low, double high) {
  // A range that is no number, or wider than a double holds, has no rows.
  if (!std::isfinite(high - low)) {
    m_dRowLow = m_dRowHigh = 0.0;
    return 0;
  }
  // Counted in doubles: a run's or a caller's range can be far beyond an int.
  const double n = std::trunc(m_dStep + 0.5);
  if (m_dStep >= 1.0 && std::fabs(n - m_dStep) <= 0.0001) {
    const double h = std::floor(n / 2.0);
    const double first = std::trunc(low + 0.5) + h;
    const double last = std::trunc(high + 0.5) - h;
    const double rows = std::trunc((last - first) / n) + 1.0;
    const int count = RowCount(rows);
    m_dRowLow = first - m_dStep / 2.0;
    // Rows cut to the most keep their step from the start of the range.
    m_dRowHigh = (count < rows ? first + (count - 1) * n : last) + m_dStep / 2.0;
    return count;
  }
  m_dRowLow = low;
  m_dRowHigh = high;
  const int count = RowCount(std::trunc(1.0 + (high - low) / m_dStep));
  // An empty or reversed range leaves the step as it is, so that it stays
  // usable for the next range.
  const double step = count > 0 ? (high - low) / count : 0.0;
  if (step > 0.0) m_dStep = step;
  return count;
}
