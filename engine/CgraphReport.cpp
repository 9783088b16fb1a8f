/*
 * Keeps a chart page's settings and passes them on to the graph, tile and amplified ranges that
 * draw it. Some setters reach the graph at once, while others only fill the settings block, which
 * takes effect when the page is next drawn. Per-trace names and flags are held both here and in
 * the graph, so the two copies have to change together. The zoom methods narrow or widen the
 * normalisation window by moving its upper end.
 */
#include "engine/CgraphReport.h"

#include <algorithm>
#include <cmath>

#include "engine/DeviceKind.h"
#include "engine/FontRegistrySettings.h"
#include "platform/win32/MessageBeep.h"
#include "platform/win32/gdiconst.h"

IMPLEMENT_SERIAL(CgraphReport, CdrawnRect, VERSIONABLE_SCHEMA | 3)

double CgraphReport::dMinFontSize = 0.111;
double CgraphReport::dMaxFontSize = 0.167;

namespace {

constexpr const wchar_t* kFontNameValue = L"Kstrl_ProporPitchFontName";
constexpr const wchar_t* kFontMinValue = L"Kstrl_ProporPitchFontMinSize";
constexpr const wchar_t* kFontMaxValue = L"Kstrl_ProporPitchFontMaxSize";
constexpr const wchar_t* kDefaultFace = L"Arial";
constexpr double kDefaultMinSize = 0.111;  // fractions of an inch
constexpr double kDefaultMaxSize = 0.167;
// The floor for ExpandVertical, which treats a window within 0.001 of it as fully zoomed in.
constexpr double kMinimumWindow = 0.1;     // percent of the base

CfontAttributes PageFont() {
  return CfontAttributes(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 4, 0, 2, 0x24, kDefaultFace, 9);
}

// Guards each per-trace array: setters ignore a trace outside 0..7, and getters answer with an
// empty name or 0.
bool ValidTrace(int trace) { return trace >= 0 && trace < CgraphReport::kTraceNames; }

}  // namespace

// Members are built in the order the class declares them, so the tile receives the addresses of a
// heading and a split that do not exist yet. The addresses are already valid to store, but nothing
// may be read through them until both are built.
CgraphReport::CgraphReport()
    : m_Annotations(0, 0, 0, 0.4, nullptr),
      m_PeakLabels(0, 0, 0, 0.4, nullptr),
      m_Font(PageFont()),
      m_Graph(nullptr, 0, nullptr, nullptr),
      m_Tile(60, 20, 50, 12, kDefaultMinSize, kDefaultMaxSize, &m_Font, &m_Heading, &m_Split, nullptr),
      m_Split(&m_Graph, 1, 0, 1),
      m_Heading(0.0, 0.0, &m_Font),
      m_Border(2, &m_Tile) {
  m_Amplifiers.SetFontAttributes(&m_Font);
  UseRegistryFont();
}

// The tile, split, heading and border are wired to this page's own members, since copied pointers
// would lead back into the other page. The registry font is not applied here, so a font set on the
// source page alone carries over.
CgraphReport::CgraphReport(const CgraphReport& other)
    : CdrawnRect(),
      CgraphReportFontName(),
      m_Annotations(other.m_Annotations),
      m_PeakLabels(other.m_PeakLabels),
      m_Markers(other.m_Markers),
      m_Amplifiers(other.m_Amplifiers),
      m_sXAxisName(other.m_sXAxisName),
      m_sZAxisName(other.m_sZAxisName),
      m_Font(other.m_Font),
      m_bGlobalYAxisLabel(other.m_bGlobalYAxisLabel),
      m_Settings(other.m_Settings),
      m_Graph(other.m_Graph),
      m_Tile(other.m_Tile, &m_Font, &m_Heading, &m_Split, nullptr, nullptr, nullptr),
      m_Split(&m_Graph, 1, 0, 1),
      m_Heading(0.0, 0.0, &m_Font),
      m_Border(2, &m_Tile) {
  std::copy(std::begin(other.m_sYAxisName), std::end(other.m_sYAxisName), m_sYAxisName);
  std::copy(std::begin(other.m_bPercentYScale), std::end(other.m_bPercentYScale), m_bPercentYScale);
  std::copy(std::begin(other.m_bNameFromDetectorType), std::end(other.m_bNameFromDetectorType),
            m_bNameFromDetectorType);
  m_Amplifiers.SetFontAttributes(&m_Font);
  // The copied graph must not point at the other page's names.
  if (other.m_Graph.XAxisNamePointer() == other.m_sXAxisName.GetString()) m_Graph.SetXAxisName(m_sXAxisName);
  // Addresses are compared, not text: only a name that the graph took from the other page's string
  // is redirected to this page's copy.
  for (int i = 0; i < kTraceNames; ++i)
    if (other.m_Graph.YAxisNamePointer(i) == other.m_sYAxisName[i].GetString())
      m_Graph.SetYAxisName(i, m_sYAxisName[i]);
}

