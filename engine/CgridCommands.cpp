// The grid's commands: selecting cells and the pin, inserting and deleting
// rows and columns, zoom, links, reducing cells, and the predicates that
// tell the host which of them it may offer.
#include <algorithm>
#include <cmath>

#include "engine/Cgrid.h"

namespace {

constexpr double kSizeTolerance = 0.005;
// The pin button's hit area, measured like the button from the cell's
// top-right corner inside its frame.
constexpr int kPinHitWidth = 21;

// Both ends are exclusive: for a factor of 0.5, a size of 0.504 matches and 0.506 does not.
bool Near(double size, double factor) { return size - kSizeTolerance < factor && factor < size + kSizeTolerance; }

}  // namespace

// Predicates.

int Cgrid::GetZoomed() const {
  const GridEntry& c = Current();
  return (c.m_bZoomFullWidth != 0 || c.m_bZoomFullHeight != 0 || c.m_bZoomFullSize != 0) ? 1 : 0;
}

int Cgrid::GetLinked() const { return (GetLinkToRow() != 0 || GetLinkToCol() != 0) ? 1 : 0; }

int Cgrid::OnlyOneCellShown() const {
  const GridEntry& c = Current();
  // A zoom in one direction is enough when the grid has a single line in the other: in one column
  // of three rows, a full-height cell is the only one shown.
  const bool one = c.m_bZoomFullSize != 0 || (c.m_bZoomFullWidth != 0 && c.m_bZoomFullHeight != 0) ||
                   (Columns() == 1 && (Rows() == 1 || c.m_bZoomFullHeight != 0)) ||
                   (Rows() == 1 && c.m_bZoomFullWidth != 0);
  return one ? 1 : 0;
}

int Cgrid::AddRowAvailable() const {
  const GridEntry& c = Current();
  // A row link or a full-width zoom does not stand in the way, because InsertRow gives both to the
  // new row.
  return (c.m_bLinkToCol == 0 && c.m_bZoomFullHeight == 0 && c.m_bZoomFullSize == 0) ? 1 : 0;
}

int Cgrid::AddColumnAvailable() const {
  const GridEntry& c = Current();
  return (c.m_bLinkToRow == 0 && c.m_bZoomFullWidth == 0 && c.m_bZoomFullSize == 0) ? 1 : 0;
}

int Cgrid::DeleteRowAvailable() const { return (AddRowAvailable() != 0 && Rows() >= 2) ? 1 : 0; }

int Cgrid::DeleteColumnAvailable() const { return (AddColumnAvailable() != 0 && Columns() >= 2) ? 1 : 0; }

int Cgrid::DeleteAllAvailable() const { return (GetLinked() == 0 && (Rows() >= 2 || Columns() >= 2)) ? 1 : 0; }

// A full-width and a full-height cell would cross, so one anywhere in the grid rules out the other
// direction. The cell's own direction is not tested, which lets the setters use this check for
// switching off as well. A full-size zoom has to be switched off first.
bool Cgrid::ZoomAllowed(bool width) const {
  if (GetLinked() != 0 || GetZoomFullSize() != 0) return false;
  if (width) return Columns() != 1 && m_bHasLinkedCol == 0 && m_bHasFullHeight == 0;
  return Rows() != 1 && m_bHasLinkedRow == 0 && m_bHasFullWidth == 0;
}

int Cgrid::ZoomFullWidthAvailable() const { return ZoomAllowed(true) ? 1 : 0; }

int Cgrid::ZoomFullHeightAvailable() const { return ZoomAllowed(false) ? 1 : 0; }

int Cgrid::ZoomFullSizeAvailable() const { return (GetLinked() == 0 && CellCount() > 1) ? 1 : 0; }

int Cgrid::OptionsCellSizeAvailable() const {
  return (GetLinked() == 0 && GetZoomFullSize() == 0 && OnlyOneCellShown() == 0) ? 1 : 0;
}

int Cgrid::LinkToRowAvailable() const {
  // An existing row link is not among the tests, so SetLinkToRow can also remove one;
  // LinkToColAvailable does the same for columns.
  return (m_bHasFullHeight == 0 && m_bHasLinkedCol == 0 && GetZoomed() == 0 && Rows() != 1 && Columns() != 1) ? 1
                                                                                                              : 0;
}

int Cgrid::LinkToColAvailable() const {
  return (m_bHasFullWidth == 0 && m_bHasLinkedRow == 0 && GetZoomed() == 0 && Rows() != 1 && Columns() != 1) ? 1
                                                                                                             : 0;
}

int Cgrid::ReduceCellAvailable() const { return OnlyOneCellShown() == 0 ? 1 : 0; }

