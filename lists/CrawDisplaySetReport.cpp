// CrawDisplaySet::SetReport: switching the kind, with what the new display
// takes over from the old one: ranges, the data object and detector, and
// between the raw spectrum and the mass list the processing, labelling and
// background-subtraction settings.
#include "lists/CrawDisplaySet.h"

// What the old display answers before the switch.
struct CrawDisplaySet::Carried {
  // The ranges start at 0 and keep that value if the old display's getters write nothing.
  double m1 = 0.0, m2 = 0.0;  // mass range
  double t1 = 0.0, t2 = 0.0;  // time range
  SubtractSettings subtract;
  // Nonzero when the old display answered with subtraction settings. It stays 0 when there was no
  // old display, which keeps ApplySubtraction from running.
  int haveSubtract = 0;

  // The processing and labelling group, read from a raw spectrum or a mass
  // list only.
  int smoothing = 0;
  SmoothingTypes smoothingType = SMOOTHING_BOXCAR;
  int smoothingPoints = 0;
  int refine = 0;
  int refineNoise = 0;
  double refineWindow = 0.0;
  double tolerance = 0.0;
  ToleranceUnit unit = TOLERANCE_MMU;
  int userDefined = 0;
  int precision = 0;
  int includeReference = 0;
  // Filled by CaptureCarried and not by ReadProcessing, because the two displays name this getter
  // differently.
  int decimals = 0;
  int elemComp = 0;
  int theoMass = 0;
  int rdbe = 0;
  int massDeviation = 0;
  int massDeviationStyle = 0;
  int fromCentroid = 0;
  int centroidAlgorithm = 0;
  double mergeWidth = 0.0;
  double resolutionHeight = 0.0;
  int centNoiseFilter = 0;
  int centFilterPoints = 0;
  int centFilterRepeat = 0;
  bool showFlags = false;
  bool showBaseline = false;
  bool showCharge = false;
  bool showNoise = false;
  bool showResolution = false;
};

namespace {

// The group both the raw spectrum and the mass list answer by one name.
template <class Display, class Carried>
void ReadProcessing(const Display& d, Carried& c) {
  // Every getter here must exist under the same name in both displays, or one of the two
  // instantiations fails to compile. A setting added here also needs its writing side in both
  // directions of CarryOver.
  c.smoothing = d.GetSmoothingEnabled();
  c.smoothingType = d.GetSmoothingType();
  c.smoothingPoints = d.GetSmoothingPoints();
  c.refine = d.GetRefine();
  c.refineNoise = d.GetRefNoise();
  c.refineWindow = d.GetRefWin();
  c.tolerance = d.MassTolerance();
  c.unit = d.MassUnit();
  c.userDefined = d.UseUserDefined();
  c.precision = d.MassPrecision();
  c.includeReference = d.IncludeReference();
  // Reduced to 0 or 1, so the other display receives a plain on or off value.
  c.elemComp = d.IsElemCompLabellingEnabled() != 0 ? 1 : 0;
  c.theoMass = d.GetShowTheoreticalMass();
  c.rdbe = d.GetShowRDBEquivalents();
  c.massDeviation = d.GetShowMassDeviation();
  c.massDeviationStyle = d.GetShowMassDeviationStyle();
  c.fromCentroid = d.GetCalcLabelsFromCentroid();
  c.centroidAlgorithm = d.GetCentroidAlgorithm();
  c.mergeWidth = d.GetMergeWidth();
  c.resolutionHeight = d.GetResAtFractionalHeight();
  c.centNoiseFilter = d.GetCentNoiseFilterEnabled();
  c.centFilterPoints = d.GetCentFilterPoints();
  c.centFilterRepeat = d.GetCentFilterRepeat();
  c.showFlags = d.GetShowFlags() != 0;
  c.showBaseline = d.GetShowBaseline();
  c.showCharge = d.GetShowCharge();
  c.showNoise = d.GetShowNoise();
  c.showResolution = d.GetShowResolution();
}

// Shared by both directions of the switch. The names are those of the getters, with an argument to
// set the value. The decimals are left to the callers, since the displays have different setters
// for them.
template <class Display, class Carried>
void WriteTolerance(Display& d, const Carried& c) {
  d.MassPrecision(c.precision);
  d.MassTolerance(c.tolerance);
  d.UseUserDefined(c.userDefined);
  d.MassUnit(c.unit);
  d.IncludeReference(c.includeReference);
}

// Writes the centroiding values only. The flags, baseline, charge, noise and resolution switches
// stay with the callers, because their setters differ between the displays in name or argument.
template <class Display, class Carried>
void WriteCentroidingAndColumns(Display& d, const Carried& c) {
  d.SetCalcLabelsFromCentroid(c.fromCentroid);
  d.SetCentroidAlgorithm(c.centroidAlgorithm);
  d.SetMergeWidth(c.mergeWidth);
  d.SetResAtFractionalHeight(c.resolutionHeight);
  d.SetCentNoiseFilterEnabled(c.centNoiseFilter);
  d.SetCentFilterPoints(c.centFilterPoints);
  d.SetCentFilterRepeat(c.centFilterRepeat);
}

}  // namespace

