/*
 * Builds a report page by wiring a font, a table and a heading into a tile that becomes the
 * border's contents. The parts point at each other inside one object, so each constructor connects
 * them anew. Text enters as table rows through AddString, while the font's face and size range
 * come from process-wide values filled on first use.
 */
#include "engine/ClistReport.h"

#include "engine/FontRegistrySettings.h"
#include "module/LabelStrings.h"
#include "platform/afx/CArchive.h"

// The versionable schema lets records with other schema numbers reach Serialize, which looks at
// the number itself.
IMPLEMENT_SERIAL(ClistReport, Cborder, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr const wchar_t* kDefaultFace = L"Courier New";
constexpr double kDefaultMinSize = 0.111;
constexpr double kDefaultMaxSize = 0.167;

CfontAttributes FixedPitchFont() {
  return CfontAttributes(-10, 0, 0, 0, 400, 0, 0, 0, 0, 4, 0, 2, 0x35, kDefaultFace, 8);
}

}  // namespace

double ClistReport::s_dMinFontSize = kDefaultMinSize;
double ClistReport::s_dMaxFontSize = kDefaultMaxSize;

// The flag is set before the read, so the registry is consulted once and later reports use the
// values held in the statics.
void ClistReport::ReadFontSettings() {
  if (ClistReportFontName::bRegistryParmsReadOnce != 0) return;
  ClistReportFontName::bRegistryParmsReadOnce = 1;
  const FontRegistrySettings settings = ReadFontRegistrySettings(
      {kFontNameValue, kMinSizeValue, kMaxSizeValue}, {kDefaultFace, kDefaultMinSize, kDefaultMaxSize});
  ClistReportFontName::sFontName = settings.face;
  s_dMinFontSize = settings.minSize;
  s_dMaxFontSize = settings.maxSize;
}

void ClistReport::ApplyFontSettings() {
  ReadFontSettings();
  m_Tile.SetFontSizes(s_dMinFontSize, s_dMaxFontSize);
  m_FontAttributes.SetFont(ClistReportFontName::sFontName);
}

// Members are built in the order of their declaration: the font and table exist before the tile,
// but the heading does not, so the tile's constructor may only keep its address.
ClistReport::ClistReport()
    : Cborder(2, nullptr),
      m_FontAttributes(FixedPitchFont()),
      m_Tile(50, 20, 40, 10, kDefaultMinSize, kDefaultMaxSize, &m_FontAttributes, &m_Heading, &m_Table, nullptr),
      m_Heading(0.0, 0.0, &m_FontAttributes) {
  m_Table.SetFontAttributes(&m_FontAttributes);
  SetContents(&m_Tile);
  ApplyFontSettings();
}

// The tile gets pointers to this object's own parts, not the source's. The font settings are not
// applied again, as the face comes with the copied attributes.
ClistReport::ClistReport(const ClistReport& source)
    : Cborder(2, nullptr),
      m_FontAttributes(source.m_FontAttributes),
      m_Tile(source.m_Tile, &m_FontAttributes, &m_Heading, &m_Table, nullptr, nullptr, nullptr),
      m_Heading(0.0, 0.0, &m_FontAttributes) {
  m_Table.SetFontAttributes(&m_FontAttributes);
  SetContents(&m_Tile);
}

// Empty pieces count as rows: "a", CR LF, CR LF, "b" gives three. Without a further CR LF, end is
// the length, and start then passes it and ends the loop.
void ClistReport::AddString(CString& text) {
  int start = 0;
  const int length = text.GetLength();
  while (start < length) {
    int end = text.Find(L"\r\n", start);
    if (end < 0) end = length;
    const CString piece = text.Mid(start, end - start);
    const wchar_t* cells[1] = {piece.GetString()};
    m_Table.AddRow(cells, nullptr, nullptr);
    start = end + 2;
  }
}

void ClistReport::SuppressPrint(int suppress) {
  m_Table.SuppressPrint(suppress);
  m_Heading.SuppressPrint(suppress);
}

void ClistReport::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(Cborder));
  } else {
    // The schema is fetched once into a variable because GetObjectSchema resets it. The value -1
    // needs its own test, since as an unsigned number it is also at least 1.
    const UINT schema = ar.GetObjectSchema();
    if (schema != static_cast<UINT>(-1) && schema >= 1) ar.ReadClass(RUNTIME_CLASS(Cborder));
  }
  Cborder::Serialize(ar);
  m_FontAttributes.Serialize(ar);
}