// Selection and the pin.

Cgrid::GridEntry* Cgrid::CellAt(const CPoint& point, int* row, int* column) const {
  // The out-parameters are written on a hit only, so FindCell leaves the caller's position alone
  // on a miss.
  auto found = [&](int i, int j) {
    if (row != nullptr) *row = i;
    if (column != nullptr) *column = j;
    return &Cell(i, j);
  };
  // Under a full-size zoom the other cells are not searched at all, whatever their hidden flags
  // say.
  if (Current().m_bZoomFullSize != 0)
    return Current().m_Frame.Within(point) != 0 ? found(m_Settings.currentRow, m_Settings.currentColumn) : nullptr;
  for (int i = 0; i < Rows(); ++i)
    for (int j = 0; j < Columns(); ++j)
      if (Cell(i, j).m_bHidden == 0 && Cell(i, j).m_Frame.Within(point) != 0) return found(i, j);
  return nullptr;
}

int Cgrid::FindCell(const CPoint& point, Position& position) const {
  return CellAt(point, &position.m_nRow, &position.m_nColumn) != nullptr ? 1 : 0;
}

int Cgrid::InCurrentCell(const CPoint& point) const { return Current().m_Frame.Within(point); }

void Cgrid::GetPosition(Position* position) const {
  position->m_nRow = m_Settings.currentRow;
  position->m_nColumn = m_Settings.currentColumn;
}

void Cgrid::PinCurrentCell() {
  // Clearing every cell first keeps the pin on one cell at most.
  for (Row& row : m_Cells)
    for (auto& cell : row) cell->m_bPinned = 0;
  Current().m_bPinned = 1;
}

int Cgrid::IsCurrentCellPinned() const { return Current().m_bPinned; }

void Cgrid::MakeCurrent(CDC* dc, int row, int column) {
  m_Settings.currentRow = row;
  m_Settings.currentColumn = column;
  // The borders depend on which cell is current, so they are worked out again after the move and
  // before drawing. The caller has checked the indices.
  CalculateCellBorders();
  DrawCellBorders(dc);
}

int Cgrid::SelectCell(CDC* dc, int row, int column) {
  if (!Inside(row, column)) return 0;
  // Already current counts as success, without a redraw. Under a full-size zoom no other cell can
  // be chosen.
  if (row == m_Settings.currentRow && column == m_Settings.currentColumn) return 1;
  if (Cell(row, column).m_bHidden != 0 || Current().m_bZoomFullSize != 0) return 0;
  MakeCurrent(dc, row, column);
  return 1;
}

// Returns 1 when the click may select the cell. A click on the pin button removes the cell's pin,
// or moves the pin here from wherever it was. Any other click is refused with 0 while some cell is
// pinned, even if that is the clicked one.
int Cgrid::CheckCellSelect(const CPoint& point, GridEntry& cell, bool* pinChanged) {
  const int w = m_Settings.cellFrameWidth;
  const RECT r = cell.m_Frame.GetRect();
  // The area is 21 pixels each way. With right = 200, top = 10 and a frame of 5, x runs from 175
  // to 195 and y from 15 to 35.
  const bool hit = m_bPinButtons != 0 && point.x >= r.right - w - (kPinHitWidth - 1) && point.x < r.right - w + 1 &&
                   point.y >= r.top + w && point.y < r.top + w + kPinHitWidth;
  if (hit && cell.m_bPinned != 0) {
    cell.m_bPinned = 0;
    *pinChanged = true;
    return 1;
  }
  bool anyPinned = false;
  for (Row& row : m_Cells)
    for (auto& c : row) anyPinned |= c->m_bPinned != 0;
  if (!hit) return anyPinned ? 0 : 1;
  for (Row& row : m_Cells)
    for (auto& c : row) c->m_bPinned = 0;
  cell.m_bPinned = 1;
  *pinChanged = true;
  return 1;
}

int Cgrid::SelectCell(CDC* dc, const CPoint& point, int* pinChanged, int* selected) {
  if (pinChanged != nullptr) *pinChanged = 0;
  if (selected != nullptr) *selected = 0;
  int row = 0, column = 0;
  GridEntry* cell = CellAt(point, &row, &column);
  if (cell == nullptr) return 0;
  bool changed = false;
  if (CheckCellSelect(point, *cell, &changed) == 0) return 0;
  if (changed && pinChanged != nullptr) *pinChanged = 1;
  // A plain click on the current cell succeeds but leaves selected at 0. After a pin change the
  // borders are redrawn even if the current cell stays the same, and selected becomes 1.
  if (cell == &Current() && !changed) return 1;
  MakeCurrent(dc, row, column);
  if (selected != nullptr) *selected = 1;
  return 1;
}