CgraphReport::~CgraphReport() {
  m_Markers.Clear();
  m_DetectedMarkers.Clear();
  m_PurityMarkers.Clear();
  m_NoiseRegionMarkers.Clear();
}

void CgraphReport::ReadRegistryFont() {
  const FontRegistrySettings settings = ReadFontRegistrySettings(
      {kFontNameValue, kFontMinValue, kFontMaxValue}, {kDefaultFace, kDefaultMinSize, kDefaultMaxSize});
  sFontName = settings.face;
  dMinFontSize = settings.minSize;
  dMaxFontSize = settings.maxSize;
  bRegistryParmsReadOnce = 1;
}

// Only the first page reads the registry; later ones take the class-wide values it left.
void CgraphReport::UseRegistryFont() {
  if (!bRegistryParmsReadOnce) ReadRegistryFont();
  m_Tile.SetFontSizes(dMinFontSize, dMaxFontSize);
  m_Font.SetFont(sFontName);
}

void CgraphReport::SetFontAttributes(const CString& face, double minSize, double maxSize) {
  m_Tile.SetFontSizes(minSize, maxSize);
  m_Font.SetFont(face);
  m_Graph.SetFontAttributes(&m_Font);
  m_Amplifiers.SetFontAttributes(&m_Font);
}

// Nothing reaches the graph here; the name is handed over at the next draw, if the mode allows it
// on that device.
void CgraphReport::SetXAxis(int option, CString& name, Named named) {
  m_Settings.xOption = option;
  m_sXAxisName = name;
  m_Settings.xNamed = named;
}

void CgraphReport::SetYAxis(int option, CString& name, Named named, int trace) {
  m_Settings.yOption = option;
  // The option and the name mode are shared by all traces, so they change even when the trace
  // number is out of range.
  if (ValidTrace(trace)) m_sYAxisName[trace] = name;
  m_Settings.yNamed = named;
}

void CgraphReport::SetZAxis(int option, CString& name, Named named) {
  m_Settings.zOption = option;
  m_sZAxisName = name;
  m_Settings.zNamed = named;
}

void CgraphReport::SetXAxisName(const wchar_t* name) {
  m_sXAxisName = name;
  // The page's own string is passed on, not the caller's pointer, which may not outlive the call.
  m_Graph.SetXAxisName(m_sXAxisName);
}

void CgraphReport::SetYAxisName(int trace, const wchar_t* name) {
  if (!ValidTrace(trace)) return;
  m_sYAxisName[trace] = name;
  m_Graph.SetYAxisName(trace, m_sYAxisName[trace]);
}

CString CgraphReport::GetYAxisName(int trace) const { return ValidTrace(trace) ? m_sYAxisName[trace] : CString(); }

void CgraphReport::SetPercentYScale(int trace, int on) {
  if (!ValidTrace(trace)) return;
  m_bPercentYScale[trace] = on;
  m_Graph.SetPercentYScale(trace, on);
}

int CgraphReport::GetPercentYScale(int trace) const { return ValidTrace(trace) ? m_bPercentYScale[trace] : 0; }

void CgraphReport::NameFromDetectorType(int trace, int on) {
  if (!ValidTrace(trace)) return;
  m_bNameFromDetectorType[trace] = on;
  m_Graph.NameFromDetectorType(trace, on);
}

int CgraphReport::NameFromDetectorType(int trace) const {
  return ValidTrace(trace) ? m_bNameFromDetectorType[trace] : 0;
}

void CgraphReport::SetGlobalYAxisLabel(int on) {
  m_bGlobalYAxisLabel = on;
  m_Graph.GlobalYAxisLabel(on);
}

// Needed after loading, which fills the arrays directly and so bypasses the setters that keep the
// graph in step.
void CgraphReport::MirrorIntoGraph() {
  for (int i = 0; i < kTraceNames; ++i) {
    m_Graph.SetPercentYScale(i, m_bPercentYScale[i]);
    m_Graph.NameFromDetectorType(i, m_bNameFromDetectorType[i]);
  }
  m_Graph.GlobalYAxisLabel(m_bGlobalYAxisLabel);
}