// Switches in a fixed order: read the old display, repoint the three current pointers, then write
// to the new one. The range calls are forwarded through m_pCurrentDisplay, so reading after the
// repointing would ask the new display about itself. Choosing the kind already shown matches no
// carry-over case.
void CrawDisplaySet::SetReport(Report kind) {
  // A kind outside the thirteen is refused: the set keeps the one it has,
  // so that what it stores always loads.
  if (!IsKind(kind)) return;
  const Report old = m_Report;
  // False while no display is current, as in loading, where Serialize clears the pointer so that
  // the ranges and settings just read are not overwritten.
  const bool hadDisplay = m_pCurrentDisplay != nullptr;
  Carried carried;
  if (hadDisplay) carried = CaptureCarried(old);

  m_Report = kind;
  const Parts parts = PartsOf(kind);
  // From here on the forwarded range and subtraction calls reach the new display.
  m_pCurrentDisplay = parts.display;
  m_pGraphReport = parts.graph;
  m_pTextReport = parts.text;

  if (m_pCurrentDisplay != nullptr) {
    if (hadDisplay) CarryOver(kind, old, carried);
    if ((kind == RawSpectrum || kind == MassList) && carried.haveSubtract) ApplySubtraction(kind, carried);
  }
  // Runs after every accepted switch, for all the text displays, so the bar of the one being left
  // does not stay on screen.
  Covered();
}

// Must run while the old display is still current, because the ranges and subtraction settings
// come through the forwarders. The processing group is read straight from the member display, and
// for other kinds it keeps its defaults.
CrawDisplaySet::Carried CrawDisplaySet::CaptureCarried(Report old) {
  Carried c;
  GetMassRange(&c.m1, &c.m2);
  GetTimeRange(&c.t1, &c.t2);
  c.haveSubtract = GetSubtractSettings(&c.subtract);
  if (old == RawSpectrum) {
    ReadProcessing(m_SpecDisplay, c);
    c.decimals = m_SpecDisplay.GetLabelDecimals();
  } else if (old == MassList) {
    ReadProcessing(m_MassListDisplay, c);
    c.decimals = m_MassListDisplay.MassListDecimals();
  }
  return c;
}

// Reads the member displays directly, not the current one, so it still gives the old kind's object
// after the switch. Kinds without a case give a default-constructed object.
CDataObj CrawDisplaySet::OldDataObject(Report old) {
  CDataObj object;
  switch (old) {
    case RawSpectrum: {
      const int highlight = m_SpecDisplay.GetHighLight();
      m_SpecDisplay.GetTheDataObjToPlot(object, static_cast<unsigned>(highlight));
      // The detector is that of the highlighted trace and replaces whatever the object held.
      object.DetectorType(m_SpecDisplay.DetectorType(highlight));
      break;
    }
    case Chromatogram: {
      const int highlight = m_ChroDisplay.GetHighLight();
      m_ChroDisplay.GetTheDataObjToPlot(object, static_cast<unsigned>(highlight));
      object.DetectorType(m_ChroDisplay.DetectorType(highlight));
      break;
    }
    case MassList:
      m_MassListDisplay.GetTheDataObj(object);
      break;
    case ScanHeader:
      m_ScanHeaderDisplay.GetTheDataObj(object);
      break;
    case ScanTypes:
      m_ScanTypeDisplay.GetTheDataObj(object);
      break;
    default:
      break;
  }
  return object;
}

