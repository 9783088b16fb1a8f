// String-table ids of the map option pages' texts.
#pragma once

#include "platform/win32/wintypes.h"

inline constexpr UINT IDS_MAP_FILL_NONE = 5850;          // "None"
inline constexpr UINT IDS_MAP_FILL_SOLID = 5851;         // "Solid color"
inline constexpr UINT IDS_MAP_FILL_SHADED = 5852;        // "Intensity shaded"
inline constexpr UINT IDS_MAP_FILL_FRAMED = 5853;        // "Shaded with frame"
inline constexpr UINT IDS_MAP_EACH_WAVELENGTH = 5854;    // "Normalize each wavelength to:"
inline constexpr UINT IDS_MAP_WAVELENGTH_PLOTS = 5855;   // "Normalize wavelength plots:"
inline constexpr UINT IDS_MAP_EACH_MASS = 5856;          // "Normalize each mass to:"
inline constexpr UINT IDS_MAP_MASS_PLOTS = 5857;         // "Normalize mass plots:"