void Cgrid::SetActive(int active, CDC* dc) {
  m_Settings.active = active;
  // Without a device context the state is only stored.
  if (dc == nullptr) return;
  CalculateCellBorders();
  DrawCellBorders(dc);
}

// Sizes.

int Cgrid::CellReduced() const {
  const GridEntry& c = Current();
  // A size below 1.0 counts only in a direction that no zoom of the cell overrides.
  return ((GetColumnWidth() < 1.0 && c.m_bZoomFullWidth == 0) || (GetRowHeight() < 1.0 && c.m_bZoomFullHeight == 0))
             ? 1
             : 0;
}

int Cgrid::CellReduced(double factor) const {
  // Uses the same choice as ReduceCell: the column width where there are several columns and no
  // full-width zoom, otherwise the row height.
  if (Columns() > 1 && Current().m_bZoomFullWidth == 0) return Near(GetColumnWidth(), factor) ? 1 : 0;
  return Near(GetRowHeight(), factor) ? 1 : 0;
}

int Cgrid::ReduceCell(double factor) {
  if (OnlyOneCellShown() != 0) return 0;
  const bool byColumn = Columns() > 1 && Current().m_bZoomFullWidth == 0;
  if (Near(byColumn ? GetColumnWidth() : GetRowHeight(), factor)) return 0;
  // All other sizes return to 1.0, so one reduction never adds to an earlier one. Reducing to 0.5
  // in two columns gives widths of 0.5 and 1.0. The layout is not run here.
  std::fill(m_RowHeights.begin(), m_RowHeights.end(), 1.0);
  std::fill(m_ColumnWidths.begin(), m_ColumnWidths.end(), 1.0);
  if (byColumn)
    SetColumnWidth(factor);
  else
    SetRowHeight(factor);
  return 1;
}

// Rows and columns.

std::unique_ptr<Cgrid::GridEntry> Cgrid::CopiedCell(const GridEntry& from) const {
  auto cell = NewCell();
  // Data is requested only for a cell that is shown. The new cell owns the copy, which may be
  // null.
  if (from.m_pClient != nullptr) cell->m_pClient = from.m_pClient->Copy(from.m_bHidden == 0 ? 1 : 0);
  cell->m_Frame.SetContents(cell->m_pClient);
  // With the link flags copied, a linked column still has every cell linked after a row is
  // inserted, and a linked row after a column is.
  cell->m_bLinkToRow = from.m_bLinkToRow;
  cell->m_bLinkToCol = from.m_bLinkToCol;
  return cell;
}

void Cgrid::InsertRow(int at, int source) {
  Row row;
  for (int j = 0; j < Columns(); ++j) {
    const GridEntry& from = Cell(source, j);
    auto cell = CopiedCell(from);
    // Each row can have a full-width cell of its own, so this flag is copied. Full height is not:
    // the column would then hold two cells that both span it.
    cell->m_bZoomFullWidth = from.m_bZoomFullWidth;
    row.push_back(std::move(cell));
  }
  m_Cells.insert(m_Cells.begin() + at, std::move(row));
  m_RowHeights.insert(m_RowHeights.begin() + at, m_RowHeights[source]);
  ++m_Settings.rows;
  // The same cell stays current. With row 1 current, inserting above uses at = 1 and moves the
  // index to 2; inserting below uses at = 2 and leaves it at 1.
  if (at <= m_Settings.currentRow) ++m_Settings.currentRow;
  CalculateGridSize();
}

void Cgrid::InsertColumn(int at, int source) {
  for (Row& row : m_Cells) {
    const GridEntry& from = *row[source];
    auto cell = CopiedCell(from);
    // The reverse of InsertRow: full height is copied and full width is not, for the same reason.
    cell->m_bZoomFullHeight = from.m_bZoomFullHeight;
    row.insert(row.begin() + at, std::move(cell));
  }
  m_ColumnWidths.insert(m_ColumnWidths.begin() + at, m_ColumnWidths[source]);
  ++m_Settings.columns;
  if (at <= m_Settings.currentColumn) ++m_Settings.currentColumn;
  CalculateGridSize();
}

void Cgrid::AddRowAbove() {
  if (AddRowAvailable() != 0) InsertRow(m_Settings.currentRow, m_Settings.currentRow);
}

void Cgrid::AddRowBelow() {
  if (AddRowAvailable() != 0) InsertRow(m_Settings.currentRow + 1, m_Settings.currentRow);
}

void Cgrid::AddColumnLeft() {
  if (AddColumnAvailable() != 0) InsertColumn(m_Settings.currentColumn, m_Settings.currentColumn);
}

