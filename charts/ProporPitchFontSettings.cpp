/*
 * Passes fixed value names and defaults to ReadFontRegistrySettings and hands the three results
 * back through the references.
 */
#include "charts/ProporPitchFontSettings.h"

#include "engine/FontRegistrySettings.h"

namespace {

// Same order as the defaults in the call below: face, minimum, maximum.
constexpr FontRegistryNames kNames{L"Kstrl_ProporPitchFontName", L"Kstrl_ProporPitchFontMinSize",
                                   L"Kstrl_ProporPitchFontMaxSize"};
constexpr const wchar_t* kDefaultFace = L"Arial";
// About 6 points at 72 to the inch; the maximum is about 9.6.
constexpr double kDefaultMinSize = 0.084;  // fractions of an inch
constexpr double kDefaultMaxSize = 0.133;

}  // namespace

void ReadProporPitchFontSettings(CString& face, double& minSize, double& maxSize) {
  const FontRegistrySettings settings =
      ReadFontRegistrySettings(kNames, {kDefaultFace, kDefaultMinSize, kDefaultMaxSize});
  face = settings.face;
  minSize = settings.minSize;
  maxSize = settings.maxSize;
}
