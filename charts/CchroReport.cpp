/*
 * Keeps the settings and axis names of a chromatogram page; no drawing happens here. Most setters
 * only write m_ChroSettings, and the values reach the traces when Draw binds them, so a change
 * shows at the next drawing. The default Y-axis names lie in static tables shared by all reports,
 * chosen by device type and indexed by row and plot. Constructing a report fills those tables,
 * after which SetLabelStrings copies a name from them into the page.
 */
#include "charts/CchroReport.h"

#include "platform/registry/QuarrionDefaults.h"

// VERSIONABLE_SCHEMA lets Serialize receive records of other schema numbers and deal with them
// itself, where the archive would otherwise reject them.
IMPLEMENT_SERIAL(CchroReport, CgraphReport, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr UINT kMissingDetectorText = 4642;
// Added to the device type's value, so type 4 gives string 4647.
constexpr UINT kDeviceWords = 4643;  // + the device type, 0 .. 4

// These two checks stand before the indexing of the name tables and purity flags, which have no
// bounds check of their own.
bool ValidPlot(int plot) { return plot >= 0 && plot < CchroReport::kPlots; }
bool ValidRow(int row) { return row == 0 || row == 1; }

// The table of default Y-axis names of a device type.
CString (*NameTable(VirtualDeviceType device))[CchroReport::kPlots] {
  // The result points at the shared table itself, so writing through it changes the names for all
  // reports.
  if (device == MS_DEVICE) return CchroReportLabels::m_DefYnameMS;
  if (device == PDA_DEVICE || device == UV_DEVICE) return CchroReportLabels::m_DefYnameUV;
  return CchroReportLabels::m_DefYnameOther;
}

// One string serves all eight plots of the row, so it is loaded once and copied.
void FillRow(CString (*table)[CchroReport::kPlots], int row, UINT id) {
  CString text;
  text.LoadString(id);
  for (int plot = 0; plot < CchroReport::kPlots; ++plot) table[row][plot] = text;
}

}  // namespace

void CchroReport::LoadLabels() {
  LoadLabelStringsOnce(m_bLoadStrTblItems, {{&m_DefXname, 4445},
                                            {&m_DefYname, 4446},
                                            {&m_DefZname, 4447},
                                            {&m_DefZMSname, 4447},
                                            {&m_DefZUVname, 4286},
                                            {&m_MZlabel, 4448},
                                            {&m_MZMSlabel, 4448},
                                            {&m_MZUVlabel, 4287},
                                            {&m_RTlabel, 4449},
                                            {&m_Smoothlabel, 4628},
                                            {&m_BoxSmoothlabel, 4763},
                                            {&m_GausSmoothlabel, 4764}});
  // Every report starts from the string table's names, whatever an earlier
  // SetDefYName put there.
  FillRow(m_DefYnameMS, 0, 4531);
  FillRow(m_DefYnameMS, 1, 4532);
  FillRow(m_DefYnameUV, 0, 4529);
  FillRow(m_DefYnameUV, 1, 4530);
  FillRow(m_DefYnameOther, 0, 4925);
  FillRow(m_DefYnameOther, 1, 4924);
}

