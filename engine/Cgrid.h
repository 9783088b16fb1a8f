// Cgrid: the grid of cells every view of the host is.  A rectangle divided
// into rows and columns of relative heights and widths, each cell framed by
// a border and holding at most one client, which the grid owns.  The grid
// lays itself out, draws on a screen, printer or metafile (frames and pin
// buttons on screen only), selects cells by index or mouse click, inserts,
// deletes, zooms, links, reduces and sizes cells, and stores its whole
// layout with its clients.  It is not a window.
#pragma once

#include <memory>
#include <vector>

#include "engine/Cborder.h"
#include "engine/CgridClient.h"

class CArchive;

class Cgrid : public CdrawnRect {
  DECLARE_SERIAL(Cgrid)

public:
  using CdrawnRect::Draw;

  // A cell position, as the host keeps it.
  struct Position {
    int m_nRow = 0;
    int m_nColumn = 0;
  };

  // One cell.  Owned by the grid; owns its client.
  struct GridEntry {
    explicit GridEntry(int frameWidth);
    ~GridEntry();
    GridEntry(const GridEntry&) = delete;
    GridEntry& operator=(const GridEntry&) = delete;

    CgridClient* m_pClient = nullptr;  // owned; may be null
    Cborder m_Frame;                   // contents: the client; rectangle: the cell's
    int m_bZoomFullWidth = 0;          // spans all columns of its row
    int m_bZoomFullHeight = 0;         // spans all rows of its column
    int m_bZoomFullSize = 0;           // covers the whole grid
    int m_bHidden = 0;                 // under a zoomed cell; computed
    int m_bLinkToRow = 0;              // linked to the other cells of its row
    int m_bLinkToCol = 0;              // linked to the other cells of its column
    int m_bLinkedMark = 0;             // follows the current cell's link; computed
    int m_bDrawClientOnly = 0;         // the next drawing leaves out the frame
    int m_bPinned = 0;                 // holds the pin (at most one cell does)
  };

  // Stored form written by this grid, and the older ones it reads.
  static constexpr int kVersion = 16;

  Cgrid() : Cgrid(1, 1) {}
  // Counts below 1 become 1; every cell is empty, (0, 0) is current.
  Cgrid(int rows, int columns);
  // The source's rows, columns, settings, sizes and zoom and link flags;
  // with copyClients each cell gets Copy(0) of the source's client.
  Cgrid(Cgrid& source, int copyClients);
  Cgrid(const Cgrid&) = delete;
  Cgrid& operator=(const Cgrid&) = delete;
  // Deletes every cell and client.
  ~Cgrid() override;

  // Clients.  SetClient deletes the cell's present client and owns the new
  // one; outside the grid it does nothing (the client stays the caller's).
  void SetClient(int row, int column, CgridClient* client);
  void SetCurrentClient(CgridClient* client);
  CgridClient* GetCurrentClient() const;
  // Every cell forgets its client without deleting it: the host owns them.
  void DetachAllGridClients();
  // Cells holding a client, row by row; null at the end (row set to 0).
  CgridClient* FirstClient(Position& position) const;
  CgridClient* NextClient(Position& position) const;
  // The client of the shown cell under the point, or null.
  CgridClient* GetClientFromPoint(const CPoint& point) const;

  // Layout, frames and drawing.
  void Draw(CDC* dc, const RECT* clip) override;
  void Draw(CDC* dc) override { Draw(dc, nullptr); }
  void UpdateGridSize();
  // The frame width reaches cells created afterwards only.
  void SetCellBorders(int alwaysFrameCurrent, int frameWidth, DWORD currentColour, DWORD linkedColour);
  void SetSeparators(int shown) { m_Settings.separatorsShown = shown; }
  void DrawSeparator(int shown) { SetSeparators(shown); }
  int GetSeparators() const { return m_Settings.separatorsShown; }
  // The next drawing of that cell leaves out its frame.
  void SetToDrawClientOnly(Position& position);
  // The flag the next Serialize sets when it refuses a stored grid.
  void SetSerializeFlags(bool* loadError) { m_pLoadError = loadError; }

  // Sizes: relative heights of rows, widths of columns.
  double GetRowHeight() const;
  double GetColumnWidth() const;
  void SetRowHeight(double height);
  void SetColumnWidth(double width);
  void GetCurrentSize(double* width, double* height) const;
  void SetCellSize(int row, int column, double height, double width);
  // Outside the grid: 1.0, 1.0 and no zoom.
  void GetCellInfo(int row, int column, double* height, double* width, int* zoomFullWidth, int* zoomFullHeight,
                   int* zoomFullSize) const;
  // Copies all sizes from a grid of the same shape: 1; else 0.
  int SetCellSizes(const Cgrid& other);
  // Every size that is not exactly 1.0 becomes 1.0: 1 when one changed.
  int ResetRelativeCellSizes();

  // Selection and the pin.
  int SelectCell(CDC* dc, int row, int column);
  int SelectCell(CDC* dc, const Position& position) { return SelectCell(dc, position.m_nRow, position.m_nColumn); }
  // A mouse click; either out-parameter may be null.
  int SelectCell(CDC* dc, const CPoint& point, int* pinChanged, int* selected);
  int FindCell(const CPoint& point, Position& position) const;
  int InCurrentCell(const CPoint& point) const;
  void GetPosition(Position* position) const;
  void PinCurrentCell();
  int IsCurrentCellPinned() const;
  // Shows or hides the pin buttons, and with them pin handling on clicks.
  void EnableTarget(int enable) { m_bPinButtons = enable; }
  void SetActive(int active, CDC* dc);

