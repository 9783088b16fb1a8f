#include "support/TestFont.h"

CfontAttributes TestFont(int height) {
  return CfontAttributes(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial", 0);
}

SelectedFont::SelectedFont(CfontAttributes& font, CDC& dc) : m_dc(dc), m_pOld(font.Create(m_font, &dc)) {}

SelectedFont::~SelectedFont() {
  if (m_pOld) m_dc.SelectObject(m_pOld);
}
