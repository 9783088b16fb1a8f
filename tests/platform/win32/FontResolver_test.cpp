/*
 * Checks how a Windows font request is turned into a font family and a font file. One test pins
 * the mapping of known faces, the other that an unknown face still yields a file.
 */
#include "platform/win32/gdi/FontResolver.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

LOGFONT Face(const wchar_t* name, BYTE pitchAndFamily = 0) {
  LOGFONT f{};
  f.lfHeight = -12;
  f.lfPitchAndFamily = pitchAndFamily;
  // The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so even a
  // longer name stays terminated.
  std::wcsncpy(f.lfFaceName, name, LF_FACESIZE - 1);
  return f;
}

}  // namespace

TEST(FontResolver, WindowsFacesMapToMetricCompatibleFamilies) {
  struct Case {
    const wchar_t* face;
    BYTE pitchAndFamily;
    const char* family;
  };
  // Names match regardless of case. With an empty name the pitch and family bits decide, and with
  // neither the result is the sans family.
  const Case cases[] = {
      {L"Arial", 0, "Liberation Sans"},
      {L"ARIAL", 0, "Liberation Sans"},
      {L"Courier New", 0, "Liberation Mono"},
      {L"Times New Roman", 0, "Liberation Serif"},
      {L"small fonts", 0, "Liberation Sans"},
      {L"", FIXED_PITCH | FF_MODERN, "Liberation Mono"},
      {L"", VARIABLE_PITCH | FF_ROMAN, "Liberation Serif"},
      {L"", 0, "Liberation Sans"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gdi::FontFamilyFor(Face(c.face, c.pitchAndFamily)), c.family);
    const gdi::FontFile file = gdi::ResolveFontFile(Face(c.face, c.pitchAndFamily));
    EXPECT_FALSE(file.path.empty());
    // The resolved file must be of the mapped family itself, so this passes only where the
    // Liberation fonts are installed.
    EXPECT_EQ(file.family, c.family);
  }
}

TEST(FontResolver, UnknownFacesGoThroughSubstitution) {
  const gdi::FontFile file = gdi::ResolveFontFile(Face(L"No Such Face At All"));
  // Only the path is checked, since which family stands in depends on the fonts installed.
  EXPECT_FALSE(file.path.empty());
}