// Called with the new display already current: SetMassRange and SetTimeRange write to it, while
// the old display is still read through its member. A pair of kinds without a branch carries
// nothing, and the new display keeps what it had.
void CrawDisplaySet::CarryOver(Report kind, Report old, Carried& c) {
  const auto oldIs = [old](std::initializer_list<Report> kinds) {
    for (Report k : kinds)
      if (k == old) return true;
    return false;
  };
  switch (kind) {
    case RawSpectrum:
      if (old == MassList) {
        CspecRawDisplay& spec = m_SpecDisplay;
        SetMassRange(c.m1, c.m2);
        SetTimeRange(c.t1, c.t2);
        spec.SetFilter(&m_MassListDisplay.GetFilter());
        spec.SetSmoothingUsage(c.smoothing, c.smoothingType);
        spec.SetNumSmoothingPoints(c.smoothingPoints);
        spec.SetRefineUsage(c.refine, c.refineNoise, c.refineWindow);
        spec.SetDetector(m_MassListDisplay.DetectorType());
        const int highlight = spec.GetHighLight();
        // The object is the spectrum's own for its highlighted trace; only the detector is taken
        // from the mass list before it is plotted again.
        CDataObj object;
        spec.GetTheDataObjToPlot(object, static_cast<unsigned>(highlight));
        object.DetectorType(m_MassListDisplay.DetectorType());
        spec.EnableTrace(highlight, 1);
        spec.SetTheDataObjToPlot(object, highlight, 1);
        WriteTolerance(spec, c);
        spec.SetDecimalInReport(c.decimals);
        spec.SetDataValid(0);
        spec.EnableElemCompLabelling(c.elemComp);
        spec.SetShowTheoreticalMass(c.theoMass);
        spec.SetShowRDBEquivalents(c.rdbe);
        spec.SetShowMassDeviation(c.massDeviation);
        spec.SetShowMassDeviationStyle(c.massDeviationStyle);
        WriteCentroidingAndColumns(spec, c);
        spec.SetShowFlags(c.showFlags ? 1 : 0);
        spec.SetShowBaseline(c.showBaseline);
        spec.SetShowCharge(c.showCharge);
        spec.SetShowNoise(c.showNoise);
        spec.SetShowResolution(c.showResolution);
      } else if (oldIs({ScanHeader, StatusLog, ScanTypes})) {
        // The start is used for both ends, so a range of 2.0 to 3.0 arrives as the single time
        // 2.0.
        SetTimeRange(c.t1, c.t1);
      }
      break;
    case Map:
      // These kinds hand the map their data object and mass range; a chromatogram below hands it
      // the time range instead.
      if (old == RawSpectrum || oldIs({MassList, ScanHeader, ScanTypes})) {
        CDataObj object = OldDataObject(old);
        m_MapDisplay.SetTheDataObj(object);
        SetMassRange(c.m1, c.m2);
      } else if (old == Chromatogram) {
        CDataObj object = OldDataObject(old);
        m_MapDisplay.SetTheDataObj(object);
        SetTimeRange(c.t1, c.t2);
      }
      break;
    case MassList: {
      CmassListDisplay& list = m_MassListDisplay;
      if (old == RawSpectrum) {
        CDataObj object = OldDataObject(old);
        list.SetTheDataObj(object);
        SetMassRange(c.m1, c.m2);
        SetTimeRange(c.t1, c.t2);
        list.SetFilter(&m_SpecDisplay.GetFilter());
        list.SetSmoothingUsage(c.smoothing, c.smoothingType);
        list.SetNumSmoothingPoints(c.smoothingPoints);
        list.SetRefineUsage(c.refine, c.refineNoise, c.refineWindow);
        WriteTolerance(list, c);
        list.MassListDecimals(c.decimals);
        // One call sets the whole labelling group, so the list's own best-formulae setting is
        // passed back to keep it unchanged.
        list.SetElemCompLabelling(c.elemComp, list.GetShowNBestFormulae(), c.theoMass, c.rdbe, c.massDeviation,
                                  c.massDeviationStyle);
        WriteCentroidingAndColumns(list, c);
        list.SetShowFlags(c.showFlags);
        list.SetShowBaseline(c.showBaseline);
        list.SetShowCharge(c.showCharge);
        list.SetShowNoise(c.showNoise);
        // The mass list's counterpart of the spectrum's SetShowResolution.
        list.SetbShowesolution(c.showResolution);
        list.SetDataValid(0);
      } else if (old == Chromatogram) {
        CDataObj object = OldDataObject(old);
        list.SetTheDataObj(object);
        SetMassRange(c.m1, c.m2);
        list.SetDataValid(0);
      } else if (old == ScanHeader) {
        CDataObj object = OldDataObject(old);
        list.SetTheDataObj(object);
        SetMassRange(c.m1, c.m2);
        list.SetDataValid(0);
        SetTimeRange(c.t1, c.t2);
      } else if (old == StatusLog) {
        SetTimeRange(c.t1, c.t2);
      } else if (old == ScanTypes) {
        SetTimeRange(c.t1, c.t2);
        SetMassRange(c.m1, c.m2);
        CDataObj object = OldDataObject(old);
        list.SetTheDataObj(object);
      }
      break;
    }
    case ScanHeader:
    case ScanTypes: {
      // The scan header and scan types take the same things; each takes
      // from the other.
      ScanTextDisplay& text = kind == ScanHeader ? static_cast<ScanTextDisplay&>(m_ScanHeaderDisplay)
                                                 : static_cast<ScanTextDisplay&>(m_ScanTypeDisplay);
      // Lets one branch serve both directions between the two kinds.
      const Report partner = kind == ScanHeader ? ScanTypes : ScanHeader;
      if (old == RawSpectrum) {
        text.SetTheDataObj(OldDataObject(old));
        SetTimeRange(c.t1, c.t2);
      } else if (old == Chromatogram) {
        // Only the data object is taken from a chromatogram; the display keeps its own time range.
        text.SetTheDataObj(OldDataObject(old));
      } else if (old == MassList || old == partner) {
        SetTimeRange(c.t1, c.t2);
        text.SetTheDataObj(OldDataObject(old));
      } else if (old == StatusLog || (kind == ScanTypes && old == TuneMethod)) {
        // Coming from a tune method, only the scan types take the time range; the scan header
        // takes nothing.
        SetTimeRange(c.t1, c.t2);
      }
      break;
    }
    case TuneMethod:
      if (oldIs({RawSpectrum, MassList, ScanHeader, StatusLog, ScanTypes})) SetTimeRange(c.t1, c.t2);
      break;
    case StatusLog:
      // The tune method is not among the sources here, although it takes the time range from a
      // status log itself.
      if (oldIs({RawSpectrum, MassList, ScanHeader, ScanTypes})) SetTimeRange(c.t1, c.t2);
      break;
    default:  // chromatogram, ion map, run header, instrument method, error log, processed spectrum
      break;
  }
}

