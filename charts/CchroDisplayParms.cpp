// CchroDisplay's settings exchanged with the host: the plain options record
// and the raw-file library's real-time chromatogram record.
#include "charts/CchroDisplay.h"
#include "platform/rawfile/CRealTimeChro.h"

// A slot number out of range is ignored, with no sign to the caller.
void CchroDisplay::SetChroTraceParms(const CChroTrace& trace, int i, VirtualDeviceType device) {
  if (ValidSlot(i)) Slot(i).SetChroTraceParameters(trace, device);
}

void CchroDisplay::GetChroTraceParms(CChroTrace* trace, int i) {
  if (!ValidSlot(i) || trace == nullptr) return;
  Slot(i).GetChroTraceParameters(trace);
  // The colour belongs to the display's settings and not to the slot, so it is set after the slot
  // has filled the record and replaces any colour stored there.
  trace->SetColor(m_ChroSettings.plotColours[i]);
}

// Takes over a whole record: display settings first, then each slot. Most values pass through the
// same setters as the option pages, the rest are stored directly. The normalisation limits are
// replaced, but normalMode is not touched.
void CchroDisplay::SetAllChroDispParms(const CRealTimeChro& record, VirtualDeviceType device) {
  // The record brings a definite time range, so the view must stop following the data; otherwise
  // later data could move the range set below.
  ClearRangeFollowsData();
  const CRealTimeChro::Style& style = record.m_Style;
  SetStyles(static_cast<Style>(style.style), style.overlay, style.elevation, style.skew, style.backdrop);
  const CRealTimeChro::Labels& l = record.m_Labels;
  // The record's labels have no component name flag, so the display's present one is passed back
  // in and survives the call.
  SetLabelling(l.retentionTime, l.retentionTimeDecimals, l.scanNumber, l.basePeak, l.rotated, l.boxed, l.offset,
               l.offsetSize, l.flags, l.threshold, m_ChroSettings.labelComponentName);
  SetDetectedPeakLabelling(l.area, l.signalToNoise, l.height);
  const CRealTimeChro::Normalization& n = record.m_Normalization;
  m_Settings.normalLow = n.low;
  m_Settings.normalHigh = n.high;
  m_ChroSettings.normalisation = n.normalisation;
  // With an argument FixScale sets the flag; without one, as in GetAllChroDispParms, it reads it.
  m_Block.FixScale(n.fixScale);
  const CRTChroOther& other = record.m_Other;
  SetRange(other.m_dTimeRangeStart, other.m_dTimeRangeEnd);
  m_Block.SetSmoothingUsage(other.m_bSmoothing, static_cast<SmoothingTypes>(other.m_nSmoothingType));
  // SetSmoothingUsage covers only the switch and the type, so the number of points needs this
  // second call.
  m_Block.SetNumSmoothingPoints(other.m_nSmoothingPoints);
  m_ChroSettings.backdropColour = other.m_BackdropColor;
  SetSplits(record.m_Split.split, record.m_Split.divisions);
  SetXAxisName(record.m_XAxis.Label());
  m_Settings.xOption = record.m_XAxis.m_nMode;
  // The record has one Y axis, which stands for plot 0 here and in GetAllChroDispParms. The names
  // of other plots are not set by this call.
  SetYAxisName(0, record.m_YAxis.Label());
  m_Settings.yOption = record.m_YAxis.m_nMode;
  SetAxisOffsets(record.m_XAxis.m_bOffset, record.m_XAxis.m_dOffset, record.m_YAxis.m_bOffset,
                 record.m_YAxis.m_dOffset);
  for (int k = 0; k < kSlots; ++k) SetChroTraceParms(record[k], k, device);
}

// Counterpart of SetAllChroDispParms: a setting added to one of them has to be added to the other,
// or it is lost on a round trip. A null record is ignored.
void CchroDisplay::GetAllChroDispParms(CRealTimeChro* record) {
  if (record == nullptr) return;
  const ChroSettings& s = m_ChroSettings;
  // Filled by position, so the order must match the fields of Style: `overlay` comes first and
  // `style` last, with a constant 0 in second place. Reordering that structure would shift the
  // values without a compile error.
  record->m_Style = {s.overlay, 0, s.elevation, s.skew, s.backdrop, s.style};
  CRealTimeChro::Labels& l = record->m_Labels;
  l.retentionTime = s.labelRetentionTime;
  l.scanNumber = s.labelScanNumber;
  l.basePeak = s.labelBasePeak;
  l.flags = s.labelFlags;
  l.offset = s.offsetLabels;
  l.rotated = s.rotatedLabels;
  l.boxed = s.boxedLabels;
  l.offsetSize = s.offsetSize;
  l.threshold = s.labelThreshold;
  l.area = s.labelArea;
  l.signalToNoise = s.labelSignalToNoise;
  l.height = s.labelHeight;
  l.retentionTimeDecimals = s.retentionTimeDecimals;
  // Also filled by position: low, high, normalisation, then the scale flag.
  record->m_Normalization = {m_Settings.normalLow, m_Settings.normalHigh, s.normalisation, m_Block.FixScale()};
  CRTChroOther& other = record->m_Other;
  other.TimeRangeStart(m_Settings.rangeLow);
  other.TimeRangeEnd(m_Settings.rangeHigh);
  // The block hands out its smoothing through three reference arguments, so locals take the values
  // before they go into the record's own fields.
  int smoothing = 0, points = 0;
  SmoothingTypes type = SMOOTHING_BOXCAR;
  m_Block.GetSmoothingParameters(smoothing, type, points);
  other.m_bSmoothing = smoothing;
  other.m_nSmoothingType = type;
  other.m_nSmoothingPoints = points;
  other.m_BackdropColor = s.backdropColour;
  record->m_Split = {m_Settings.splitOn, m_Settings.splitCount};
  record->m_XAxis.Label(GetXAxisName());
  record->m_XAxis.m_nMode = m_Settings.xOption;
  record->m_XAxis.m_bOffset = m_Settings.xOffsetOn;
  record->m_XAxis.m_dOffset = m_Settings.xOffset;
  record->m_YAxis.Label(GetYAxisName(0));
  record->m_YAxis.m_nMode = m_Settings.yOption;
  record->m_YAxis.m_bOffset = m_Settings.yOffsetOn;
  record->m_YAxis.m_dOffset = m_Settings.yOffset;
  // Each slot writes straight into the record's own trace entry, colour included.
  for (int k = 0; k < kSlots; ++k) GetChroTraceParms(&(*record)[k], k);
}

