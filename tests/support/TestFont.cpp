/*
 * A font is selected only if the context could be created, and the old one returns before m_font
 * is destroyed.
 */
#include "support/TestFont.h"

CfontAttributes TestFont(int height) {
  return CfontAttributes(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial", 0);
}

RecordingWithFont::RecordingWithFont(CfontAttributes& font) {
  if (Create()) m_pOld = font.Create(m_font, this);
}

RecordingWithFont::~RecordingWithFont() {
  if (m_pOld) SelectObject(m_pOld);
}
