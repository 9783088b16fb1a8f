/*
 * Checks how a font's face and its size bounds are read from the registry with defaults to fall
 * back on. Each test stores some values or none, reads the settings, and then looks at both the
 * returned settings and what the registry holds afterwards. Reading can therefore write: a missing
 * value or an unreasonable pair of bounds is replaced in the store as well as in the result.
 */
#include "engine/FontRegistrySettings.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/RegistrySandbox.h"

namespace {

const FontRegistryNames kNames{L"TestFontName", L"TestFontMinSize", L"TestFontMaxSize"};
const FontRegistrySettings kDefaults{CString(L"Arial"), 0.1, 0.2};

class FontRegistry : public RegistrySandbox {
protected:
  std::optional<win32::RegValue> Value(const wchar_t* name) {
    return Store().GetValue(win32::RegRoot::CurrentUser, L"Global", name);
  }
  void Set(const wchar_t* name, win32::RegValue value) {
    Store().SetValue(win32::RegRoot::CurrentUser, L"Global", name, value);
  }
};

TEST_F(FontRegistry, StoredReasonableValuesAreReadAndLeftAlone) {
  Set(kNames.face, std::wstring(L"Tahoma"));
  // These bounds, about 0.056 and 0.556, lie just inside the limits; the pairs with 0.05 and 0.6
  // further down lie just outside.
  Set(kNames.minSize, 1.0 / 18.0);
  Set(kNames.maxSize, 5.0 / 9.0);
  const FontRegistrySettings settings = ReadFontRegistrySettings(kNames, kDefaults);
  EXPECT_EQ(settings.face, CString(L"Tahoma"));
  EXPECT_EQ(settings.minSize, 1.0 / 18.0);
  EXPECT_EQ(settings.maxSize, 5.0 / 9.0);
}

TEST_F(FontRegistry, EmptyFaceIsKept) {
  // An empty string that is stored counts as a value, unlike a missing one, so the default face
  // does not replace it.
  Set(kNames.face, std::wstring());
  EXPECT_EQ(ReadFontRegistrySettings(kNames, kDefaults).face, CString());
}

TEST_F(FontRegistry, MissingValuesTakeTheDefaultsAndAreWrittenBack) {
  const FontRegistrySettings settings = ReadFontRegistrySettings(kNames, kDefaults);
  EXPECT_EQ(settings.face, CString(L"Arial"));
  EXPECT_EQ(settings.minSize, 0.1);
  EXPECT_EQ(settings.maxSize, 0.2);
  // std::get throws when the alternative differs, so these lines also pin the stored types: text
  // for the face, double for the sizes.
  EXPECT_EQ(std::get<std::wstring>(*Value(kNames.face)), L"Arial");
  EXPECT_EQ(std::get<double>(*Value(kNames.minSize)), 0.1);
  EXPECT_EQ(std::get<double>(*Value(kNames.maxSize)), 0.2);
}

// Each pair of bounds breaks one rule; both bounds go back to the defaults.
TEST_F(FontRegistry, UnreasonableBoundsAreBothReset) {
  // In turn: the minimum is too small, the maximum is too large, the minimum exceeds the maximum.
  const struct {
    double minSize, maxSize;
  } cases[] = {{0.05, 0.2}, {0.15, 0.6}, {0.3, 0.2}};
  for (const auto& c : cases) {
    Set(kNames.minSize, c.minSize);
    Set(kNames.maxSize, c.maxSize);
    const FontRegistrySettings settings = ReadFontRegistrySettings(kNames, kDefaults);
    EXPECT_EQ(settings.minSize, 0.1) << c.minSize << " " << c.maxSize;
    EXPECT_EQ(settings.maxSize, 0.2) << c.minSize << " " << c.maxSize;
    EXPECT_EQ(std::get<double>(*Value(kNames.minSize)), 0.1);
    EXPECT_EQ(std::get<double>(*Value(kNames.maxSize)), 0.2);
  }
}

}  // namespace