// Copies the settings out one by one; SetDisplayOptions is the way back. The time range, the
// smoothing and the slots' own parameters are not part of this record, unlike the real-time one.
void CchroDisplay::GetDisplayOptions(ChroDisplayOptions* options) {
  if (options == nullptr) return;
  const ChroSettings& s = m_ChroSettings;
  ChroDisplayOptions& o = *options;
  o.overlay = s.overlay;
  o.elevation = s.elevation;
  o.skew = s.skew;
  o.backdrop = s.backdrop;
  o.backdropColour = s.backdropColour;
  // Runs over the slots, while SetDisplayOptions reads entries 0 to 7 by number; the two must
  // cover the same colours.
  for (int k = 0; k < kSlots; ++k) o.plotColours[k] = s.plotColours[k];
  o.labelRetentionTime = s.labelRetentionTime;
  o.labelScanNumber = s.labelScanNumber;
  o.labelComponentName = s.labelComponentName;
  o.labelBasePeak = s.labelBasePeak;
  o.labelArea = s.labelArea;
  o.labelSignalToNoise = s.labelSignalToNoise;
  o.labelHeight = s.labelHeight;
  o.rotated = s.rotatedLabels;
  o.boxed = s.boxedLabels;
  o.offsetLabels = s.offsetLabels;
  o.offsetSize = s.offsetSize;
  o.labelFlags = s.labelFlags;
  o.labelThreshold = s.labelThreshold;
  o.normalisationLow = m_Settings.normalLow;
  o.normalisationHigh = m_Settings.normalHigh;
  // The mode shrinks to a yes or no: PercentOfBase and FixedRange both come out as 0.
  o.autoRange = m_Settings.normalMode == Ctrace::AutoRange ? 1 : 0;
  o.normalisation = s.normalisation;
  o.style = s.style;
  o.xAxisName = GetXAxisName();
  o.yAxisName = GetYAxisName(0);
  o.xAxisNamed = m_Settings.xNamed;
  o.yAxisNamed = m_Settings.yNamed;
  o.xAxisOffset = m_Settings.xOffsetOn;
  o.yAxisOffset = m_Settings.yOffsetOn;
  o.splitTimeRange = m_Settings.splitOn;
  o.divisions = m_Settings.splitCount;
  o.retentionTimeDecimals = s.retentionTimeDecimals;
}

// Applies the record through the setters where there is one. Only plot 0 gets a Y-axis name, and a
// null record changes nothing.
void CchroDisplay::SetDisplayOptions(ChroDisplayOptions* options) {
  if (options == nullptr) return;
  const ChroDisplayOptions& o = *options;
  SetStyles(static_cast<Style>(o.style), o.overlay, o.elevation, o.skew, o.backdrop);
  SetColors(o.backdropColour, o.plotColours[0], o.plotColours[1], o.plotColours[2], o.plotColours[3],
            o.plotColours[4], o.plotColours[5], o.plotColours[6], o.plotColours[7]);
  SetLabelling(o.labelRetentionTime, o.retentionTimeDecimals, o.labelScanNumber, o.labelBasePeak, o.rotated, o.boxed,
               o.offsetLabels, o.offsetSize, o.labelFlags, o.labelThreshold, o.labelComponentName);
  SetDetectedPeakLabelling(o.labelArea, o.labelSignalToNoise, o.labelHeight);
  m_Settings.normalLow = o.normalisationLow;
  m_Settings.normalHigh = o.normalisationHigh;
  // A 0 does not say which of the other modes is meant, so it leaves the mode in force: a display
  // in FixedRange stays in FixedRange.
  if (o.autoRange) m_Settings.normalMode = Ctrace::AutoRange;
  m_ChroSettings.normalisation = o.normalisation;
  SetXAxisName(o.xAxisName);
  SetYAxisName(0, o.yAxisName);
  // The two flags follow the name setters, so the record's values stand even if a setter changes
  // them.
  m_Settings.xNamed = o.xAxisNamed;
  m_Settings.yNamed = o.yAxisNamed;
  // Only the switches are in this record; SetAllChroDispParms uses SetAxisOffsets, which takes the
  // sizes too.
  SetAxisOffsetsFlags(o.xAxisOffset, o.yAxisOffset);
  SetSplits(o.splitTimeRange, o.divisions);
}
