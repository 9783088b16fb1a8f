// CspecDisplay::Options: the "Display Options" sheet with the Style, Color,
// Labels, Axis, Normalization and (with an isotope list) Composition pages,
// or the five pages added to a host's sheet.  The pages edit a preview copy
// of the report, which their preview controls draw on every change; on OK
// the display takes the pages' values over.
#include "charts/CspecDisplay.h"

#include <algorithm>
#include <array>
#include <memory>

#include "dialogs/CPeakLabelSheet.h"
#include "dialogs/CSpecAxisDlg.h"
#include "dialogs/CSpecColorDlg.h"
#include "dialogs/CSpecLabelDlg.h"
#include "dialogs/CSpecNormDlg.h"
#include "dialogs/CSpecSimLabelDlg.h"
#include "dialogs/CSpecStyleDlg.h"
#include "platform/controls/CResizableSheet.h"
#include "platform/rawfile/CRawScan.h"

namespace {

constexpr UINT kDisplayOptions = 4444;
constexpr int kPreviewSlots = 8;
constexpr int kInfoSheetPages = 5;

void WithHelp(CPropertyPage& page) { page.m_psp.dwFlags |= PSP_HASHELP; }

// The spectra read for a preview; those that are not the store's are
// deleted with it, after the preview that points into them.
struct PreviewSpectra {
  std::array<CRawScan*, kPreviewSlots> scans{};
  std::array<bool, kPreviewSlots> owned{};
  PreviewSpectra() = default;
  PreviewSpectra(const PreviewSpectra&) = delete;
  PreviewSpectra& operator=(const PreviewSpectra&) = delete;
  ~PreviewSpectra() {
    for (int k = 0; k < kPreviewSlots; ++k)
      if (owned[k]) delete scans[k];
  }
};

}  // namespace

// What the display added to the host's sheet, kept alive while it shows.
struct CspecDisplay::InfoSheetPages {
  PreviewSpectra spectra;  // destroyed last: the preview points into them
  std::unique_ptr<CspecReport> preview;
  CSpecStyleDlg style;
  CSpecColorDlg color;
  CSpecLabelDlg label;
  CSpecAxisDlg axis;
  CSpecNormDlg norm;
};

void CspecDisplay::ReadPreviewSpectra(CspecReport& preview, CRawScan** scans, bool* owned) {
  std::fill(owned, owned + kPreviewSlots, false);
  if (GetMSnFunctionClassPointer() && UseMSnData()) {
    scans[0] = m_Processed.GetProcessedScan(0);
    int scan = 0, first = 0, last = 0;
    double start = 0.0, end = 0.0;
    m_Processed.GetProcessingScanAndTime(scan, first, last, start, end);
    preview.SetScans(1, first, last, scans, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    return;
  }
  UpdateData(scans, kPreviewSlots, 0, preview);
  // Asked at once: the next read decides anew which scans are the store's.
  for (int k = 0; k < kPreviewSlots; ++k) owned[k] = !StoreOwnsScan(k);
}

void CspecDisplay::GatherLabelMasses() {
  int count = kLabelMasses;
  const Output* records = GetPeakLabelArray(GetHighLight(), &count);
  m_nLabelMasses = records ? count : 0;
  for (int i = 0; i < m_nLabelMasses; ++i) m_dLabelMasses[i] = records[i].mass;
}

int CspecDisplay::Options() {
  if (m_pInfoSheet) return OptionsInInfoSheet();
  CPeakLabelSheet sheet(kDisplayOptions, nullptr, 0);
  CSpecStyleDlg style;
  CSpecColorDlg color;
  CSpecLabelDlg label;
  CSpecAxisDlg axis;
  CSpecNormDlg norm;
  CSpecSimLabelDlg composition;
  for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&style, &color, &label, &axis, &norm, &composition})
    WithHelp(*page);
  if (m_bShowExtraLabelling) {
    label.ShowExtraLabelling();
    m_bShowExtraLabelling = 0;
  }
  PreviewSpectra spectra;
  auto preview = std::make_unique<CspecReport>(*this);
  ReadPreviewSpectra(*preview, spectra.scans.data(), spectra.owned.data());
  GatherLabelMasses();
  FillStyleDialog(style, preview.get());
  FillColorDialog(color, preview.get());
  FillLabelDialog(label, preview.get());
  FillAxisDialog(axis, preview.get());
  FillNormDialog(norm, preview.get());
  FillSimLabelDialog(composition, preview.get());
  for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&style, &color, &label, &axis, &norm})
    sheet.AddPage(page);
  // Only what the sheet offered is read back.
  const bool offersComposition = GetIsotopeListClass(GetHighLight()) != nullptr;
  if (offersComposition) sheet.AddPage(&composition);
  const bool ok = sheet.DoModal() == IDOK;
  if (ok) {
    ReadStyleDialog(style);
    ReadColorDialog(color);
    ReadLabelDialog(label);
    ReadAxisDialog(axis);
    ReadNormDlg(norm);
    if (offersComposition) ReadSimLabelDialog(composition);
    MassPrecision(m_Spec.decimals);
  }
  return ok ? 1 : 0;
}

int CspecDisplay::OptionsInInfoSheet() {
  auto pages = std::make_shared<InfoSheetPages>();
  for (CPropertyPage* page :
       std::initializer_list<CPropertyPage*>{&pages->style, &pages->color, &pages->label, &pages->axis, &pages->norm})
    WithHelp(*page);
  if (m_bShowExtraLabelling) {
    pages->label.ShowExtraLabelling();
    m_bShowExtraLabelling = 0;
  }
  pages->preview = std::make_unique<CspecReport>(*this);
  ReadPreviewSpectra(*pages->preview, pages->spectra.scans.data(), pages->spectra.owned.data());
  GatherLabelMasses();
  CResizableSheet& host = *m_pInfoSheet;
  if (host.GetPageCount() >= kInfoSheetPages) return 0;
  while (host.GetPageCount() > 0) host.RemovePage(0);
  CspecReport* preview = pages->preview.get();
  FillStyleDialog(pages->style, preview);
  FillColorDialog(pages->color, preview);
  FillLabelDialog(pages->label, preview);
  FillAxisDialog(pages->axis, preview);
  FillNormDialog(pages->norm, preview);
  host.AddPage(&pages->style, 0);
  host.AddPage(&pages->color, 1);
  host.AddPage(&pages->label, 2);
  host.AddPage(&pages->axis, 2);
  host.AddPage(&pages->norm, 0);
  // The pages this replaces have left the host's sheet above.
  m_pInfoSheetPages = std::move(pages);
  return 0;
}
