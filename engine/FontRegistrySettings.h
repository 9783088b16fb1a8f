// FontRegistrySettings: the face and height bounds of a page font kept under
// the current user's "Global" key.  Reading them fills in missing values and
// resets unreasonable bounds to the caller's defaults, writing both back.
#pragma once

#include "platform/afx/CString.h"

// Names of the three registry values of one page font.
struct FontRegistryNames {
  const wchar_t* face;
  const wchar_t* minSize;
  const wchar_t* maxSize;
};

struct FontRegistrySettings {
  CString face;
  double minSize = 0.0;  // fractions of an inch
  double maxSize = 0.0;
};

// Reads the face and the bounds.  A missing face or bound takes its default,
// which is written back; bounds outside 1/18 <= min <= max <= 5/9 are both
// replaced by the defaults and written back.
FontRegistrySettings ReadFontRegistrySettings(const FontRegistryNames& names,
                                              const FontRegistrySettings& defaults);