// The raw spectrum is written through its member, the mass list through the forwarded SubtractReg
// and ClearSubtract. The mass list must therefore already be the current display.
void CrawDisplaySet::ApplySubtraction(Report kind, const Carried& c) {
  const SubtractSettings& s = c.subtract;
  if (kind == RawSpectrum) {
    m_SpecDisplay.SetBkgRgn1Usage(s.useRegion1);
    m_SpecDisplay.SetBkgRgn2Usage(s.useRegion2);
    // The time ranges are written even for a region that is switched off.
    m_SpecDisplay.SetBkgRgn1TimeRange(s.region1Start, s.region1End);
    m_SpecDisplay.SetBkgRgn2TimeRange(s.region2Start, s.region2End);
    return;
  }
  const struct {
    int used;
    double start, end;
  } regions[2] = {{s.useRegion1, s.region1Start, s.region1End}, {s.useRegion2, s.region2Start, s.region2End}};
  // Regions count from 1 and the array from 0. If region 1 is used from 0.5 to 1.0 and region 2 is
  // not, this calls SubtractReg(1, 0.5, 1.0) and ClearSubtract(2), so a region left from earlier
  // does not survive.
  for (int r = 1; r <= 2; ++r) {
    const auto& region = regions[r - 1];
    if (region.used)
      SubtractReg(r, region.start, region.end);
    else
      ClearSubtract(r);
  }
}
