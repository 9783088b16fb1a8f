// CionmapDisplay::Draw: the mass-spectrometer stream selected, the tables
// read when they are not valid, the product window clamped to the filter's
// MS order, the rows handed to the map report with the heading, and the map
// drawn.
#include <cmath>

#include "charts/CionmapDisplay.h"
#include "charts/RawFileTitle.h"
#include "engine/CbaseFormat.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawfile.h"

namespace {

constexpr UINT kNoDetectorData = 4642;  // "The data file does not contain any %s information."
constexpr const wchar_t* kMassSpec = L"Mass Spec";
constexpr const wchar_t* kNoScans = L"No parent product scans to plot";

// The heading's captions and file name are black, its numbers dark blue and the filter title red.
constexpr COLORREF kLabelColour = PALETTERGB(0, 0, 0);
constexpr COLORREF kValueColour = PALETTERGB(0, 0, 150);
constexpr COLORREF kFilterColour = PALETTERGB(200, 0, 0);

}  // namespace

void CionmapDisplay::DrawMessage(CDC* dc, const CString& text) const {
  dc->TextOut(m_rect.left + 10, m_rect.top + 10, text);
}

void CionmapDisplay::Draw(CDC* dc) {
  CRawfile* file = Rawfile();
  if (file == nullptr) return;
  if (DetectorType() != MS_DEVICE) {
    CString text;
    text.Format(kNoDetectorData, kMassSpec);
    DrawMessage(dc, text);
    return;
  }
  const CVirtualData* current = file->GetVirtualDataObject();
  // Tables read while another stream was selected can't be relied on, so choosing the first
  // mass-spectrometer controller also forces a new reading below. Draw leaves that stream
  // selected.
  if (current == nullptr || current->DeviceType() != MS_DEVICE) {
    file->SetVirtualDataObject(MS_DEVICE, 1);
    m_bTablesValid = 0;
  }
  if (file->NumScanIndexes() == 0) return;
  if (!m_bTablesValid) ReadAllTraces();
  // Fetched after the reading, which resets and refills the limits. The flag is tested again
  // because ReadAllTraces leaves it 0 when no scan passes the filter or the product span is empty.
  const Limits* limits = FilterLimits();
  if (!m_bTablesValid || m_nRowCount == 0 || limits == nullptr) {
    DrawMessage(dc, kNoScans);
    return;
  }

  if (m_dProductLow < limits->productMin) m_dProductLow = limits->productMin;
  if (m_dProductHigh > limits->productMax) m_dProductHigh = limits->productMax;
  // Raising the low end can carry it past the high end: with limits 50 to 1000, a window of 10 to
  // 30 becomes 50 to 30, and this line opens it to 50 to 1000.
  if (m_dProductLow > m_dProductHigh) m_dProductHigh = limits->productMax;
  // The ends are compared in whole thousandths, so 500.0001 and 500.0004 count as one mass and
  // nothing is drawn for so narrow a window.
  if (std::trunc(m_dProductLow * 1000.0) == std::trunc(m_dProductHigh * 1000.0)) return;

  // The lowest product mass goes along because the table's first row was numbered from it;
  // SetTraces needs it to find the row where the window starts.
  SetTraces(m_nScanCount, m_dProductLow, m_dProductHigh, limits->productMin, TRACE_IONMAP, &m_sFilterText);
  Heading();
  if (m_Settings.normalMode == Ctrace::FixedRange) {
    const double base = m_Graph.GetBase();
    // Fixed intensities become percentages of the base: with a base of 2,000,000, a high of
    // 500,000 becomes 25. The change of mode keeps the next Draw from scaling them again. A zero
    // base leaves the values and the mode as they are for a later Draw.
    if (base != 0.0) {
      m_Settings.normalLow *= 100.0 / base;
      m_Settings.normalHigh *= 100.0 / base;
      m_Settings.normalMode = Ctrace::PercentOfBase;
    }
  }
  CchroMapReport::Draw(dc);
}

void CionmapDisplay::Heading() {
  SetTraceBaseModes();
  m_Heading.SetSize(60.0, 1.0);
  CRawfile* file = Rawfile();
  // Without a file the heading has its size but no text.
  if (file == nullptr) return;
  m_Heading.Add(RawFileTitle(file->FileName()).GetString(), 0.0, 0.0, kLabelColour, false);
  CString text;
  m_Heading.Append(m_ParentMassLabel.GetString(), 0.5, kLabelColour, false);
  text.Format(L"%.2f - %.2f", m_Settings.rangeLow, m_Settings.rangeHigh);
  m_Heading.Append(text.GetString(), 0.5, kValueColour, false);
  m_Heading.Append(m_DaughterMassLabel.GetString(), 1.0, kLabelColour, false);
  text.Format(L"%.0f - %.0f", m_dXFirst, m_dXLast);
  m_Heading.Append(text.GetString(), 0.5, kValueColour, false);
  m_Heading.Append(m_MaxLabel.GetString(), 1.0, kLabelColour, false);
  m_Heading.Append(CbaseFormat(m_Graph.GetBase()).Value(), 0.5, kValueColour, false);
  if (!m_sTitle.IsEmpty()) {
    m_Heading.Append(m_FilterLabel.GetString(), 1.0, kLabelColour, false);
    m_Heading.Append(m_sTitle.GetString(), 0.5, kFilterColour, false);
  }
}
