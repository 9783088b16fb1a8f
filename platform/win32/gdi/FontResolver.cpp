/*
 * Picks a font file for a logical font in two stages. FontFamilyFor turns the face name into a
 * family, by alias or by pitch when the name is empty, and ResolveFontFile asks fontconfig for the
 * closest file of that family, weight and slant. The same family string also goes into the font
 * cache's keys, so a change to the aliases alters which fonts share a face.
 */
#include "platform/win32/gdi/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <cwctype>
#include <string_view>

#include "platform/afx/CString.h"

namespace gdi {
namespace {

struct Alias {
  // Must be lower case, since the name is lowered before an exact comparison.
  const wchar_t* face;  // lower case
  const char* family;
};

// Windows faces and the installed families that match their metrics.
constexpr Alias kAliases[] = {
    {L"arial", "Liberation Sans"},
    {L"helvetica", "Liberation Sans"},
    {L"ms sans serif", "Liberation Sans"},
    {L"ms shell dlg", "Liberation Sans"},
    {L"ms shell dlg 2", "Liberation Sans"},
    {L"microsoft sans serif", "Liberation Sans"},
    {L"system", "Liberation Sans"},
    {L"tahoma", "DejaVu Sans"},
    {L"verdana", "DejaVu Sans"},
    // Its hinting keeps "rn", "cl" and "ff" apart down to 6 pixels, where
    // DejaVu Sans runs "rn" into "m" in two-colour text.
    {L"small fonts", "Liberation Sans"},
    {L"courier new", "Liberation Mono"},
    {L"courier", "Liberation Mono"},
    {L"fixedsys", "Liberation Mono"},
    {L"terminal", "Liberation Mono"},
    {L"lucida console", "Liberation Mono"},
    {L"consolas", "Liberation Mono"},
    {L"times new roman", "Liberation Serif"},
    {L"times", "Liberation Serif"},
};

std::wstring Lower(const wchar_t* s) {
  std::wstring out;
  for (; *s; ++s) out += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*s)));
  return out;
}

// A face left empty is chosen by pitch and family, as the font mapper does.
const char* DefaultFamily(BYTE pitchAndFamily) {
  const BYTE family = pitchAndFamily & 0xF0;
  // Fixed pitch wins over the family: FIXED_PITCH with FF_ROMAN gives the monospaced face, not the
  // serif one.
  if ((pitchAndFamily & 0x03) == FIXED_PITCH || family == FF_MODERN) return "Liberation Mono";
  if (family == FF_ROMAN) return "Liberation Serif";
  return "Liberation Sans";
}

int FontconfigWeight(LONG weight) {
  // Zero is FW_DONTCARE and is taken as 400. Fontconfig has its own weight scale, on which 400
  // becomes 80 and 700 becomes 200.
  if (weight <= 0) weight = FW_NORMAL;
  return FcWeightFromOpenType(static_cast<int>(weight));
}

// The library's own fontconfig configuration, released with fontconfig's
// caches when the process ends.
class Configuration {
public:
  static FcConfig* Get() {
    static Configuration instance;
    return instance.m_config;
  }
  ~Configuration() {
    // The configuration is released before FcFini tears down the library's shared data.
    FcConfigDestroy(m_config);
    FcFini();
  }

private:
  Configuration() : m_config(FcInitLoadConfigAndFonts()) {}
  FcConfig* m_config;
};

std::string PatternString(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
  // The string belongs to the pattern, so it is copied before the caller destroys the pattern.
  return reinterpret_cast<const char*>(value);
}

}  // namespace

std::string FontFamilyFor(const LOGFONT& font) {
  // One element longer than the field, so the copy ends in a zero even when all of lfFaceName is
  // filled.
  wchar_t face[LF_FACESIZE + 1] = {};
  for (int i = 0; i < LF_FACESIZE && font.lfFaceName[i]; ++i) face[i] = font.lfFaceName[i];
  const std::wstring lower = Lower(face);
  if (lower.empty()) return DefaultFamily(font.lfPitchAndFamily);
  // Whole names only: "Arial Narrow" does not match "arial" and goes to fontconfig under its own
  // name.
  for (const Alias& a : kAliases)
    if (lower == a.face) return a.family;
  return WideToUtf8(face);
}

FontFile ResolveFontFile(const LOGFONT& font) {
  FontFile out;
  const std::string family = FontFamilyFor(font);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(font.lfWeight));
  FcPatternAddInteger(pattern, FC_SLANT, font.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfig* config = Configuration::Get();
  // Fontconfig needs both substitutions before matching: first the configured rules, then defaults
  // for what is still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match) {
    out.path = PatternString(match, FC_FILE);
    out.family = PatternString(match, FC_FAMILY);
    int index = 0;
    // The index picks one face in a collection file that holds several.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return out;
}

}  // namespace gdi
