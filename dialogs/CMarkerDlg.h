// The "Add Graphics" dialog: the kind of a graph marker (horizontal,
// vertical or diagonal line, box, filled box), whether it is drawn behind
// the traces, and its line and fill colours, each shown by a swatch.  The
// display that opens it sets every member before DoModal (the colours have
// no default) and copies them back after OK.
#pragma once

#include "engine/CColorSquare.h"
#include "platform/controls/CTR_Dialog.h"

class CMarkerDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CMarkerDlg)

public:
  explicit CMarkerDlg(CWnd* parent = nullptr);

  int m_bBehindGraph = 0;  // drawn behind the traces
  // By tab order: 0 horizontal line, 1 vertical line, 2 diagonal line,
  // 3 box, 4 filled box; -1 when none is chosen.
  int m_nKind = -1;
  COLORREF m_LineColor = 0;  // the line, or the box's outline; set by the caller
  COLORREF m_FillColor = 0;  // the inside of a filled box; set by the caller
  CColorSquare m_LineSwatch;  // shown by the line preview control
  CColorSquare m_FillSwatch;  // shown by the fill preview control

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnLineColor();
  void OnFillColor();

  DECLARE_MESSAGE_MAP()

private:
  // Gives the swatch its colour, attaches it to its preview and repaints it.
  void ShowSwatch(CColorSquare& swatch, COLORREF color, int previewId);
  // The colour dialog on `color`; on OK the colour is the chosen one and the
  // controls' data are taken (repainting the swatches).
  void ChooseColor(COLORREF& color);
};
