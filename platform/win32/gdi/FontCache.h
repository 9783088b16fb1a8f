// The process-wide cache of opened font files and realised fonts.  Fonts are
// realised once per logical description and device size and kept until the
// process ends.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/win32/gdi/FontInstance.h"

namespace gdi {

class FontCache {
public:
  static FontCache& Get();
  ~FontCache();

  // The font for `font` whose height and width are already in device pixels.
  // Never null: a face fontconfig cannot find falls back to its default face.
  const FontInstance& Realise(const LOGFONT& font);

private:
  FontCache();
  const FontFace& Open(const LOGFONT& font);

  FT_Library m_library = nullptr;
  std::map<std::string, std::unique_ptr<FontFace>> m_faces;           // by file and index
  std::map<std::string, std::unique_ptr<FontFace>*> m_faceByRequest;  // by family, weight, slant
  std::map<std::string, std::unique_ptr<FontInstance>> m_instances;
};

}  // namespace gdi
