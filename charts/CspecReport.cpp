/*
 * Holds the settings that decide how spectra are labelled, coloured and scaled, and gives a new
 * report its default axis names. Most setters only store values, largely in the m_Spec block,
 * which the drawing code reads later; the normalisation setter also passes its range on to the
 * page. Shared label texts are loaded from the string table before the constructor uses them,
 * while the Y names are kept per object, mode and trace. The traces belong to the report, and the
 * scans they point into do not.
 */
#include "charts/CspecReport.h"

#include "platform/registry/QuarrionDefaults.h"

// Versionable, so that Serialize can ask the archive for the stored schema and load older ones;
// the number has to rise when the stored form changes.
IMPLEMENT_SERIAL(CspecReport, CgraphReport, VERSIONABLE_SCHEMA | 7)

namespace {

// String-table ids of the class-wide label texts.
constexpr UINT IDS_SPEC_X_NAME = 4447;          // "m/z"
constexpr UINT IDS_SPEC_X_UV_NAME = 4537;       // "wavelength (nm)"
constexpr UINT IDS_SPEC_Y_NAME = 4532;          // "Relative Abundance"
constexpr UINT IDS_SPEC_Z_NAME = 4538;          // "Scan"
constexpr UINT IDS_SPEC_NO_MATCH = 4498;        // "No scan(s) match the scan filter."
constexpr UINT IDS_SPEC_NO_COMBINE_1 = 4539;    // "Combine cannot be performed. "
constexpr UINT IDS_SPEC_NO_COMBINE_2 = 4540;    // "The current spectrum does not lie within "
constexpr UINT IDS_SPEC_NO_COMBINE_3 = 4541;    // "a detected chromatographic peak."
constexpr UINT IDS_SPEC_Y_MS_ABSOLUTE = 4531;   // "Intensity"
constexpr UINT IDS_SPEC_Y_MS_RELATIVE = 4532;   // "Relative Abundance"
constexpr UINT IDS_SPEC_Y_UV_ABSOLUTE = 4529;   // "uAU"
constexpr UINT IDS_SPEC_Y_UV_RELATIVE = 4530;   // "Relative Absorbance"

constexpr int kPageColumns = 65;
constexpr int kPageLines = 30;

// Guards the fixed-size colour arrays, which have kTraceColors entries.
bool ColorTrace(int trace) { return trace >= 0 && trace < CspecReport::kTraceColors; }

int RegistryMassPrecision() {
  int precision = 1;
  GetQuarrionMassPrecision(precision);
  return precision;
}

}  // namespace

// Mode 0 takes the absolute names and mode 1 the relative ones, the same for each trace at first.
// Both constructors call this because the tables are members of each object, and SetDefYName can
// then change single entries.
void CspecReport::FillDefYNames() {
  const UINT ms[2] = {IDS_SPEC_Y_MS_ABSOLUTE, IDS_SPEC_Y_MS_RELATIVE};
  const UINT uv[2] = {IDS_SPEC_Y_UV_ABSOLUTE, IDS_SPEC_Y_UV_RELATIVE};
  for (int mode = 0; mode < 2; ++mode) {
    CString msName, uvName;
    msName.LoadString(ms[mode]);
    uvName.LoadString(uv[mode]);
    for (int trace = 0; trace < kTraceColors; ++trace) {
      m_DefYnameMS[mode][trace] = msName;
      m_DefYnameUV[mode][trace] = uvName;
    }
  }
}

