// CspecProcDisplay: the option sheet (five spectrum pages over a preview of
// slot 0) and the "Spectrum Ranges" dialog.
#include "charts/CspecProcDisplay.h"

#include <initializer_list>
#include <memory>

#include "data/CRawFileManager.h"
#include "dialogs/CSpecAxisDlg.h"
#include "dialogs/CSpecColorDlg.h"
#include "dialogs/CSpecLabelDlg.h"
#include "dialogs/CSpecNormDlg.h"
#include "dialogs/CSpecRangesDlg.h"
#include "dialogs/CSpecStyleDlg.h"
#include "platform/controls/CTR_PropSheet.h"
#include "platform/rawfile/CRawScan.h"

namespace {
constexpr UINT kDisplayOptions = 4444;
}  // namespace

// The pages work against a temporary report, and this display changes only after OK. Cancel
// returns 0 with none of the pages read back.
int CspecProcDisplay::Options() {
  CTR_PropSheet sheet(kDisplayOptions, nullptr, 0);
  sheet.m_psh.dwFlags |= PSH_HASHELP;
  CSpecStyleDlg style;
  CSpecColorDlg color;
  CSpecLabelDlg label;
  CSpecAxisDlg axis;
  CSpecNormDlg norm;
  // The list holds pointers to the local pages, so these must live until the sheet has closed. Its
  // order is also the order in which the pages are added.
  const std::initializer_list<CPropertyPage*> pages{&style, &color, &label, &axis, &norm};
  for (CPropertyPage* page : pages) page->m_psp.dwFlags |= PSP_HASHELP;

  // The preview shows slot 0's scan, which stays the store's.
  CRawScan* scans[kSlots] = {};
  scans[0] = m_Processed.GetProcessedScan(0);
  int scan = 0, first = 0, last = 0;
  double start = 0.0, end = 0.0;
  // Fills the scan range that the preview needs below; the times are fetched along with it but not
  // used.
  m_Processed.GetProcessingScanAndTime(scan, first, last, start, end);
  // The preview copies only the report part of this display, which carries the current style,
  // colours and axis settings into the pages.
  auto preview = std::make_unique<CspecReport>(*this);
  preview->SetScans(1, first, last, scans, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr);

  FillStyleDialog(style, preview.get());
  FillColorDialog(color, preview.get());
  FillLabelDialog(label, preview.get());
  FillAxisDialog(axis, preview.get());
  FillNormDialog(norm, preview.get());
  // Set after FillLabelDialog so that the fill cannot replace it.
  label.m_nDeviceKind = MS_DEVICE;
  for (CPropertyPage* page : pages) sheet.AddPage(page);
  if (sheet.DoModal() != IDOK) return 0;
  ReadStyleDialog(style);
  ReadColorDialog(color);
  ReadLabelDialog(label);
  ReadAxisDialog(axis);
  ReadNormDlg(norm);
  return 1;
}

int CspecProcDisplay::OptionsRanges(int first, CRawFileManager* manager, int) {
  CSpecRangesDlg dlg(nullptr);
  dlg.m_pRawfile = manager ? manager->GetLastOpenedFile() : nullptr;

  double low = 0.0, high = 0.0;
  // The limits come from the mass range key only when first is 0 and the key is valid; otherwise
  // GetMassLimits supplies them.
  if (first == 0 && m_pMassRangeKey->IsValid()) {
    low = m_pMassRangeKey->GetLow();
    high = m_pMassRangeKey->GetHigh();
  } else {
    GetMassLimits(&low, &high);
  }
  dlg.m_MassRange.m_Limits = VX_Pair<double>(low, high);
  // The two follow flags travel with the range, so the dialog can show, and give back, whether
  // each end is tied to the data.
  dlg.m_MassRange.m_Ranges.Add(VX_Pair<double>(m_Settings.rangeLow, m_Settings.rangeHigh,
                                               m_Settings.lowFollowsData, m_Settings.highFollowsData));

  double timeLow = 0.0, timeHigh = 0.0, start = 0.0, end = 0.0;
  GetTimeLimits(&timeLow, &timeHigh);
  GetTimeRange(&start, &end);
  // The time range and both background ranges start with the same limits and the same single
  // range; their flags are 0.
  for (VX_RngStruct<double>* range : {&dlg.m_TimeRange, &dlg.m_BkgRange1, &dlg.m_BkgRange2}) {
    range->m_Limits = VX_Pair<double>(timeLow, timeHigh);
    range->m_Ranges.Add(VX_Pair<double>(start, end, 0, 0));
  }

  dlg.m_dFixedScale = m_Spec.fixedScale;
  dlg.m_bFixedScale = m_Spec.fixedScaleOn;
  dlg.m_bAverage = m_bAverage;
  dlg.m_bSmoothing = m_bSmoothing;
  dlg.m_nSmoothingPoints = m_nSmoothingPoints;
  dlg.m_nSmoothingType = m_SmoothingType;
  dlg.SetLocked(m_bRangesDlgHidesNonRT);

  const bool ok = dlg.DoModal() == IDOK;
  // The flag applies to one dialog only. It is saved before the reset because it is needed again
  // below, and it is reset ahead of the OK test so that a cancelled dialog clears it as well.
  const int keepProcessing = m_bRangesDlgHidesNonRT;
  m_bRangesDlgHidesNonRT = 0;
  if (!ok) return 0;
  // The list can come back empty, and then the shown mass range stays as it is. Only the first
  // entry is used.
  if (dlg.m_MassRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& mass = dlg.m_MassRange.m_Ranges[0];
    m_Settings.rangeLow = mass.first;
    m_Settings.rangeHigh = mass.second;
    SetRangeFollowsData(mass.nFirstFlag, mass.nSecondFlag);
  }
  if (dlg.m_TimeRange.m_Ranges.GetSize() > 0)
    SetTimeRange(dlg.m_TimeRange.m_Ranges[0].first, dlg.m_TimeRange.m_Ranges[0].second);
  // Applied whether or not the processing settings are locked.
  FixScaleValue(dlg.m_dFixedScale, dlg.m_bFixedScale);
  // When the dialog was opened locked, smoothing and averaging keep their values. Otherwise all
  // four are taken over, with the points made odd: 8 becomes 9, 0 becomes 1 and 7 stays.
  if (!keepProcessing) {
    m_SmoothingType = static_cast<SmoothingTypes>(dlg.m_nSmoothingType);
    m_bAverage = dlg.m_bAverage;
    m_bSmoothing = dlg.m_bSmoothing;
    // Smoothing windows are centred: an even number of points goes up by one.
    m_nSmoothingPoints = dlg.m_nSmoothingPoints % 2 == 0 ? dlg.m_nSmoothingPoints + 1 : dlg.m_nSmoothingPoints;
  }
  return 1;
}
