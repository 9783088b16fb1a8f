// The cell-size dialog of the grid, run on a preview copy of the grid.
#include "dialogs/CCellSizeDlg.h"
#include "engine/Cgrid.h"

int Cgrid::OptionsCellSize() {
  if (OptionsCellSizeAvailable() == 0) return 0;
  CCellSizeDlg dlg(nullptr);
  Cgrid preview(*this, 0);
  dlg.m_nWidthPercent = static_cast<int>(GetColumnWidth() * 100 + 0.5);
  dlg.m_nHeightPercent = static_cast<int>(GetRowHeight() * 100 + 0.5);
  dlg.m_pGrid = &preview;
  if (dlg.DoModal() != IDOK) return 0;
  SetColumnWidth(preview.GetColumnWidth());
  SetRowHeight(preview.GetRowHeight());
  return 1;
}
