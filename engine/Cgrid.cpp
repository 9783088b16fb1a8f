/*
 * Builds the grid's table of cells, puts clients into them and finds them again, and keeps the
 * relative row heights and column widths. The table and both size vectors must match the counts in
 * m_Settings, because the cell and size accessors index them unchecked; the constructors therefore
 * fill them before running the layout. A client belongs to its cell and is deleted with it, unless
 * DetachAllGridClients lets go of it first. The setters for sizes and borders only store values;
 * UpdateGridSize runs the layout.
 */
#include "engine/Cgrid.h"

#include <algorithm>
#include <cmath>

#include "platform/win32/SysColors.h"

IMPLEMENT_SERIAL(Cgrid, CdrawnRect, 0)

namespace {

// Gives the constructors' layout run an area to divide before a real rectangle is set.
constexpr RECT kInitialRect{0, 0, 1000, 1000};

}  // namespace

Cgrid::GridEntry::GridEntry(int frameWidth) : m_Frame(2, nullptr) { m_Frame.SetWidth(frameWidth); }

Cgrid::GridEntry::~GridEntry() { delete m_pClient; }

Cgrid::Cgrid(int rows, int columns) {
  m_rect = kInitialRect;
  m_Settings.rows = std::max(rows, 1);
  m_Settings.columns = std::max(columns, 1);
  m_Settings.currentColour = GetSysColor(COLOR_ACTIVECAPTION);
  m_Settings.linkedColour = GetSysColor(COLOR_ACTIVECAPTION);
  m_RowHeights.assign(Rows(), 1.0);
  m_ColumnWidths.assign(Columns(), 1.0);
  MakeCells();
  CalculateGridSize();
  SetGridHasFlags();
}

// The current position comes along inside the settings. The source's rectangle, its pin, its
// draw-client-only marks and its load-error pointer do not; the new cells start with their
// defaults for these.
Cgrid::Cgrid(Cgrid& source, int copyClients)
    : m_Settings(source.m_Settings),
      m_RowHeights(source.m_RowHeights),
      m_ColumnWidths(source.m_ColumnWidths),
      m_bPinButtons(source.m_bPinButtons) {
  m_rect = kInitialRect;
  MakeCells();
  for (int i = 0; i < Rows(); ++i) {
    for (int j = 0; j < Columns(); ++j) {
      const GridEntry& from = source.Cell(i, j);
      GridEntry& to = Cell(i, j);
      to.m_bZoomFullWidth = from.m_bZoomFullWidth;
      to.m_bZoomFullHeight = from.m_bZoomFullHeight;
      to.m_bZoomFullSize = from.m_bZoomFullSize;
      to.m_bLinkToRow = from.m_bLinkToRow;
      to.m_bLinkToCol = from.m_bLinkToCol;
      if (copyClients != 0 && from.m_pClient != nullptr) to.m_pClient = from.m_pClient->Copy(0);
      to.m_Frame.SetContents(to.m_pClient);
    }
  }
  CalculateGridSize();
  SetGridHasFlags();
}

Cgrid::~Cgrid() = default;

std::unique_ptr<Cgrid::GridEntry> Cgrid::NewCell() const {
  return std::make_unique<GridEntry>(m_Settings.cellFrameWidth);
}

void Cgrid::MakeCells() {
  // Clearing destroys the present cells and, through them, the clients they still hold.
  m_Cells.clear();
  m_Cells.resize(Rows());
  for (Row& row : m_Cells)
    for (int j = 0; j < Columns(); ++j) row.push_back(NewCell());
}

bool Cgrid::Inside(int row, int column) const {
  return row >= 0 && row < Rows() && column >= 0 && column < Columns();
}

// Clients.

void Cgrid::SetClient(int row, int column, CgridClient* client) {
  if (!Inside(row, column)) return;
  GridEntry& cell = Cell(row, column);
  // Setting the same client again must not delete it. A client may sit in one cell only, since
  // each cell deletes its own; null empties the cell.
  if (cell.m_pClient != client) delete cell.m_pClient;
  cell.m_pClient = client;
  cell.m_Frame.SetContents(client);
}

void Cgrid::SetCurrentClient(CgridClient* client) {
  SetClient(m_Settings.currentRow, m_Settings.currentColumn, client);
}

CgridClient* Cgrid::GetCurrentClient() const { return Current().m_pClient; }

