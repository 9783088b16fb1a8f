// CmapDisplay::Draw: the display's stream selected, the mass range clipped to
// the run, the tables read, the rows handed to the map report with the
// scale, the heading line written and the map drawn.
#include <algorithm>
#include <cmath>

#include "charts/CmapDisplay.h"
#include "charts/RawFileTitle.h"
#include "engine/CbaseFormat.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/registry/QuarrionDefaults.h"

namespace {

constexpr UINT kNoScanData = 4418;  // "This detector stream doesn't contain any scan data."
constexpr UINT kMicroAU = 4751;     // "microAU"
constexpr const wchar_t* kInvalidRange = L"Invalid mass or wavelength range values. No plot possible.";

constexpr COLORREF kLabelColour = PALETTERGB(0, 0, 0);
constexpr COLORREF kValueColour = PALETTERGB(0, 0, 150);
constexpr COLORREF kFilterColour = PALETTERGB(200, 0, 0);

// Compares by cutting off, not by rounding: 500.0001 and 500.0009 are the same, while 500.0009 and
// 500.0011 differ although they lie closer together.
bool SameToAThousandth(double a, double b) { return std::trunc(1000.0 * a) == std::trunc(1000.0 * b); }

}  // namespace

void CmapDisplay::DrawMessage(CDC* dc, const CString& text) const {
  dc->TextOut(m_rect.left + 10, m_rect.top + 10, text);
}

// The largest base peak is gathered for mass spectrometers, so on other detectors the flag has no
// effect on the scale.
int CmapDisplay::EntireFileScale() const { return DetectorType() == MS_DEVICE && m_DisplaySettings.entireFile; }

int CmapDisplay::FixedScale() const { return m_DisplaySettings.fixScale || EntireFileScale(); }

// The expansion factor lowers the top of the scale: a value of 10000 with a factor of 4 gives 0 to
// 2500, so peaks show four times as strong. The report's range and the traces' fixed scale must
// get the same top.
void CmapDisplay::SetFixed(double value) {
  const double base = value / m_nExpansionFactor;
  CgraphReport::SetNormalization(Ctrace::FixedRange, 0.0, base);
  SetTracesFixScale(base);
}

void CmapDisplay::Draw(CDC* dc) {
  CRawfile* file = Rawfile();
  if (file == nullptr) return;
  CString noScanData;
  noScanData.LoadString(kNoScanData);
  const VirtualDeviceType type = DetectorType();
  if (type != MS_DEVICE && type != PDA_DEVICE) {
    DrawMessage(dc, noScanData);
    return;
  }
  // The file's selected stream can be changed from outside the display, for instance by the range
  // dialog. It is put right before the scan count and the run header are asked for, since both
  // come from the selected stream.
  const CVirtualData* current = file->GetVirtualDataObject();
  if (current == nullptr || current->DeviceType() != type) {
    file->SetVirtualDataObject(type, 1);
    m_bTablesValid = 0;
  }
  if (file->NumScanIndexes() == 0) {
    DrawMessage(dc, noScanData);
    return;
  }

  const runheader& header = file->GetRunHeader();
  // These are references, so the clipping below changes the stored settings and not just this
  // drawing.
  double& low = m_DisplaySettings.massLow;
  double& high = m_DisplaySettings.massHigh;
  low = std::max(low, header.lowMass);
  high = std::min(high, header.highMass);
  // A range that lies below the run crosses over when clipped: 10 to 40 on a run of 50 to 2000
  // becomes 50 to 40. Moving the high end to 2000 then shows the whole run.
  if (low > high) high = header.highMass;

  // Needed even when the tables are valid, because a new time range may show scans not read yet.
  // It must precede SetTraces, which is given pointers into these tables.
  ReadAllTraces(dc, m_bTablesValid == 0);
  if (SameToAThousandth(low, high)) {
    DrawMessage(dc, kInvalidRange);
    return;
  }
  SetTraces(m_nPoints, m_nRows, low, high, header.lowMass, m_Rows.data(), m_Times.data(), TRACE_ORDINARY,
            &m_sFilterText);

  const bool entireFile = EntireFileScale() != 0;
  // The entire-file scale wins when both flags are set.
  if (entireFile) {
    SetFixed(m_dLargestBasePeak);
  } else if (m_DisplaySettings.fixScale) {
    SetFixed(m_DisplaySettings.userScale);
  } else if (m_Settings.normalMode == Ctrace::FixedRange) {
    // An absolute range set through the display interface becomes a range
    // in percent of the rows' base.
    const double base = m_Graph.GetBase();
    // With a base of 2000, a range of 0 to 500 becomes 0 to 25 percent. The mode changes along
    // with it, so the next drawing does not convert the numbers a second time. A base of 0 would
    // divide by zero, so the range then stays absolute.
    if (base != 0.0) {
      m_Settings.normalLow *= 100.0 / base;
      m_Settings.normalHigh *= 100.0 / base;
      m_Settings.normalMode = Ctrace::PercentOfBase;
    }
  }
  // The heading prints the base of the graph, so it is written after the traces and the scale are
  // set.
  Heading();
  m_Map.SetFillEdges(type == MS_DEVICE);
  CchroMapReport::Draw(dc);
  if (entireFile) ResetTracesFixScale();
}

void CmapDisplay::Heading() {
  SetTraceBaseModes();
  m_Heading.SetSize(60.0, 1.0);
  CRawfile* file = Rawfile();
  if (file == nullptr) return;
  m_Heading.Add(RawFileTitle(file->FileName()).GetString(), 0.0, 0.0, kLabelColour, false);

  int decimals = 2;
  GetQuarrionRetentionTimePrecision(decimals);
  CString timeFormat;
  // Builds a format string for the next Format call: with 2 decimals it gives "%.2f - %.2f", the
  // doubled percent signs each leaving one.
  timeFormat.Format(L"%%.%df - %%.%df", decimals, decimals);
  CString text;
  m_Heading.Append(m_RTlabel.GetString(), 0.5, kLabelColour, false);
  text.Format(timeFormat.GetString(), m_Settings.rangeLow, m_Settings.rangeHigh);
  m_Heading.Append(text.GetString(), 0.5, kValueColour, false);

  // The label of this display's own stream: the class-wide one belongs to
  // whichever map display set it last.
  const bool pda = DetectorType() == PDA_DEVICE;
  m_Heading.Append((pda ? m_WaveLabel : m_DefLabel).GetString(), 1.0, kLabelColour, false);
  text.Format(L"%.2f - %.2f", m_dXFirst, m_dXLast);
  m_Heading.Append(text.GetString(), 0.5, kValueColour, false);

  m_Heading.Append(m_MaxLabel.GetString(), 1.0, kLabelColour, false);
  m_Heading.Append(CbaseFormat(m_Graph.GetBase()).Value(), 0.5, kValueColour, false);
  // Only the PDA base is followed by a unit.
  if (pda) {
    CString unit;
    unit.LoadString(kMicroAU);
    m_Heading.Append(unit.GetString(), 1.0, kLabelColour, false);
  }
  if (!m_sTitle.IsEmpty()) {
    m_Heading.Append(m_FilterLabel.GetString(), 1.0, kLabelColour, false);
    m_Heading.Append(m_sTitle.GetString(), 0.5, kFilterColour, false);
  }
}
