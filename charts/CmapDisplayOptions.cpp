// CmapDisplay's option sheet ("Display Options": Style, Color, Axis,
// Normalization and Band Width pages).  The pages edit a preview copy of the
// map report, which their previews draw over a sample map; on OK the
// display takes the pages' values over.
#include <initializer_list>

#include "charts/CmapDisplay.h"
#include "dialogs/CMapAccuracyDlg.h"
#include "dialogs/CMapAxisDlg.h"
#include "dialogs/CMapColorDlg.h"
#include "dialogs/CMapNormDlg.h"
#include "dialogs/CMapStyleDlg.h"
#include "dialogs/CPeakLabelSheet.h"

namespace {
constexpr UINT kDisplayOptions = 4444;
}  // namespace

void CmapDisplay::FillNormDialog(CMapNormDlg& page, CchroMapReport* preview) const {
  page.m_DetectorType = DetectorType();
  page.m_nNormMode = m_MapSettings.normalisation;
  page.m_nPlots = m_MapSettings.normValue;
  page.m_nNormMethod = m_DisplaySettings.intensityRangeMode;
  page.m_bEntireFile = m_DisplaySettings.entireFile;
  page.m_bFixScale = m_DisplaySettings.fixScale;
  // The page numbers its choices the other way round from the setting: 0 is the base peak and 1
  // the sum. ReadNormDlg turns it back.
  page.m_nMassGrouping = m_DisplaySettings.basePeak ? 0 : 1;
  page.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(m_Settings.normalLow, m_Settings.normalHigh));
  page.m_dUserScale = m_DisplaySettings.userScale;
  page.m_pPreviewReport = preview;
}

void CmapDisplay::ReadNormDlg(const CMapNormDlg& page) {
  SetEntireFile(page.m_bEntireFile);
  SetFixScale(page.m_bFixScale);
  SetUserScale(page.m_dUserScale);
  m_DisplaySettings.intensityRangeMode = page.m_nNormMethod;
  // Method 1 means a range in percent and any other value auto range, but either fixed-scale flag
  // overrides both.
  Ctrace::NormalMode mode = page.m_nNormMethod == 1 ? Ctrace::PercentOfBase : Ctrace::AutoRange;
  if (page.m_bEntireFile || page.m_bFixScale) mode = Ctrace::FixedRange;
  double low = m_Settings.normalLow, high = m_Settings.normalHigh;
  // If the page hands back no range, the old bounds are kept.
  if (page.m_IntensityRange.m_Ranges.GetSize() > 0) {
    low = page.m_IntensityRange.m_Ranges[0].first;
    high = page.m_IntensityRange.m_Ranges[0].second;
  }
  SetNormalization(static_cast<NormMode>(page.m_nNormMode), page.m_nPlots, low, high, mode);
  // Goes through the setter, not the field, because the rows hold either peaks or sums and a
  // change must rebuild them.
  SetBasePeak(page.m_nMassGrouping == 0 ? 1 : 0);
}

int CmapDisplay::Options() {
  CPeakLabelSheet sheet(kDisplayOptions, nullptr, 0);
  CMapStyleDlg style;
  CMapColorDlg color;
  CMapAxisDlg axis;
  CMapNormDlg norm;
  CMapAccuracyDlg bandWidth;
  // Copies only the map report part of the display, so the pages' previews can be changed without
  // touching the display, and Cancel has nothing to undo.
  CchroMapReport preview(*this);
  FillStyleDialog(style, &preview);
  FillColorDialog(color, &preview, true);
  FillAxisDialog(axis, &preview, m_DataObj.GetVirtualData(), DetectorType());
  FillNormDialog(norm, &preview);
  const ExtData_t* block = GetExtData();
  // A display without a side-table block shows a width of 1.0.
  const double width = block != nullptr ? block->m_dBinStep : 1.0;
  bandWidth.m_dBandWidth = width;
  for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&style, &color, &axis, &norm, &bandWidth})
    sheet.AddPage(page);
  if (sheet.DoModal() != IDOK) return 0;
  ReadStyleDialog(style);
  ReadColorDialog(color, true);
  ReadAxisDialog(axis);
  ReadNormDlg(norm);
  // The exact comparison is meant: an untouched page returns the very number it was given, and
  // skipping the call then spares a rebuild of the tables.
  if (bandWidth.m_dBandWidth != width) SetBandWidth(bandWidth.m_dBandWidth);
  return 1;
}
