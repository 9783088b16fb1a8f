/*
 * Assembles the page as a border around a tile that holds the heading and the stick plot, all
 * sharing one font object. Draw refills the heading, passes the page's rectangle to the border and
 * draws through it. The face and size bounds are static: the first constructor reads them from the
 * registry, and SetFontAttributes replaces them for later pages while pages already built keep
 * their own settings.
 */
#include "charts/CDeltaSpecPage.h"

#include "charts/ProporPitchFontSettings.h"

namespace {

constexpr const wchar_t* kDefaultFace = L"Arial";
constexpr double kDefaultMinSize = 0.084;  // fractions of an inch
constexpr double kDefaultMaxSize = 0.133;
constexpr UINT kDefaultTitle = 4777;  // "Raw data - Library entry"

CfontAttributes PageFont() {
  return CfontAttributes(-10, 0, 0, 0, 400, 0, 0, 0, 0, 4, 0, 2, 36, kDefaultFace, 9);
}

}  // namespace

double CDeltaSpec::m_dMinFontSize = kDefaultMinSize;
double CDeltaSpec::m_dMaxFontSize = kDefaultMaxSize;

// Members are built in declaration order, so the tile receives the address of a heading that is
// not yet constructed.
CDeltaSpec::CDeltaSpec()
    : m_Font(PageFont()),
      m_Tile(60, 20, 50, 12, kDefaultMinSize, kDefaultMaxSize, &m_Font, &m_Heading, &m_Graph, nullptr),
      m_Heading(0.0, 0.0, &m_Font),
      m_Border(2, &m_Tile) {
  m_Graph.SetFontAttributes(&m_Font);
  m_sTitle.LoadString(kDefaultTitle);
  if (!m_bRegistryParmsReadOnce) ReadRegistryFont();
  // The tile was built with the default bounds, so the shared ones are applied here, after any
  // registry read.
  m_Tile.SetFontSizes(m_dMinFontSize, m_dMaxFontSize);
  m_Font.SetFont(m_sFontName);
}

void CDeltaSpec::ReadRegistryFont() {
  ReadProporPitchFontSettings(m_sFontName, m_dMinFontSize, m_dMaxFontSize);
  m_bRegistryParmsReadOnce = 1;
}

void CDeltaSpec::SetFontAttributes(const CString& face, double minSize, double maxSize) {
  m_sFontName = face;
  m_dMinFontSize = minSize;
  m_dMaxFontSize = maxSize;
  m_Tile.SetFontSizes(minSize, maxSize);
  m_Font.SetFont(face);
}

void CDeltaSpec::SetTitle(const CString& text, int lines) {
  m_sTitle = text;
  m_nTitleLines = lines;
}

void CDeltaSpec::Heading(CtextBlock& block) {
  if (m_nTitleLines < 1) {
    block.SetSize(0.0, 0.0);
    return;
  }
  block.SetSize(60.0, m_nTitleLines);
  block.Add(m_sTitle, -1.0, 0.0, RGB(0, 0, 0), false);
}

void CDeltaSpec::Draw(CDC* dc) {
  Heading(m_Heading);
  m_Border.SetRect(m_rect);
  m_Border.Draw(dc);
}
