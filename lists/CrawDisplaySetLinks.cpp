// CrawDisplaySet following a linked cell: a point link pans the current
// display to the point, a range link applies the source's filter, delay,
// detector, data object and ranges; markers and annotations of intensity
// links are placed on the current display.
#include "lists/CrawDisplaySet.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/MessageBox.h"
#include "platform/rawfile/CRawfile.h"

namespace {

// String-table texts of the refused links.
constexpr UINT kNoPdaOnMassSpectrum = 4752;  // "You can't add a PDA spectrum to a mass spectrum."
constexpr UINT kNoMassOnPdaSpectrum = 4753;  // "You can't add a mass spectrum to a PDA Spectrum."

// An ion map axis counts as time, so ion map links are panned, ranged, marked and annotated
// through the time calls.
bool IsTimeKind(CursorInputType kind) { return kind == CURSOR_TIME || kind == CURSOR_IONMAP; }

}  // namespace

// Centres the window on the point with its width kept, then shifts it back inside the limits. With
// limits 0 to 100 and a window of 20 to 40, point 95 first gives 85 to 105, and the upper check
// turns that into 80 to 100. A window wider than the limits shrinks to them: width 150 around 50
// gives -25 to 125, then 0 to 100.
void CrawDisplaySet::PanToPoint(double point, double lo, double hi, double* low, double* high) {
  const double width = *high - *low;
  *low = point - 0.5 * width;
  *high = point + 0.5 * width;
  if (*low < lo) {
    *low = lo;
    *high = lo + width < hi ? lo + width : hi;
  }
  if (*high > hi) {
    *high = hi;
    *low = lo < hi - width ? hi - width : lo;
  }
}

// The record must point to a CellLink, since it is cast without a check. The result is nonzero
// only when a filter or range setter reported so.
int CrawDisplaySet::UpdateLink(const void* record, int invalidate) {
  if (record == nullptr || m_pCurrentDisplay == nullptr) return 0;
  const CellLink& link = *static_cast<const CellLink*>(record);
  if (CRawfile* own = GetDataFile(); own != nullptr) own->SetVirtualDataObject(link.detector, 1);

  int result = 0;
  // A point link has both ends exactly equal on both axes and lies on the display's main axis.
  // Everything else goes to NewDataRanges, including a point on another axis.
  if (link.xKind == DisplayMainDataType() && link.x1 == link.x2 && link.y1 == link.y2) {
    double lo = 0.0, hi = 0.0, low = 0.0, high = 0.0;
    const bool mass = link.xKind == CURSOR_MASS;
    const bool time = IsTimeKind(link.xKind);
    if (mass) {
      GetMassLimits(&lo, &hi);
      // Limits and range are read before the linked file is plotted below, so the width that is
      // kept is the one shown before the link.
      GetMassRange(&low, &high);
    } else if (time) {
      GetTimeLimits(&lo, &hi);
      GetTimeRange(&low, &high);
    }
    // For any other main kind the four values stay 0 and no range is set.
    if (mass || time) PanToPoint(link.x1, lo, hi, &low, &high);
    if (link.file != nullptr) {
      CDataObj object(link.file, link.detector);
      SetTheDataObjToPlot(object, 1, m_bAddTraceWhenLinked);
      link.file->SetVirtualDataObject(link.detector, 1);
    }
    if (mass)
      result = SetMassRange(low, high);
    else if (time)
      result = SetTimeRange(low, high);
  } else {
    result = NewDataRanges(link);
  }
  // Only the cell's own rectangle is repainted, and only if the caller asked for it and something
  // reported a change.
  if (result != 0 && invalidate != 0 && m_pWindow != nullptr) m_pWindow->InvalidateRect(&m_rect, TRUE);
  return result;
}

// Prefers the link's own detector, then the last scan-capable one, which is renewed from a search
// of the linked file when it no longer qualifies. A detector is returned even when found is false,
// so a caller that needs a scan-capable one has to look at the flag.
VirtualDeviceType CrawDisplaySet::LinkDetector(const CellLink& link, bool* found) {
  *found = false;
  if (link.file == nullptr) return NO_DEVICE;
  if (ScanCapable(link.detector)) {
    *found = true;
    return link.detector;
  }
  if (!ScanCapable(m_LastScanDetector) && FindAScanCapableDetector(link.file)) m_LastScanDetector = m_ScanDetector;
  *found = ScanCapable(m_LastScanDetector);
  return m_LastScanDetector;
}

