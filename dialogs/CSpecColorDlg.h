// The "Color" page of a spectrum display's options: the centroid colours
// (regular, saturated, reference / lock mass, exception), the six shades of
// the shaded style, the profile colour and the 3-D backdrop, each shown by a
// swatch and chosen with the colour dialog.  The display fills the members
// before the sheet runs and reads them back after OK; every change is drawn
// at once in the preview report.
#pragma once

#include "engine/CColorSquare.h"
#include "platform/controls/CTR_PropPage.h"

class CspecReport;

class CSpecColorDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CSpecColorDlg)

public:
  // The colours, in the order of m_Colors.
  enum Colour : int {
    Regular,
    Saturated,
    Reference,
    Exception,
    Shade0,
    Shade20,
    Shade40,
    Shade60,
    Shade80,
    Shade100,
    Profile,
    Backdrop,
    kColours
  };

  CSpecColorDlg();

  COLORREF m_Colors[kColours] = {};
  CspecReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CColorSquare m_Swatches[kColours];        // one per colour, shown by its rectangle preview

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The colour dialog on the button's colour; on OK the colour is the chosen
  // one and the preview is redrawn.
  void OnColor(UINT id);

  DECLARE_MESSAGE_MAP()
};