CspecReport::CspecReport() {
  // These texts are shared by all reports and the flag makes the load happen once. It must come
  // before the axis names below are set from them.
  LoadLabelStringsOnce(m_bLoadStrTblItems, {{&m_DefXname, IDS_SPEC_X_NAME},
                                            {&m_DefXUVname, IDS_SPEC_X_UV_NAME},
                                            {&m_DefYname, IDS_SPEC_Y_NAME},
                                            {&m_DefZname, IDS_SPEC_Z_NAME},
                                            {&m_NoMatchLabel, IDS_SPEC_NO_MATCH},
                                            {&m_NoCombineAllowed1, IDS_SPEC_NO_COMBINE_1},
                                            {&m_NoCombineAllowed2, IDS_SPEC_NO_COMBINE_2},
                                            {&m_NoCombineAllowed3, IDS_SPEC_NO_COMBINE_3}});
  FillDefYNames();
  // Replaces the default number of decimals in the settings block with the registry's mass
  // precision.
  m_Spec.decimals = RegistryMassPrecision();
  m_Tile.SetSize(kPageColumns, kPageLines);
  SetXAxisName(m_DefXname);
  SetYAxisName(0, m_DefYname);
  m_sZAxisName = m_DefZname;
}

// The members are listed by hand, so a new setting must be added here or copies fall back to its
// default. Members left out, such as the scan pointer and the trace count, start empty, so the
// copy never points into scans held for the other report.
CspecReport::CspecReport(const CspecReport& other)
    : CgraphReport(other),
      CspecReportLabels(),
      m_Spec(other.m_Spec),
      m_bExtraMassInfo(other.m_bExtraMassInfo),
      m_nExtraLabellingMode(other.m_nExtraLabellingMode),
      m_dExtraLabellingValue(other.m_dExtraLabellingValue),
      m_dMassOffset(other.m_dMassOffset),
      m_sFilterText(other.m_sFilterText),
      m_Filter(other.m_Filter),
      m_bElemCompLabelling(other.m_bElemCompLabelling),
      m_nBestFormulae(other.m_nBestFormulae),
      m_bShowTheoMass(other.m_bShowTheoMass),
      m_bShowRDBE(other.m_bShowRDBE),
      m_bShowMassDev(other.m_bShowMassDev),
      m_nMassDevStyle(other.m_nMassDevStyle),
      m_nDialogMassDevStyle(other.m_nDialogMassDevStyle),
      m_bCalcLabelsFromCentroid(other.m_bCalcLabelsFromCentroid),
      m_nCentroidAlgorithm(other.m_nCentroidAlgorithm),
      m_dMergeWidth(other.m_dMergeWidth),
      m_dResAtFractionalHeight(other.m_dResAtFractionalHeight),
      m_bCentNoiseFilter(other.m_bCentNoiseFilter),
      m_nCentFilterPoints(other.m_nCentFilterPoints),
      m_nCentFilterRepeat(other.m_nCentFilterRepeat) {
  // A copy starts with the default Y names from the string table, not with names set on the other
  // report.
  FillDefYNames();
}

CspecReport::~CspecReport() {
  m_PeakLabelArray.clear();
  ClearTraceList();
}

void CspecReport::SetLabelling(int mass, int decimals, int extraMassInfo, int rotated, int boxed, int offsetOn,
                               double offsetSize, int flags, double threshold, bool baseline, bool charge,
                               bool noise, bool resolution, bool width) {
  m_Spec.labelMass = mass;
  m_Spec.decimals = decimals;
  m_bExtraMassInfo = extraMassInfo;
  m_Spec.rotated = rotated;
  m_Spec.boxed = boxed;
  m_Spec.offsetOn = offsetOn;
  m_Spec.offsetSize = offsetSize;
  m_Spec.labelFlags = flags;
  m_Spec.threshold = threshold;
  m_Spec.labelBaseline = baseline;
  m_Spec.labelCharge = charge;
  m_Spec.labelNoise = noise;
  m_Spec.labelResolution = resolution;
  m_Spec.labelWidth = width;
}

// A null flag leaves the extra mass information as it is, while mode and value are always
// replaced.
void CspecReport::SetExtraLabelling(int mode, double value, int* flag) {
  m_nExtraLabellingMode = mode;
  m_dExtraLabellingValue = value;
  if (flag) m_bExtraMassInfo = *flag;
}

int CspecReport::GetExtraLabelling(int* mode, double* value) const {
  if (mode) *mode = m_nExtraLabellingMode;
  if (value) *value = m_dExtraLabellingValue;
  return m_bExtraMassInfo;
}

