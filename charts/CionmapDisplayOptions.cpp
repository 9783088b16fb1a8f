// CionmapDisplay's option sheet ("Display Options": Style, Color, Axis and
// Normalization pages).  The pages edit a preview copy of the map report,
// which their previews draw over a sample map; on OK the display takes the
// pages' values over.
#include <initializer_list>

#include "charts/CionmapDisplay.h"
#include "dialogs/CMapAxisDlg.h"
#include "dialogs/CMapColorDlg.h"
#include "dialogs/CMapNormDlg.h"
#include "dialogs/CMapStyleDlg.h"
#include "dialogs/CPeakLabelSheet.h"

namespace {
constexpr UINT kDisplayOptions = 4444;
}  // namespace

int CionmapDisplay::Options() {
  CPeakLabelSheet sheet(kDisplayOptions, nullptr, 0);
  CMapStyleDlg style;
  CMapColorDlg color;
  CMapAxisDlg axis;
  CMapNormDlg norm;
  CchroMapReport preview(*this);
  FillStyleDialog(style, &preview);
  FillColorDialog(color, &preview, false);
  FillAxisDialog(axis, &preview, m_DataObj.GetVirtualData(), DetectorType());
  norm.m_DetectorType = DetectorType();
  norm.m_nNormMode = m_MapSettings.normalisation;
  norm.m_nPlots = m_MapSettings.normValue;
  norm.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(m_Settings.normalLow, m_Settings.normalHigh));
  norm.m_pPreviewReport = &preview;
  norm.m_bAllChoices = false;
  for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&style, &color, &axis, &norm})
    sheet.AddPage(page);
  if (sheet.DoModal() != IDOK) return 0;
  ReadStyleDialog(style);
  ReadColorDialog(color, false);
  ReadAxisDialog(axis);
  double low = m_Settings.normalLow, high = m_Settings.normalHigh;
  if (norm.m_IntensityRange.m_Ranges.GetSize() > 0) {
    low = norm.m_IntensityRange.m_Ranges[0].first;
    high = norm.m_IntensityRange.m_Ranges[0].second;
  }
  SetNormalization(static_cast<NormMode>(norm.m_nNormMode), norm.m_nPlots, low, high,
                   static_cast<Ctrace::NormalMode>(m_Settings.normalMode));
  return 1;
}
