// The grid's stored form: a version word, the drawable's rectangle, a block
// of 128 bytes with the settings, the row heights and column widths, then
// every cell's frame, flags and client.  A loaded grid is built aside and
// replaces this one only when the whole record has been read.
#include <algorithm>
#include <array>
#include <climits>

#include "engine/Cgrid.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CSimpleException.h"
#include "platform/afx/StoredValues.h"

namespace {

constexpr int kFirstVersion = 11;       // without class records before the rectangle and frames
constexpr int kFirstRecordVersion = 14;  // 14, 15 and 16 are read alike
constexpr int kSettingsCount = 11;
constexpr UINT kSettingsPadding = 128 - kSettingsCount * 4;
// The smallest cell on record: has-client word, frame (rectangle and four
// fields) and nine flags.
constexpr ULONGLONG kMinimumCellBytes = 4 + 32 + 9 * 4;
constexpr double kMaxRelativeSize = 1e6;

bool Readable(LONG version) { return version == kFirstVersion || (version >= kFirstRecordVersion && version <= 16); }

[[noreturn]] void Corrupt(CArchive& ar) { AfxThrowDamagedRecord(ar); }

}  // namespace

struct Cgrid::Loaded {
  Settings settings;
  std::vector<double> rowHeights;
  std::vector<double> columnWidths;
  std::vector<Row> cells;
};

void Cgrid::Serialize(CArchive& ar) {
  bool* loadError = m_pLoadError;
  m_pLoadError = nullptr;  // good for one Serialize only
  if (ar.IsStoring()) {
    Store(ar);
    return;
  }
  LONG version = 0;
  ar >> version;
  if (!Readable(version)) {
    if (loadError != nullptr) *loadError = true;
    AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  }
  if (version >= kFirstRecordVersion) ar.ReadClass(RUNTIME_CLASS(CdrawnRect));
  RECT stored{};
  ar.Read(&stored, sizeof stored);  // the host sets the rectangle again
  Loaded loaded;
  Settings& s = loaded.settings;
  std::array<LONG, kSettingsCount> block{};
  for (LONG& value : block) ar >> value;
  BYTE padding[kSettingsPadding];
  ar.Read(padding, kSettingsPadding);
  s.rows = block[0];
  s.columns = block[1];
  s.active = block[2];
  s.separatorWidth = block[3];
  s.currentRow = block[4];
  s.currentColumn = block[5];
  s.separatorsShown = block[6];
  s.cellFrameWidth = block[7];
  s.currentColour = static_cast<COLORREF>(block[8]);
  s.linkedColour = static_cast<COLORREF>(block[9]);
  s.alwaysFrameCurrent = block[10];
  if (s.rows < 1 || s.columns < 1) Corrupt(ar);
  // Widths between 0 and the widest frame; a negative frame width is none.
  CheckStoredRange(ar, s.separatorWidth, 0, Cborder::kMaxWidth);
  s.cellFrameWidth = std::max(0, CheckStoredRange(ar, s.cellFrameWidth, INT_MIN, Cborder::kMaxWidth));
  ar.CheckAvailable(static_cast<ULONGLONG>(s.rows) * static_cast<ULONGLONG>(s.columns) * kMinimumCellBytes);
  if (s.currentRow < 0 || s.currentRow >= s.rows || s.currentColumn < 0 || s.currentColumn >= s.columns)
    AfxThrowInvalidArgException();
  ReadSizes(ar, loaded.rowHeights, s.rows);
  ReadSizes(ar, loaded.columnWidths, s.columns);

  loaded.cells.resize(s.rows);
  for (Row& row : loaded.cells) {
    for (int j = 0; j < s.columns; ++j) {
      auto cell = std::make_unique<GridEntry>(s.cellFrameWidth);
      LONG hasClient = 0;
      ar >> hasClient;
      if (version >= kFirstRecordVersion)
        ar.ReadClass(RUNTIME_CLASS(Cborder));
      else
        ar.SetObjectSchema(static_cast<UINT>(-1));
      cell->m_Frame.Serialize(ar);
      std::array<LONG, 9> flags{};
      for (LONG& flag : flags) ar >> flag;
      cell->m_bZoomFullWidth = flags[0];
      cell->m_bZoomFullHeight = flags[1];
      cell->m_bZoomFullSize = flags[2];
      cell->m_bHidden = flags[3];
      cell->m_bLinkToRow = flags[4];
      cell->m_bLinkToCol = flags[5];
      cell->m_bLinkedMark = flags[6];
      cell->m_bDrawClientOnly = flags[7];
      cell->m_bPinned = flags[8];
      if (hasClient != 0) {
        // The cell owns its client: a reference to an object loaded before
        // (another cell's client, say) is refused rather than owned twice.
        cell->m_pClient = ReadOwned<CgridClient>(ar);
        cell->m_Frame.SetContents(cell->m_pClient);
      }
      row.push_back(std::move(cell));
    }
  }
  Adopt(loaded);
}

