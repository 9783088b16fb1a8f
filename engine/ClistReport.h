// ClistReport: the page of a list display.  A border around a tile that puts
// a heading block above a text table, drawn in a fixed-pitch font whose face
// and size range come from the registry (read once per process).  The list
// reports of the display set derive from it.
#pragma once

#include "engine/Cborder.h"
#include "engine/CfontAttributes.h"
#include "engine/CtextBlock.h"
#include "engine/CtextReport.h"
#include "engine/Ctile.h"

class ClistReport : public Cborder {
  DECLARE_SERIAL(ClistReport)

public:
  using Cborder::Draw;

  // Registry values of the fixed-pitch font, under the current user's
  // "Global" key.
  static constexpr const wchar_t* kFontNameValue = L"Kstrl_FixedPitchFontName";
  static constexpr const wchar_t* kMinSizeValue = L"Kstrl_FixedPitchFontMinSize";
  static constexpr const wchar_t* kMaxSizeValue = L"Kstrl_FixedPitchFontMaxSize";

  ClistReport();
  // Copies the font attributes and the tile's layout; the table and the
  // heading block start empty.
  ClistReport(const ClistReport& source);
  ClistReport& operator=(const ClistReport&) = delete;
  ~ClistReport() override = default;

  // Splits the text at every CR LF and appends each piece as a row of a
  // one-column table; nothing follows a final CR LF.
  void AddString(CString& text);
  void SetCursorInput(CcursorInput* input) { m_Table.SetCursorInput(input); }
  void SetScrollWindow(CWnd* window, int id) { m_Table.SetScrollWindow(window, id); }

  int GetPos() const { return m_Table.GetPos(); }
  int PosStart() { return m_Table.PosStart(); }
  int PosNextLine() { return m_Table.PosNextLine(); }
  int PosPrevLine() { return m_Table.PosPrevLine(); }
  int PosNextPage() { return m_Table.PosNextPage(); }
  int PosPrevPage() { return m_Table.PosPrevPage(); }
  int PosAtLine(int line) { return m_Table.PosAtLine(line); }
  // Moves nothing: 0.
  int PosFinalPage() { return 0; }

  CtextReport* BaseTextReport() { return &m_Table; }
  // On the table and on the heading block.
  virtual void SuppressPrint(int suppress);

  // The border's class record and fields (an old record without a schema
  // holds the border's fields alone); the font stores nothing.
  void Serialize(CArchive& ar) override;

protected:
  // The parts the list reports fill: the font, the table, the tile that
  // lays them out and the heading block above the table.
  CfontAttributes m_FontAttributes;
  CtextReport m_Table;
  Ctile m_Tile;
  CtextBlock m_Heading;

private:
  // Reads the face and size range from the registry once per process,
  // putting back defaults for missing or unreasonable values.
  static void ReadFontSettings();
  void ApplyFontSettings();

  static double s_dMinFontSize;  // fraction of an inch
  static double s_dMaxFontSize;
};
