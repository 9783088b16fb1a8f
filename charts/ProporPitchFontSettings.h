// The proportional-pitch page font of the difference-spectrum and structure
// pages, read from the registry (current user, key "Global"): the face name
// and the font height bounds as fractions of the device's logical inch.
#pragma once

#include "platform/afx/CString.h"

// Reads the three values; a missing value takes its default ("Arial", 0.084,
// 0.133) and is written back.  Bounds out of order or outside 1/18 .. 5/9
// both become the defaults and are written back.
void ReadProporPitchFontSettings(CString& face, double& minSize, double& maxSize);