void Cgrid::ReadSizes(CArchive& ar, std::vector<double>& sizes, int expected) {
  const ULONGLONG count = ar.ReadCount();
  if (count != static_cast<ULONGLONG>(expected)) Corrupt(ar);
  ar.CheckAvailable(count * sizeof(double));
  sizes.resize(static_cast<size_t>(count));
  for (double& size : sizes) {
    ar >> size;
    // Relative sizes are positive and finite, and none dwarfs the others
    // beyond what a pixel could show.
    if (!(size > 0.0 && size <= kMaxRelativeSize)) Corrupt(ar);
  }
}

void Cgrid::Adopt(Loaded& loaded) {
  m_Settings = loaded.settings;
  m_RowHeights.swap(loaded.rowHeights);
  m_ColumnWidths.swap(loaded.columnWidths);
  m_Cells.swap(loaded.cells);  // the old cells and clients go with `loaded`
  m_rect = RECT{0, 0, 1000, 1000};
  CalculateGridSize();
  SetGridHasFlags();
}

void Cgrid::Store(CArchive& ar) {
  ar << static_cast<LONG>(kVersion);
  ar.WriteClass(RUNTIME_CLASS(CdrawnRect));
  CdrawnRect::Serialize(ar);
  const Settings& s = m_Settings;
  const std::array<LONG, kSettingsCount> block{s.rows,
                                               s.columns,
                                               s.active,
                                               s.separatorWidth,
                                               s.currentRow,
                                               s.currentColumn,
                                               s.separatorsShown,
                                               s.cellFrameWidth,
                                               static_cast<LONG>(s.currentColour),
                                               static_cast<LONG>(s.linkedColour),
                                               s.alwaysFrameCurrent};
  for (LONG value : block) ar << value;
  const BYTE padding[kSettingsPadding] = {};
  ar.Write(padding, kSettingsPadding);
  for (const std::vector<double>* sizes : {&m_RowHeights, &m_ColumnWidths}) {
    ar.WriteCount(sizes->size());
    for (double size : *sizes) ar << size;
  }
  for (Row& row : m_Cells) {
    for (auto& cell : row) {
      ar << static_cast<LONG>(cell->m_pClient != nullptr ? 1 : 0);
      ar.WriteClass(RUNTIME_CLASS(Cborder));
      cell->m_Frame.Serialize(ar);
      for (int flag : {cell->m_bZoomFullWidth, cell->m_bZoomFullHeight, cell->m_bZoomFullSize, cell->m_bHidden,
                       cell->m_bLinkToRow, cell->m_bLinkToCol, cell->m_bLinkedMark, cell->m_bDrawClientOnly,
                       cell->m_bPinned})
        ar << static_cast<LONG>(flag);
      if (cell->m_pClient != nullptr) ar << cell->m_pClient;
    }
  }
}
