// The 3-D view controls the Style pages share: the elevation and skew scroll
// bars (control ids IDC_STYLE_ELEVATION, IDC_STYLE_SKEW) with their values
// written beside them, stepping by a degree on the arrows and five on a page.
#pragma once

#include "platform/win32/wintypes.h"

class CDialog;
class CScrollBar;

inline constexpr int kMaxViewElevation = 60;  // degrees
inline constexpr int kMaxViewSkew = 45;       // degrees

// Sets the two bars' ranges, 0 to the greatest angle.
void SetViewAngleRanges(CDialog& page);
// Writes the two angles, in degrees, beside their bars.
void ShowViewAngles(CDialog& page, int elevation, int skew);
// Moves the bar as the scroll message asks; true when it moved (a null bar
// never moves).
bool StepViewAngle(CScrollBar* bar, UINT code, UINT pos);
