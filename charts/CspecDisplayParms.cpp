// CspecDisplay: the look of a spectrum display exchanged with the host as
// one options record, and the settings exchanged with the raw-file
// library's real-time spectrum record.
#include "charts/CspecDisplay.h"

#include "platform/rawfile/RealTimeSpectrumSettings.h"

// Most fields are written straight into the settings, and a null record changes nothing. The
// record carries only the two end shades, so shades 20 to 80 keep their values, as does the
// label-width flag.
void CspecDisplay::SetDisplayOptions(const SpecDisplayOptions* o) {
  if (!o) return;
  m_Spec.overlay = o->overlay;
  m_Spec.elevation = o->elevation;
  m_Spec.skew = o->skew;
  m_Spec.drawBackdrop = o->drawBackdrop;
  m_Spec.backColor = o->backdropColor;
  m_Spec.labelMass = o->labelMass;
  m_Spec.decimals = o->labelDecimals;
  m_Spec.rotated = o->rotated;
  m_Spec.boxed = o->boxed;
  m_Spec.offsetOn = o->offsetLabels;
  m_Spec.offsetSize = o->offsetSize;
  m_Spec.labelFlags = o->labelFlags;
  m_Spec.threshold = o->threshold;
  m_Spec.style = o->style;
  m_Spec.profileColor = o->profileColor;
  m_Spec.shade0 = o->shade0;
  m_Spec.shade100 = o->shade100;
  m_Spec.centroidRegular = o->centroidRegular;
  m_Spec.centroidSaturated = o->centroidSaturated;
  m_Spec.centroidReference = o->centroidReference;
  m_Spec.centroidException = o->centroidException;
  // The limits are stored even when automatic ranging is on, so GetDisplayOptions returns them in
  // either mode.
  m_Settings.normalLow = o->intensityLow;
  m_Settings.normalHigh = o->intensityHigh;
  // GetDisplayOptions reports 0 for every mode other than automatic, a fixed range included.
  // Leaving the mode alone on 0 lets a record that was read and written back keep a fixed range
  // fixed.
  if (o->autoRange) m_Settings.normalMode = Ctrace::AutoRange;
  m_Spec.normMode = o->normaliseTo;
  m_Spec.allTheSame = o->allScansSame;
  SetXAxisName(o->xName);
  // Only plot 0 takes the record's name, and GetDisplayOptions reads the name of plot 0 to match.
  SetYAxisName(0, o->yName);
  CString zName = o->zName;
  SetZAxis(m_Settings.zOption, zName, static_cast<Named>(o->zNamed));
  // The x and y flags follow their name setters, so the record's values are the ones that stay.
  // The z flag went in together with its name above.
  m_Settings.xNamed = o->xNamed;
  m_Settings.yNamed = o->yNamed;
  SetAxisOffsetsFlags(o->xOffsetOn, o->yOffsetOn);
  SetSplits(o->splitRange, o->sections);
  // These four are reduced to 0 or 1, so a host value of 5 is stored, and later read back, as 1.
  m_Spec.labelBaseline = o->labelBaseline ? 1 : 0;
  m_Spec.labelCharge = o->labelCharge ? 1 : 0;
  m_Spec.labelNoise = o->labelNoise ? 1 : 0;
  m_Spec.labelResolution = o->labelResolution ? 1 : 0;
}

