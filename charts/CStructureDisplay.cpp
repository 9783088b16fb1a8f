/*
 * Assembles a structure page: a border frames a tile, which stacks the title lines over the
 * structure graph. Draw rebuilds the heading from the current titles and then draws everything
 * through the border. Face and size bounds are shared by the pages and read from the registry
 * once, by the first constructor.
 */
#include "charts/CStructureDisplay.h"

#include "charts/ProporPitchFontSettings.h"

namespace {

constexpr double kDefaultMinSize = 0.084;  // fractions of an inch
constexpr double kDefaultMaxSize = 0.133;
constexpr double kHeadingColumns = 60.0;

CfontAttributes PageFont() {
  return CfontAttributes(-10, 0, 0, 0, 400, 0, 0, 0, 0, 4, 0, 2, 0x24, L"Arial", 9);
}

}  // namespace

double CStructureDisplay::m_dMinFontSize = kDefaultMinSize;
double CStructureDisplay::m_dMaxFontSize = kDefaultMaxSize;

CStructureDisplay::CStructureDisplay()
    : m_Font(PageFont()),
      m_Tile(60, 20, 50, 12, m_dMinFontSize, m_dMaxFontSize, &m_Font, &m_Heading, &m_Graph, nullptr),
      m_Heading(0.0, 0.0, &m_Font),
      m_Border(2, &m_Tile) {
  if (!m_bRegistryParmsReadOnce) {
    ReadProporPitchFontSettings(m_sFontName, m_dMinFontSize, m_dMaxFontSize);
    m_bRegistryParmsReadOnce = 1;
  }
  // On the first page the tile was built before the registry was read, so it is given the bounds
  // again.
  m_Tile.SetFontSizes(m_dMinFontSize, m_dMaxFontSize);
  UseFace(m_sFontName);
  m_Graph.SetFontAttributes(&m_Font);
}

// A Windows LOGFONT has room for 31 characters and a terminator. The shared name stays uncut, so
// each page cuts it for itself.
void CStructureDisplay::UseFace(const CString& face) { m_Font.SetFont(face.Left(kMaxFaceLength)); }

void CStructureDisplay::SetFontAttributes(const CString& face, double minSize, double maxSize) {
  m_sFontName = face;
  m_dMinFontSize = minSize;
  m_dMaxFontSize = maxSize;
  m_Tile.SetFontSizes(minSize, maxSize);
  UseFace(face);
}

void CStructureDisplay::Heading(CtextBlock& block) {
  const int lines = static_cast<int>(m_Titles.GetSize());
  if (lines == 0) {
    block.SetSize(0.0, 0.0);
    return;
  }
  block.SetSize(kHeadingColumns, lines);
  for (int i = 0; i < lines; ++i) block.Add(m_Titles[i], -1.0, i, PALETTERGB(0, 0, 0), false);
}

void CStructureDisplay::Draw(CDC* dc) {
  Heading(m_Heading);
  m_Border.SetRect(m_rect);
  m_Border.Draw(dc);
}