// Applies the link in steps: delay and filter, the clash check, the y range for kinds 3, 4 and 5,
// then the x range for kinds 2 and 5. Kind 5 can therefore set both. The results are combined with
// OR, so one change is enough for a nonzero answer.
int CrawDisplaySet::NewDataRanges(const CellLink& link) {
  if (m_pCurrentDisplay == nullptr) return 0;
  int r = 0;
  if (m_Report == RawSpectrum) m_SpecDisplay.SetDelay(link.delay);
  if (link.filterValid) {
    switch (m_Report) {
      case RawSpectrum:
        r = m_SpecDisplay.SetFilter(&link.filter);
        break;
      case Map:
        r = m_MapDisplay.SetFilter(&link.filter);
        break;
      case IonMap:
        r = m_IonmapDisplay.SetFilter(&link.filter);
        break;
      case MassList:
        r = m_MassListDisplay.SetFilter(&link.filter);
        break;
      case Chromatogram:
        // The link counts shown traces while the display wants its own trace number. If the
        // mapping fails, no filter is set.
        if (link.traceFilter) {
          int trace = -1;
          if (m_ChroDisplay.MapShownTraceNumToChroTraceNum(link.trace, trace)) r = m_ChroDisplay.SetFilter(link.filter, trace);
        }
        break;
      default:
        break;
    }
  }

  bool found = false;
  const VirtualDeviceType d = LinkDetector(link, &found);
  // A link without a file adds no spectrum, so it cannot clash.
  if (m_Report == RawSpectrum && m_bAddTraceWhenLinked && link.file != nullptr &&
      m_SpecDisplay.DetectorType() != NO_DEVICE && m_SpecDisplay.DetectorType() != d) {
    // The refusal comes before any data object or range is touched, but the delay and filter set
    // above stay in force.
    AfxMessageBox(d == PDA_DEVICE ? kNoPdaOnMassSpectrum : kNoMassOnPdaSpectrum, MB_OK);
    m_LastScanDetector = found ? d : NO_DEVICE;
    return r;
  }

  const bool onMainAxis = link.xKind == DisplayMainDataType();
  // These kinds hand over the source's y values, so yKind and not xKind picks the range to set.
  if ((link.linkKind == 3 || link.linkKind == 4 || link.linkKind == 5) && onMainAxis) {
    if (link.file != nullptr) {
      CDataObj object(link.file, d);
      SetTheDataObjToPlot(object, 1, m_bAddTraceWhenLinked);
      link.file->SetVirtualDataObject(d, 1);
      m_LastScanDetector = d;
    }
    if (m_Report == Chromatogram) r |= m_ChroDisplay.SetFilter(link.filter, -1);
    switch (link.yKind) {
      case CURSOR_MASS:
        r |= SetMassRange(link.y1, link.y2);
        break;
      case CURSOR_TIME:
      case CURSOR_IONMAP:
        r |= SetTimeRange(link.y1, link.y2);
        break;
      case CURSOR_SCAN:
        // Scan numbers travel as doubles; adding 0.5 before the cast rounds positive ones to the
        // nearest, so 11.7 becomes 12 and 11.2 becomes 11.
        r |= SetScanRange(static_cast<int>(link.y1 + 0.5), static_cast<int>(link.y2 + 0.5));
        break;
      case CURSOR_INTENSITY:
        r |= SetIntensityRange(link.y1, link.y2);
        break;
      default:
        break;
    }
  }

  if (link.linkKind == 2 || link.linkKind == 5) {
    VirtualDeviceType e = link.detector;
    // A chromatogram may plot a detector without scans, so it keeps the link's own; the other
    // kinds fall back on LinkDetector.
    if (link.file != nullptr && m_Report != Chromatogram && !ScanCapable(e)) {
      bool ignored = false;
      e = LinkDetector(link, &ignored);
    }
    if (link.file != nullptr) {
      CDataObj object(link.file, e);
      SetTheDataObjToPlot(object, 1, m_bAddTraceWhenLinked);
      link.file->SetVirtualDataObject(e, 1);
      m_LastScanDetector = e;
    }
    m_SpecDisplay.ForceAllDetectorsAlike(e);
    if (m_Report == Chromatogram) r |= m_ChroDisplay.SetFilter(link.filter, -1);
    if (link.xKind == CURSOR_MASS) {
      r |= SetMassRange(link.x1, link.x2);
    } else if (IsTimeKind(link.xKind)) {
      // A chromatogram takes the source's times as they are; the other kinds take the delay off.
      // With a delay of 0.2, 5.0 to 5.5 becomes 4.8 to 5.3.
      if (m_Report == Chromatogram)
        r |= SetTimeRange(link.x1, link.x2);
      else
        r |= SetTimeRange(link.x1 - link.delay, link.x2 - link.delay);
    }
  }
  return r;
}

// Only links with intensity on y can place a marker; the x kind then picks the mass or the time
// form. Any other link answers 0.
int CrawDisplaySet::NewMarker(const CrawDisplay::Marker& marker, const CellLink& link) {
  if (m_pCurrentDisplay == nullptr || link.yKind != CURSOR_INTENSITY) return 0;
  if (link.xKind == CURSOR_MASS) return MarkerMassIntensity(marker, link.x1, link.y1, link.x2, link.y2, link.trace);
  if (IsTimeKind(link.xKind)) return MarkerTimeIntensity(marker, link.x1, link.y1, link.x2, link.y2, link.trace);
  return 0;
}

int CrawDisplaySet::NewAnnotation(const CrawDisplay::Annotation& annotation, const CellLink& link) {
  // The answer is 1 on every path, so it does not tell whether an annotation was placed.
  if (m_pCurrentDisplay == nullptr || link.yKind != CURSOR_INTENSITY) return 1;
  if (link.xKind == CURSOR_MASS)
    AnnotateAtMass(annotation, link.x1, link.y1, link.x2, link.y2, link.trace);
  else if (IsTimeKind(link.xKind))
    AnnotateAtTime(annotation, link.x1, link.y1, link.x2, link.y2, link.trace);
  return 1;
}
