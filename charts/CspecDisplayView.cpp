// CspecDisplay: the view operations every spectrum display shares (ranges,
// vertical scaling, annotations, markers and amplified masses) and the
// answers of a display that has no data of its own.
#include <cmath>

#include "charts/CspecDisplay.h"

// Gives spectrum displays their common behaviour: neutral answers to questions about data, and
// working commands that edit the shown range, the normalization and the lists of annotations,
// markers and amplified masses. The neutral answers matter to shared code, since an UpdateData of
// 0 ends a peak search early. Range commands write m_Settings directly and clear the flags that
// tie the ends to the data. Vertical commands go through the report's normalization instead.
void CspecDisplay::Draw(CDC*) {}

int CspecDisplay::GetHighLight() { return 0; }
int CspecDisplay::GetCalculatedMassAndStdDeviation(double, double) { return 0; }
int CspecDisplay::SetHighLight(int) { return 0; }
// -1 stands for "no trace", because 0 would be a valid trace index.
int CspecDisplay::GetShownTrace() { return -1; }
int CspecDisplay::GetTotalShownTrace() { return 0; }
CVirtualData* CspecDisplay::GetVirtualData(int) { return nullptr; }
int CspecDisplay::IsTraceProfile(int) { return 0; }
int CspecDisplay::GetNumESILabels(int) { return 0; }
int CspecDisplay::SetFilter(const CFilter*) { return 0; }
// A reference must refer to something, so an empty member filter is returned rather than a
// temporary.
const CFilter& CspecDisplay::GetFilter() { return m_EmptyFilter; }
VirtualDeviceType CspecDisplay::DetectorType() { return NO_DEVICE; }
int CspecDisplay::UpdateData(CRawScan**, int, int, CspecReport&) { return 0; }
// With false, GetHighestPeakInRange deletes the scan it was given. An override that hands out
// scans of a store has to answer true for them.
bool CspecDisplay::StoreOwnsScan(int) { return false; }
int CspecDisplay::GetTraceDescription(int, CInfoString&) { return 0; }

void CspecDisplay::GetMassRange(double* low, double* high) {
  if (low) *low = m_Settings.rangeLow;
  if (high) *high = m_Settings.rangeHigh;
}

Ctrace::NormalMode CspecDisplay::GetNormMode() { return static_cast<Ctrace::NormalMode>(m_Settings.normalMode); }

// Compares the two ends with a tolerance of 0.001, so 0.0005 to 100 still counts as 0 to 100. The
// normalization mode plays no part in the answer.
int CspecDisplay::IsPercent0To100() {
  return std::fabs(m_Settings.normalLow) < 0.001 && std::fabs(m_Settings.normalHigh - 100.0) < 0.001 ? 1 : 0;
}

int CspecDisplay::RangeFull() { return CgraphReport::RangeFull(); }

// Halves the range around its centre: 400 to 800 has a width of 400 and becomes 500 to 700. The
// width is taken first because the low end changes before the high end is computed.
int CspecDisplay::RangeZoom() {
  m_Settings.lowFollowsData = 0;
  m_Settings.highFollowsData = 0;
  const double w = m_Settings.rangeHigh - m_Settings.rangeLow;
  m_Settings.rangeLow += 0.25 * w;
  m_Settings.rangeHigh -= 0.25 * w;
  return 1;
}

int CspecDisplay::ExpandVertical() { return CgraphReport::ExpandVertical(2.0); }
int CspecDisplay::ContractVertical() { return CgraphReport::ContractVertical(2.0); }

int CspecDisplay::ResetVertical() {
  SetNormalization(Ctrace::PercentOfBase, 0.0, 100.0);
  return 1;
}

int CspecDisplay::SetIntensityRange(double low, double high) {
  SetNormalization(Ctrace::FixedRange, low, high);
  return 1;
}

void CspecDisplay::GetIntensityRange(double* low, double* high) { GetNormalization(nullptr, low, high); }

// Fixed answer of 0 to 200 for a display without times; either pointer may be null.
void CspecDisplay::GetTimeRange(double* start, double* end) {
  if (start) *start = 0.0;
  if (end) *end = 200.0;
}

// The mass limits are taken from GetTimeRange too, so without an override they are also 0 to 200.
void CspecDisplay::GetMassLimits(double* low, double* high) { GetTimeRange(low, high); }
void CspecDisplay::GetTimeLimits(double* start, double* end) { GetTimeRange(start, end); }

// These annotations go into m_Annotations, apart from m_PeakLabels, and so survive the clear that
// LabelMassPeakWithCharge does.
void CspecDisplay::AnnotateAtMass(const Annotation& annotation, double x1, double y1, double x2, double y2,
                                  int trace) {
  AddAnnotation(annotation, m_Annotations, x1, y1, x2, y2, trace);
}

// The trace argument is not used: both lists are given -1, and markers go together with the
// annotations of the same x range.
void CspecDisplay::DeleteAnnotsInRange(double from, double to, int) {
  m_Annotations.DeleteLabelsInXrange(from, to, -1);
  m_Markers.Remove(from, to, -1);
}

int CspecDisplay::MarkerMassIntensity(const Marker& marker, double x1, double y1, double x2, double y2, int trace) {
  AddMarker(marker, m_Markers, x1, y1, x2, y2, trace);
  return 1;
}

void CspecDisplay::ClearAmplifiers() { m_Amplifiers.ClearAll(); }

void CspecDisplay::ClearAnnotations() {
  m_Annotations.Clear();
  m_Markers.Clear();
}

// The amplifier list takes the factor first, the reverse of this method's argument order.
void CspecDisplay::AmplifyMassRange(double low, double high, double factor) { m_Amplifiers.Add(factor, low, high); }
void CspecDisplay::ClearMassAmplifiers(double low, double high) { m_Amplifiers.Clear(low, high); }