void CspecReport::Set3dStyles(int overlay, double elevation, double skew, int backdrop) {
  m_Spec.overlay = overlay;
  m_Spec.elevation = elevation;
  m_Spec.skew = skew;
  m_Spec.drawBackdrop = backdrop;
}

void CspecReport::SetColors(COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5, COLORREF c6,
                            COLORREF c7, COLORREF c8, COLORREF c9, COLORREF c10, COLORREF c11) {
  // This loop must run before the assignments below, because it compares with the old colours. If
  // the old regular colour is black, a black trace takes c1 and a red one stays red. Trace colours
  // start equal to the general ones, so they follow until they are set apart.
  for (int i = 0; i < kTraceColors; ++i) {
    if (m_Spec.traceCentroid[i] == m_Spec.centroidRegular) m_Spec.traceCentroid[i] = c1;
    if (m_Spec.traceProfile[i] == m_Spec.profileColor) m_Spec.traceProfile[i] = c3;
  }
  m_Spec.centroidRegular = c1;
  m_Spec.centroidSaturated = c2;
  m_Spec.profileColor = c3;
  m_Spec.shade0 = c4;
  m_Spec.shade20 = c5;
  m_Spec.shade40 = c6;
  m_Spec.shade60 = c7;
  m_Spec.shade80 = c8;
  m_Spec.shade100 = c9;
  m_Spec.centroidReference = c10;
  m_Spec.centroidException = c11;
}

void CspecReport::SetPerTraceColors(int trace, COLORREF centroid, COLORREF profile) {
  if (!ColorTrace(trace)) return;  // colours exist for traces 0..7 only
  m_Spec.traceCentroid[trace] = centroid;
  m_Spec.traceProfile[trace] = profile;
}

void CspecReport::SetPerTraceColorToSingleColor(int trace) {
  // The trace gets the present general colours by value. Being equal to them, it also follows the
  // next SetColors.
  SetPerTraceColors(trace, m_Spec.centroidRegular, m_Spec.profileColor);
}

// Works on two levels: mode and allTheSame say which peak a spectrum is normalised to, while the
// base class call sets the range of the page.
void CspecReport::SetNormalization(NormMode mode, int allTheSame, double low, double high, int autoRange) {
  m_Spec.normMode = mode;
  m_Spec.allTheSame = allTheSame;
  CgraphReport::SetNormalization(autoRange ? Ctrace::AutoRange : Ctrace::PercentOfBase, low, high);
}

void CspecReport::FixScaleValue(double value, int on) {
  m_Spec.fixedScale = value;
  m_Spec.fixedScaleOn = on;
}

void CspecReport::SetElemCompLabelling(int on, int nBest, int theoMass, int rdbe, int massDev, int massDevStyle) {
  SetElemCompLabelling(on, nBest, theoMass, rdbe, massDev);
  m_nMassDevStyle = massDevStyle;
}

// Leaves the mass deviation style untouched; the overload with six arguments calls this one and
// then sets the style.
void CspecReport::SetElemCompLabelling(int on, int nBest, int theoMass, int rdbe, int massDev) {
  m_bElemCompLabelling = on;
  m_nBestFormulae = nBest;
  m_bShowTheoMass = theoMass;
  m_bShowRDBE = rdbe;
  m_bShowMassDev = massDev;
}

void CspecReport::SetElemCompLabellingStyle(int on, int theoMass, int rdbe, int massDev, int massDevStyle) {
  // Passes the present number of formulae back in, so that a change of style does not alter it.
  SetElemCompLabelling(on, m_nBestFormulae, theoMass, rdbe, massDev, massDevStyle);
}

// The report keeps ownership, so the pointer is good only until the trace list is cleared or
// rebuilt.
Cspec* CspecReport::GetTrace(int i) const {
  if (i < 0 || i >= static_cast<int>(m_Traces.size())) return nullptr;
  return m_Traces[static_cast<size_t>(i)].get();
}
