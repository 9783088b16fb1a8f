// The "Color" page of a chromatogram display's options: the colours of the
// eight plots and of the 3-D backdrop, each shown by a swatch and chosen
// with the colour dialog.  The display fills the members before the sheet
// runs and reads them back after OK; every change is drawn at once in the
// preview report.
#pragma once

#include "engine/CColorSquare.h"
#include "platform/controls/CTR_PropPage.h"

class CchroReport;

class CChroColorDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CChroColorDlg)

public:
  static constexpr int kPlots = 8;

  CChroColorDlg();

  // In the order of CchroReport::SetColors.
  COLORREF m_BackdropColor = 0;
  COLORREF m_PlotColor[kPlots] = {};
  CchroReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CColorSquare m_BackdropSwatch;            // shown by control 4197
  CColorSquare m_PlotSwatch[kPlots];        // shown by controls 4169 to 4176

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPlotColor(UINT id);
  void OnBackdropColor();

  DECLARE_MESSAGE_MAP()

private:
  void ShowSwatch(CColorSquare& swatch, COLORREF color, int previewId);
  // The colour dialog on `color`; on OK the colour is the chosen one and
  // the preview is redrawn.
  void ChooseColor(COLORREF& color);
};