void CgraphReport::SetAxisOffsets(int xOn, double x, int yOn, double y) {
  m_Settings.xOffsetOn = xOn;
  m_Settings.xOffset = x;
  m_Settings.yOffsetOn = yOn;
  m_Settings.yOffset = y;
}

// The distances stay stored while a flag is off, and drawing uses 0 instead, so switching it on
// again restores the old offset.
void CgraphReport::SetAxisOffsetsFlags(int xOn, int yOn) {
  m_Settings.xOffsetOn = xOn;
  m_Settings.yOffsetOn = yOn;
}

void CgraphReport::SetLabellingGaps(double first, double second) {
  m_Settings.firstGap = first;
  m_Settings.secondGap = second;
}

void CgraphReport::SetNormalization(Ctrace::NormalMode mode, double low, double high) {
  m_Settings.normalMode = mode;
  m_Settings.normalLow = low;
  m_Settings.normalHigh = high;
}

void CgraphReport::SetNormalization(Ctrace::NormalMode mode, Ctrace::BaseMode baseMode, int scaledSame, double low,
                                    double high) {
  SetNormalization(mode, low, high);
  m_Settings.baseMode = baseMode;
  m_Settings.scaledSame = scaledSame;
}

void CgraphReport::GetNormalization(Ctrace::NormalMode* mode, double* low, double* high) const {
  if (mode) *mode = static_cast<Ctrace::NormalMode>(m_Settings.normalMode);
  if (low) *low = m_Settings.normalLow;
  if (high) *high = m_Settings.normalHigh;
}

void CgraphReport::ResetNormalization() { SetNormalization(Ctrace::PercentOfBase, 0.0, 100.0); }

void CgraphReport::SetRange(double low, double high) {
  m_Settings.rangeLow = low;
  m_Settings.rangeHigh = high;
}

void CgraphReport::SetRTRange(double low, double high) {
  m_Settings.realTimeLow = low;
  m_Settings.realTimeHigh = high;
}

void CgraphReport::SetSplits(int on, int count) {
  m_Settings.splitOn = on;
  // A count of 0 becomes 1, and 1000 becomes 256.
  m_Settings.splitCount = std::clamp(count, 1, kMaxSplits);
}

// The lower end stays put: 0..100 with a factor of 2 becomes 0..50. From another mode, the window
// is first reset to 0..100 and then zoomed in the same call.
int CgraphReport::ExpandVertical(double factor) {
  if (m_Settings.normalMode != Ctrace::PercentOfBase) ResetNormalization();
  const double w = m_Settings.normalHigh - m_Settings.normalLow;
  // A tolerance is needed because high minus low rarely gives exactly 0.1 in floating point.
  if (0.099 <= w && w <= 0.101) {
    MessageBeep(0);
    return 0;
  }
  // Written as a negation so that a factor that is not a number is refused too.
  if (!(factor > 0.0)) return 0;  // no zoom by a factor of 0 or less
  m_Settings.normalHigh = m_Settings.normalLow + std::max(w / factor, kMinimumWindow);
  return 1;
}

int CgraphReport::ContractVertical(double factor) {
  // Returning to the full window already is the zoom out, so the factor is not applied.
  if (m_Settings.normalMode != Ctrace::PercentOfBase) {
    ResetNormalization();
    return 1;
  }
  if (std::fabs(m_Settings.normalHigh - 100.0) < 0.01) {
    MessageBeep(0);
    return 0;
  }
  const double w = m_Settings.normalHigh - m_Settings.normalLow;
  // A window of 20..60 with a factor of 3 would end at 140 and is cut to 20..100.
  m_Settings.normalHigh = std::min(m_Settings.normalLow + w * factor, 100.0);
  return 1;
}

// One end not following the data is enough to count as a change; the stored range limits are left
// alone.
int CgraphReport::RangeFull() {
  if (m_Settings.lowFollowsData && m_Settings.highFollowsData) return 0;
  m_Settings.lowFollowsData = 1;
  m_Settings.highFollowsData = 1;
  return 1;
}

void CgraphReport::ProcessBoxRequired(double low, double high) {
  // The flag is inverted: 0 makes Draw add the box.
  m_bProcessBoxOff = 0;
  m_dProcessBoxLow = low;
  m_dProcessBoxHigh = high;
}

// The result points into the caller's string, so it holds only until that string changes or is
// destroyed.
const wchar_t* CgraphReport::GetAxisName(CDC* dc, Named named, CString& name) const {
  if (named == NeverNamed) return nullptr;
  if (named == NamedWhenPrinting) return IsPrintOrMetafile(dc) ? name.GetString() : nullptr;
  return name.GetString();
}