// Fills every field of the record, so the caller need not prepare it. A null pointer is ignored.
void CspecDisplay::GetDisplayOptions(SpecDisplayOptions* o) {
  if (!o) return;
  o->overlay = m_Spec.overlay;
  o->elevation = m_Spec.elevation;
  o->skew = m_Spec.skew;
  o->drawBackdrop = m_Spec.drawBackdrop;
  o->backdropColor = m_Spec.backColor;
  o->labelMass = m_Spec.labelMass;
  o->labelDecimals = m_Spec.decimals;
  o->rotated = m_Spec.rotated;
  o->boxed = m_Spec.boxed;
  o->offsetLabels = m_Spec.offsetOn;
  o->offsetSize = m_Spec.offsetSize;
  o->labelFlags = m_Spec.labelFlags;
  o->threshold = m_Spec.threshold;
  o->style = m_Spec.style;
  o->profileColor = m_Spec.profileColor;
  o->shade0 = m_Spec.shade0;
  o->shade100 = m_Spec.shade100;
  o->centroidRegular = m_Spec.centroidRegular;
  o->centroidSaturated = m_Spec.centroidSaturated;
  o->centroidReference = m_Spec.centroidReference;
  o->centroidException = m_Spec.centroidException;
  o->intensityLow = m_Settings.normalLow;
  o->intensityHigh = m_Settings.normalHigh;
  o->autoRange = m_Settings.normalMode == Ctrace::AutoRange ? 1 : 0;
  o->normaliseTo = m_Spec.normMode;
  o->allScansSame = m_Spec.allTheSame;
  o->xName = GetXAxisName();
  o->yName = GetYAxisName(0);
  o->zName = GetZAxisName();
  o->xNamed = m_Settings.xNamed;
  o->yNamed = m_Settings.yNamed;
  o->zNamed = m_Settings.zNamed;
  o->xOffsetOn = m_Settings.xOffsetOn;
  o->yOffsetOn = m_Settings.yOffsetOn;
  o->splitRange = m_Settings.splitOn;
  o->sections = m_Settings.splitCount;
  o->labelBaseline = m_Spec.labelBaseline;
  o->labelCharge = m_Spec.labelCharge;
  o->labelNoise = m_Spec.labelNoise;
  o->labelResolution = m_Spec.labelResolution;
}

// The record and the display's settings, block by block.
void CspecDisplay::SetAllSpecDispParms(const CRealTimeSpec& r) {
  Set3dStyles(r.m_Style.overlay, r.m_Style.elevation, r.m_Style.skew, r.m_Style.backdrop);
  m_Spec.style = r.m_Style.style;
  const CRealTimeSpec::Colors& c = r.m_Colors;
  m_Spec.profileColor = c.profile;
  m_Spec.shade0 = c.shade0;
  m_Spec.shade100 = c.shade100;
  m_Spec.centroidRegular = c.regular;
  m_Spec.centroidSaturated = c.saturated;
  m_Spec.centroidReference = c.reference;
  m_Spec.centroidException = c.exception;
  m_Spec.backColor = c.backdrop;
  // The setter takes the value first and the switch second, the reverse of the order
  // GetAllSpecDispParms uses to fill the same block.
  FixScaleValue(r.m_FixedScale.value, r.m_FixedScale.on);
  const CRealTimeSpec::Labels& l = r.m_Labels;
  m_Spec.labelMass = l.mass;
  m_Spec.decimals = l.decimals;
  m_Spec.rotated = l.rotated;
  m_Spec.boxed = l.boxed;
  m_Spec.offsetOn = l.offset;
  m_Spec.offsetSize = l.offsetSize;
  m_Spec.labelFlags = l.flags;
  m_Spec.threshold = l.threshold;
  const CRealTimeSpec::Normalization& n = r.m_Normalization;
  // Here the automatic flag is passed on whether it is set or not, unlike in SetDisplayOptions,
  // where 0 leaves the mode alone.
  SetNormalization(static_cast<NormMode>(n.normaliseTo), n.allTheSame, n.low, n.high, n.autoRange);
  SetSplits(r.m_Split.split, r.m_Split.sections);
  // Each limit has its own flag for following the data, so one end of the mass range can be held
  // while the other moves.
  m_Settings.rangeLow = r.m_MassRange.low;
  m_Settings.rangeHigh = r.m_MassRange.high;
  SetRangeFollowsData(r.m_MassRange.lowFull, r.m_MassRange.highFull);
  m_bAverage = r.m_Processing.average;
  m_bSmoothing = r.m_Processing.smoothing;
  m_SmoothingType = static_cast<SmoothingTypes>(r.m_Processing.smoothingType);
  m_nSmoothingPoints = r.m_Processing.smoothingPoints;
  SetAxisOffsetsFlags(r.m_XAxis.m_bOffset, r.m_YAxis.m_bOffset);
  m_Settings.xOffset = r.m_XAxis.m_dOffset;
  m_Settings.yOffset = r.m_YAxis.m_dOffset;
  CString x = r.m_XAxis.Label(), y = r.m_YAxis.Label(), z = r.m_ZAxis.Label();
  // The display's own named flags are passed back in, so the record changes the axis modes and
  // labels but supplies no new flags. The y label goes to plot 0, the one GetAllSpecDispParms
  // reads.
  SetXAxis(r.m_XAxis.m_nMode, x, static_cast<Named>(m_Settings.xNamed));
  SetYAxis(r.m_YAxis.m_nMode, y, static_cast<Named>(m_Settings.yNamed), 0);
  SetZAxis(r.m_ZAxis.m_nMode, z, static_cast<Named>(m_Settings.zNamed));
}

