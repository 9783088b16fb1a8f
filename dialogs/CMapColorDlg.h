// The "Color" page of a map display's options: the line, solid-fill and
// backdrop colours, the six intensity shades of the density map and the
// 3-D fill, grey scale, and the compressed (log) density scale with its
// factor.  Each colour is shown by a swatch and chosen with the colour
// dialog.  The display fills the members before the sheet runs and reads
// them back after OK; every change is drawn at once in the preview report,
// which never shows the log scale.
#pragma once

#include "engine/CColorSquare.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"

class CchroMapReport;

class CMapColorDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CMapColorDlg)

public:
  // The nine colours, in the order of the members below.
  enum Colour { Line, Shade0, Shade20, Shade40, Shade60, Shade80, Shade100, Backdrop, Solid, kColours };

  CMapColorDlg();

  int m_bLogScale = 0;    // "&Log scale"
  double m_dFactor = 0.0;  // the log scale's factor, 1.1 to 20.0
  int m_bGrayScale = 0;   // "&Gray scale"
  // false: gray scale, log scale and factor are shown disabled (the ion
  // map offers none of them).
  bool m_bScalesOffered = true;
  COLORREF m_Colors[kColours] = {};
  CchroMapReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CColorSquare m_Swatches[kColours];
  CTR_DoubleEditCtrl m_FactorEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnColorButton(UINT id);
  void OnGrayScale();
  void OnLogScale();

  DECLARE_MESSAGE_MAP()
};