// The labels must be loaded first, because the axis names below are copied from them.
CchroReport::CchroReport() {
  LoadLabels();
  // The 2 stands unless the registry call changes it.
  int decimals = 2;
  GetQuarrionRetentionTimePrecision(decimals);
  m_ChroSettings.retentionTimeDecimals = decimals;
  SetXAxisName(m_DefXname);
  SetYAxisName(0, m_DefYname);
  m_sZAxisName = m_DefZname;
  SetMinimumNoise(MS_DEVICE);
  m_Tile.SetSize(65, 30);
  SetLabellingGaps(2.0, 1.0);
  const ChroSettings defaults;
  const COLORREF* c = defaults.plotColours;
  SetColors(defaults.backdropColour, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
  m_PeakLabels.SetFormulaExtraHeight(0.0);
}

CchroReport::CchroReport(const CchroReport& other)
    : CgraphReport(other),
      m_ChroSettings(other.m_ChroSettings),
      m_dMinimumNoise(other.m_dMinimumNoise),
      m_bComponentNamesAllowed(other.m_bComponentNamesAllowed),
      m_bSmoothing(other.m_bSmoothing),
      m_SmoothingType(other.m_SmoothingType),
      m_nSmoothingPoints(other.m_nSmoothingPoints),
      m_PkdSymbol(other.m_PkdSymbol) {
  // Copying a report also puts the shared Y-axis names back to the string table's, so names set
  // through SetDefYName have to be set again afterwards.
  LoadLabels();
  for (int i = 0; i < kPlots; ++i) m_bPurityEnabled[i] = other.m_bPurityEnabled[i];
}

CchroReport::~CchroReport() { ClearTraceList(); }

void CchroReport::SetStyles(Style style, int overlay, double elevation, double skew, int backdrop) {
  m_ChroSettings.style = style;
  m_ChroSettings.overlay = overlay;
  m_ChroSettings.elevation = elevation;
  m_ChroSettings.skew = skew;
  m_ChroSettings.backdrop = backdrop;
}

void CchroReport::SetLabelling(int rt, int rtDecimals, int scanNumber, int basePeak, int rotated, int boxed,
                               int offset, double offsetSize, int flags, double threshold, int name) {
  m_ChroSettings.labelRetentionTime = rt;
  m_ChroSettings.retentionTimeDecimals = rtDecimals;
  m_ChroSettings.labelScanNumber = scanNumber;
  m_ChroSettings.labelBasePeak = basePeak;
  m_ChroSettings.rotatedLabels = rotated;
  m_ChroSettings.boxedLabels = boxed;
  // The offset size counts only while this switch is non-zero; otherwise the traces are given an
  // offset of 0.
  m_ChroSettings.offsetLabels = offset;
  m_ChroSettings.offsetSize = offsetSize;
  m_ChroSettings.labelFlags = flags;
  // A percentage, turned into an intensity for each trace at drawing: 5 with a trace maximum of
  // 2000 gives 100.
  m_ChroSettings.labelThreshold = threshold;
  m_ChroSettings.labelComponentName = name;
}

void CchroReport::SetDetectedPeakLabelling(int area, int signalToNoise, int height) {
  m_ChroSettings.labelArea = area;
  m_ChroSettings.labelSignalToNoise = signalToNoise;
  m_ChroSettings.labelHeight = height;
}

// Sets two separate things: mode picks the peak that counts as full scale, applied by
// SetBaseModes, while low, high and autoRange set the intensity window of the page.
void CchroReport::SetNormalization(NormMode mode, double low, double high, int autoRange) {
  m_ChroSettings.normalisation = mode;
  CgraphReport::SetNormalization(autoRange ? Ctrace::AutoRange : Ctrace::PercentOfBase, low, high);
}

void CchroReport::SetColors(COLORREF backdrop, COLORREF plot1, COLORREF plot2, COLORREF plot3, COLORREF plot4,
                            COLORREF plot5, COLORREF plot6, COLORREF plot7, COLORREF plot8) {
  m_ChroSettings.backdropColour = backdrop;
  const COLORREF plots[kPlots] = {plot1, plot2, plot3, plot4, plot5, plot6, plot7, plot8};
  for (int i = 0; i < kPlots; ++i) m_ChroSettings.plotColours[i] = plots[i];
}

void CchroReport::EnablePurity(int trace, int flag) {
  if (ValidPlot(trace)) m_bPurityEnabled[trace] = flag;
}

int CchroReport::IsPurityEnabled(int trace) const { return ValidPlot(trace) ? m_bPurityEnabled[trace] : 0; }

void CchroReport::SetMinimumNoise(VirtualDeviceType device) {
  const bool tiny = device == ANALOG_DEVICE || device == AD_CARD_DEVICE || device == UV_DEVICE;
  m_dMinimumNoise = tiny ? 1e-9 : 1.0;
}

// A non-zero ok returns early and leaves the earlier message texts in place, unused while the
// detector counts as present.
void CchroReport::SetDetectorOk(int ok, VirtualDeviceType device) {
  m_ChroSettings.detectorPresent = ok;
  if (ok) return;
  m_sMissingDetector.LoadString(kMissingDetectorText);
  // Emptied first, so a device outside the range below gets no name instead of the one from an
  // earlier call.
  m_sMissingDetectorName.Empty();
  if (device >= MS_DEVICE && device <= UV_DEVICE) m_sMissingDetectorName.LoadString(kDeviceWords + device);
}

CString CchroReport::MissingDetectorText() const {
  CString text;
  // The loaded string is itself the format, and the device word fills its placeholder; a
  // translated string must keep that placeholder.
  text.Format(m_sMissingDetector, m_sMissingDetectorName.GetString());
  return text;
}

// Static, so the name applies to all reports, but a page that has already copied its name keeps it
// until SetLabelStrings runs again. A row or plot out of range is ignored.
void CchroReport::SetDefYName(VirtualDeviceType device, CString name, int row, int plot) {
  if (ValidRow(row) && ValidPlot(plot)) NameTable(device)[row][plot] = name;
}

CString CchroReport::GetDefYName(VirtualDeviceType device, int row, int plot) {
  return ValidRow(row) && ValidPlot(plot) ? NameTable(device)[row][plot] : CString();
}

// Every device other than MS gets the UV texts for the Z axis and the mass label, while the Y-axis
// name still comes from the device's own table. With a bad row or plot only the Y-axis name is
// skipped.
void CchroReport::SetLabelStrings(VirtualDeviceType device, int plot, int row) {
  if (device == MS_DEVICE) {
    m_sZAxisName = m_DefZMSname;
    m_MZlabel = m_MZMSlabel;
  } else {
    m_sZAxisName = m_DefZUVname;
    m_MZlabel = m_MZUVlabel;
  }
  if (ValidRow(row) && ValidPlot(plot)) SetYAxisName(plot, NameTable(device)[row][plot]);
  SetMinimumNoise(device);
}

void CchroReport::SetScaleAndLabelsBasedOnQuarrionConfig(VirtualDeviceType device, int plot) {
  SetLabelStrings(device, plot, 1);
  NameFromDetectorType(plot, GetQuarrionDefaultIsLabelFromDetectorForDevice(device));
  // The registry's 0 stands for percent, the reverse of the flag: 0 becomes 1, and all other
  // values become 0.
  SetPercentYScale(plot, GetQuarrionDefaultScalingForDevice(device) == 0 ? 1 : 0);
  CString label;
  GetQuarrionDefaultUserLabelForDevice(device, label);
  // Has to come after SetLabelStrings, which writes a table name for the same plot; the later call
  // decides which name stays.
  SetYAxisName(plot, label);
}
