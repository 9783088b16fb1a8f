// Fonts for drawing tests: an Arial description, and a recording context
// with such a font created (its character size measured) and selected.
#pragma once

#include "engine/CfontAttributes.h"
#include "platform/afx/CMetaFileDC.h"

// Arial of `height` logical units (negative: the character height).
CfontAttributes TestFont(int height);

// A recording context without an attribute context, with `font` created on
// it and selected while it lives.  A font of height -h then measures
// trunc(h / 1.4) x h per character.
class RecordingWithFont : public CMetaFileDC {
public:
  explicit RecordingWithFont(CfontAttributes& font);
  ~RecordingWithFont() override;

private:
  CFont m_font;
  CFont* m_pOld = nullptr;
};