  // Reducing and sizing the current cell.
  int ReduceCell(double factor);
  int CellReduced() const;
  int CellReduced(double factor) const;
  // The cell-size dialog on a preview copy; 1 when the user accepted.
  int OptionsCellSize();

  // Rows and columns.
  void AddRowAbove();
  void AddRowBelow();
  void AddColumnLeft();
  void AddColumnRight();
  void DeleteRow();
  void DeleteColumn();
  // One cell is left, holding a copy (with data) of the current client.
  void DeleteAll();

  // Zoom and links of the current cell.
  void SetZoomFullWidth(int on);
  void SetZoomFullHeight(int on);
  void SetZoomFullSize(int on);
  void SetLinkToRow(CDC* dc, int on);
  void SetLinkToCol(CDC* dc, int on);
  // Passes the link record to every linked cell's client; the OR of their
  // answers.
  int UpdateLinks(const void* link);

  int GetZoomFullWidth() const { return Current().m_bZoomFullWidth; }
  int GetZoomFullHeight() const { return Current().m_bZoomFullHeight; }
  int GetZoomFullSize() const { return Current().m_bZoomFullSize; }
  int GetZoomed() const;
  int GetLinkToRow() const { return Current().m_bLinkToRow; }
  int GetLinkToCol() const { return Current().m_bLinkToCol; }
  int GetLinked() const;
  int GridHasFullWidth() const { return m_bHasFullWidth; }
  int GridHasFullHeight() const { return m_bHasFullHeight; }
  int GridHasLinkedRow() const { return m_bHasLinkedRow; }
  int GridHasLinkedCol() const { return m_bHasLinkedCol; }

  // What the host may offer in its menus, for the current cell.
  int OnlyOneCellShown() const;
  int AddRowAvailable() const;
  int AddColumnAvailable() const;
  int DeleteRowAvailable() const;
  int DeleteColumnAvailable() const;
  int DeleteAllAvailable() const;
  int ZoomFullWidthAvailable() const;
  int ZoomFullHeightAvailable() const;
  int ZoomFullSizeAvailable() const;
  int OptionsCellSizeAvailable() const;
  int LinkToRowAvailable() const;
  int LinkToColAvailable() const;
  int ReduceCellAvailable() const;

  // Version 16; reads 11, 14, 15 and 16.  Any other version, or a record
  // that does not hold together, raises CArchiveException and leaves the
  // grid as it was (the load-error flag, when given, is set for a version).
  void Serialize(CArchive& ar) override;

private:
  using Row = std::vector<std::unique_ptr<GridEntry>>;

  // The settings stored together in one block.
  struct Settings {
    int rows = 1;
    int columns = 1;
    int active = 1;
    int separatorWidth = 1;
    int currentRow = 0;
    int currentColumn = 0;
    int separatorsShown = 1;
    int cellFrameWidth = 5;
    COLORREF currentColour = 0;
    COLORREF linkedColour = 0;
    int alwaysFrameCurrent = 1;
  };
  // A loaded grid before it replaces this one.
  struct Loaded;

  GridEntry& Current() const { return *m_Cells[m_Settings.currentRow][m_Settings.currentColumn]; }
  GridEntry& Cell(int row, int column) const { return *m_Cells[row][column]; }
  bool Inside(int row, int column) const;
  int Rows() const { return m_Settings.rows; }
  int Columns() const { return m_Settings.columns; }
  int CellCount() const { return Rows() * Columns(); }
  std::unique_ptr<GridEntry> NewCell() const;
  void MakeCells();

  // Layout (CgridLayout.cpp).
  void CalculateGridSize();
  void CalculateEdges();
  void CalculateHiddenFlags();
  void CalculateCellRects();
  void CalculateCellBorders();
  void SetGridHasFlags();

  // Drawing (CgridDraw.cpp).
  void DrawCell(CDC* dc, GridEntry& cell);
  void DrawGridSeparators(CDC* dc) const;
  void DrawTarget(CDC* dc, const GridEntry& cell) const;
  void DrawCellBorders(CDC* dc);

  // Commands (CgridCommands.cpp).
  GridEntry* CellAt(const CPoint& point, int* row, int* column) const;
  int CheckCellSelect(const CPoint& point, GridEntry& cell, bool* pinChanged);
  void MakeCurrent(CDC* dc, int row, int column);
  // A new cell with a copy of from's client (with data unless hidden) and
  // its links.
  std::unique_ptr<GridEntry> CopiedCell(const GridEntry& from) const;
  void InsertRow(int at, int source);
  void InsertColumn(int at, int source);
  void RemoveRow(int row);
  void RemoveColumn(int column);
  bool ZoomAllowed(bool width) const;

  // Stored form (CgridSerialize.cpp).
  void Store(CArchive& ar);
  static void ReadSizes(CArchive& ar, std::vector<double>& sizes, int expected);
  void Adopt(Loaded& loaded);

  Settings m_Settings;
  bool* m_pLoadError = nullptr;  // not owned; used by one Serialize
  std::vector<double> m_RowHeights;
  std::vector<double> m_ColumnWidths;
  std::vector<int> m_ColumnLeft, m_ColumnRight, m_RowTop, m_RowBottom;
  std::vector<Row> m_Cells;  // rows x columns
  int m_bHasFullWidth = 0;
  int m_bHasFullHeight = 0;
  int m_bHasLinkedRow = 0;
  int m_bHasLinkedCol = 0;
  int m_bPinButtons = 1;
};