void CspecDisplay::GetAllSpecDispParms(CRealTimeSpec* r) {
  if (!r) return;
  // The braced lists in this method go by position, so their order must match the fields of the
  // record's blocks. Many neighbours share a type, and two swapped values would still compile.
  r->m_Style = {m_Spec.overlay, m_Spec.elevation, m_Spec.skew, m_Spec.drawBackdrop, m_Spec.style};
  r->m_Colors = {m_Spec.profileColor,      m_Spec.shade0,          m_Spec.shade100,          m_Spec.centroidRegular,
                 m_Spec.centroidSaturated, m_Spec.centroidReference, m_Spec.centroidException, m_Spec.backColor};
  r->m_FixedScale = {m_Spec.fixedScaleOn, m_Spec.fixedScale};
  r->m_Labels = {m_Spec.labelMass, m_Spec.decimals,   m_Spec.rotated,    m_Spec.boxed,
                 m_Spec.offsetOn,  m_Spec.offsetSize, m_Spec.labelFlags, m_Spec.threshold};
  // The order differs from the SetNormalization call above: the limits and the automatic flag come
  // first, then the mode and the all-the-same flag. A fixed range is written as 0, like any other
  // range that is not automatic.
  r->m_Normalization = {m_Settings.normalLow, m_Settings.normalHigh, m_Settings.normalMode == Ctrace::AutoRange ? 1 : 0,
                        m_Spec.normMode, m_Spec.allTheSame};
  r->m_Split = {m_Settings.splitOn, m_Settings.splitCount};
  r->m_MassRange = {m_Settings.rangeLow, m_Settings.rangeHigh, m_Settings.lowFollowsData, m_Settings.highFollowsData};
  r->m_Processing = {m_bAverage, m_bSmoothing, m_SmoothingType, m_nSmoothingPoints};
  r->m_XAxis.m_nMode = m_Settings.xOption;
  r->m_XAxis.m_bOffset = m_Settings.xOffsetOn;
  r->m_XAxis.m_dOffset = m_Settings.xOffset;
  r->m_XAxis.Label(GetXAxisName());
  r->m_YAxis.m_nMode = m_Settings.yOption;
  r->m_YAxis.m_bOffset = m_Settings.yOffsetOn;
  r->m_YAxis.m_dOffset = m_Settings.yOffset;
  r->m_YAxis.Label(GetYAxisName(0));
  r->m_ZAxis.m_nMode = m_Settings.zOption;
  r->m_ZAxis.Label(GetZAxisName());
  // A caller that wants a filter in the record must set it after this call, since any earlier one
  // is replaced here.
  r->m_ScanFilter = CFilter();
}