void Cgrid::DetachAllGridClients() {
  // The frames must forget the clients too, or they would keep pointers to objects the grid no
  // longer controls.
  for (Row& row : m_Cells) {
    for (auto& cell : row) {
      cell->m_pClient = nullptr;
      cell->m_Frame.SetContents(nullptr);
    }
  }
}

CgridClient* Cgrid::FirstClient(Position& position) const {
  position.m_nRow = 0;
  // One before the first column, because NextClient starts one column after the position.
  position.m_nColumn = -1;
  return NextClient(position);
}

// The position is that of the client returned last. From (0, 2) in a grid of three columns, j
// starts at 3, the inner loop is skipped and the search goes on at (1, 0).
CgridClient* Cgrid::NextClient(Position& position) const {
  int i = std::max(position.m_nRow, 0);
  int j = position.m_nColumn + 1;
  for (; i < Rows(); ++i, j = 0) {
    for (; j < Columns(); ++j) {
      if (Cell(i, j).m_pClient == nullptr) continue;
      position.m_nRow = i;
      position.m_nColumn = j;
      return Cell(i, j).m_pClient;
    }
  }
  // The column keeps its last value, so a new pass has to begin with FirstClient.
  position.m_nRow = 0;
  return nullptr;
}

CgridClient* Cgrid::GetClientFromPoint(const CPoint& point) const {
  const GridEntry* cell = CellAt(point, nullptr, nullptr);
  return cell != nullptr ? cell->m_pClient : nullptr;
}

// Settings.

void Cgrid::UpdateGridSize() { CalculateGridSize(); }

void Cgrid::SetCellBorders(int alwaysFrameCurrent, int frameWidth, DWORD currentColour, DWORD linkedColour) {
  m_Settings.alwaysFrameCurrent = alwaysFrameCurrent;
  m_Settings.cellFrameWidth = frameWidth;
  m_Settings.currentColour = currentColour;
  m_Settings.linkedColour = linkedColour;
}

void Cgrid::SetToDrawClientOnly(Position& position) {
  if (Inside(position.m_nRow, position.m_nColumn)) Cell(position.m_nRow, position.m_nColumn).m_bDrawClientOnly = 1;
}

// Sizes.

double Cgrid::GetRowHeight() const { return m_RowHeights[m_Settings.currentRow]; }

double Cgrid::GetColumnWidth() const { return m_ColumnWidths[m_Settings.currentColumn]; }

void Cgrid::SetRowHeight(double height) { m_RowHeights[m_Settings.currentRow] = height; }

void Cgrid::SetColumnWidth(double width) { m_ColumnWidths[m_Settings.currentColumn] = width; }

void Cgrid::GetCurrentSize(double* width, double* height) const {
  *width = GetColumnWidth();
  *height = GetRowHeight();
}

void Cgrid::SetCellSize(int row, int column, double height, double width) {
  if (!Inside(row, column)) return;
  m_RowHeights[row] = height;
  m_ColumnWidths[column] = width;
}

void Cgrid::GetCellInfo(int row, int column, double* height, double* width, int* zoomFullWidth,
                        int* zoomFullHeight, int* zoomFullSize) const {
  if (!Inside(row, column)) {
    *height = *width = 1.0;
    *zoomFullWidth = *zoomFullHeight = *zoomFullSize = 0;
    return;
  }
  const GridEntry& cell = Cell(row, column);
  *height = m_RowHeights[row];
  *width = m_ColumnWidths[column];
  *zoomFullWidth = cell.m_bZoomFullWidth;
  *zoomFullHeight = cell.m_bZoomFullHeight;
  *zoomFullSize = cell.m_bZoomFullSize;
}

int Cgrid::SetCellSizes(const Cgrid& other) {
  // Sizes from a grid of another shape would leave the vectors out of step with the row and column
  // counts.
  if (other.Rows() != Rows() || other.Columns() != Columns()) return 0;
  m_RowHeights = other.m_RowHeights;
  m_ColumnWidths = other.m_ColumnWidths;
  return 1;
}

int Cgrid::ResetRelativeCellSizes() {
  int changed = 0;
  for (std::vector<double>* sizes : {&m_RowHeights, &m_ColumnWidths}) {
    for (double& size : *sizes) {
      if (size == 1.0) continue;  // a NaN is not 1.0 either
      size = 1.0;
      changed = 1;
    }
  }
  return changed;
}
