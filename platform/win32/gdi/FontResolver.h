// Finds the font file for a logical font through fontconfig.  The faces the
// library names map to metric-compatible families: "Arial" to Liberation
// Sans, "Courier New" to Liberation Mono, "small fonts" to DejaVu Sans; other
// faces go through fontconfig's own substitution.
#pragma once

#include <string>

#include "platform/win32/gdistruct.h"

namespace gdi {

struct FontFile {
  std::string path;
  int index = 0;
  std::string family;  // the family fontconfig matched
};

// The family asked of fontconfig for a face name (UTF-8), after the aliases.
std::string FontFamilyFor(const LOGFONT& font);

// The file that fontconfig matches; empty path when it finds none.
FontFile ResolveFontFile(const LOGFONT& font);

}  // namespace gdi