void Cgrid::AddColumnRight() {
  if (AddColumnAvailable() != 0) InsertColumn(m_Settings.currentColumn + 1, m_Settings.currentColumn);
}

// Erasing the row deletes its clients. The current cell goes back to (0, 0), since the old index
// may now be past the end. At least one row must remain, and the caller has to renew the grid
// flags and the layout.
void Cgrid::RemoveRow(int row) {
  m_Cells.erase(m_Cells.begin() + row);
  m_RowHeights.erase(m_RowHeights.begin() + row);
  --m_Settings.rows;
  m_Settings.currentRow = m_Settings.currentColumn = 0;
}

void Cgrid::RemoveColumn(int column) {
  for (Row& row : m_Cells) row.erase(row.begin() + column);
  m_ColumnWidths.erase(m_ColumnWidths.begin() + column);
  --m_Settings.columns;
  m_Settings.currentRow = m_Settings.currentColumn = 0;
}

void Cgrid::DeleteRow() {
  if (DeleteRowAvailable() == 0) return;
  RemoveRow(m_Settings.currentRow);
  SetGridHasFlags();
  CalculateGridSize();
}

void Cgrid::DeleteColumn() {
  if (DeleteColumnAvailable() == 0) return;
  RemoveColumn(m_Settings.currentColumn);
  SetGridHasFlags();
  CalculateGridSize();
}

void Cgrid::DeleteAll() {
  if (GetLinked() != 0 || CellCount() <= 1) return;
  // Copied before any removal, because the first RemoveRow may delete the current client.
  CgridClient* copy = GetCurrentClient() != nullptr ? GetCurrentClient()->Copy(1) : nullptr;
  while (Rows() > 1) RemoveRow(m_Settings.currentRow);
  while (Columns() > 1) RemoveColumn(m_Settings.currentColumn);
  // The surviving cell may have held another client, which SetClient deletes. If the current cell
  // was empty, the grid ends up empty.
  SetClient(0, 0, copy);
  m_RowHeights[0] = m_ColumnWidths[0] = 1.0;
  SetGridHasFlags();
  CalculateGridSize();
}

// Zoom and links.

void Cgrid::SetZoomFullWidth(int on) {
  if (!ZoomAllowed(true)) return;
  Current().m_bZoomFullWidth = on;
  SetGridHasFlags();
}

void Cgrid::SetZoomFullHeight(int on) {
  if (!ZoomAllowed(false)) return;
  Current().m_bZoomFullHeight = on;
  SetGridHasFlags();
}

void Cgrid::SetZoomFullSize(int on) {
  if (ZoomFullSizeAvailable() == 0) return;
  Current().m_bZoomFullSize = on;
  // Clients in cells that were hidden before are told as well. Switching the zoom off notifies
  // nobody.
  if (on != 0) {
    for (Row& row : m_Cells)
      for (auto& cell : row)
        if (cell.get() != &Current() && cell->m_pClient != nullptr) cell->m_pClient->Covered();
  }
  SetGridHasFlags();
}

void Cgrid::SetLinkToRow(CDC* dc, int on) {
  if (LinkToRowAvailable() == 0) return;
  // Every cell of the row carries the flag, so the link reads the same whichever of them is
  // current.
  for (auto& cell : m_Cells[m_Settings.currentRow]) cell->m_bLinkToRow = on;
  CalculateCellBorders();
  DrawCellBorders(dc);
  SetGridHasFlags();
}

void Cgrid::SetLinkToCol(CDC* dc, int on) {
  if (LinkToColAvailable() == 0) return;
  // Sets the flag in the current column of every row, for the same reason as in SetLinkToRow.
  for (Row& row : m_Cells) row[m_Settings.currentColumn]->m_bLinkToCol = on;
  CalculateCellBorders();
  DrawCellBorders(dc);
  SetGridHasFlags();
}

int Cgrid::UpdateLinks(const void* link) {
  // While the current cell covers the whole grid, every linked client is told it is not visible,
  // whatever its hidden flag says.
  const int visibleWhenShown = Current().m_bZoomFullSize == 0 ? 1 : 0;
  int changed = 0;
  for (Row& row : m_Cells) {
    for (auto& cell : row) {
      if (cell->m_bLinkedMark == 0 || cell->m_pClient == nullptr) continue;
      // The call comes first and the OR after it, so an earlier change does not keep later clients
      // from getting the record.
      changed |= cell->m_pClient->UpdateLink(link, cell->m_bHidden == 0 ? visibleWhenShown : 0);
    }
  }
  return changed;
}
