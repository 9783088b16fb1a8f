// Fonts for drawing tests: an Arial description, and a scope that creates it
// on a device context (measuring its character size) and selects it.
#pragma once

#include "engine/CfontAttributes.h"
#include "platform/afx/CDC.h"

// Arial of `height` logical units (negative: the character height).
CfontAttributes TestFont(int height);

// Creates `font` on dc and keeps it selected until the scope ends.  On a
// recording context without an attribute context a font of height -h
// measures trunc(h / 1.4) x h per character.
class SelectedFont {
public:
  SelectedFont(CfontAttributes& font, CDC& dc);
  ~SelectedFont();
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

private:
  CDC& m_dc;
  CFont m_font;
  CFont* m_pOld;
};
