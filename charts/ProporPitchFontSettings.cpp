#include "charts/ProporPitchFontSettings.h"

#include "platform/registry/CKRegKey.h"
#include "platform/win32/Registry.h"

namespace {

constexpr const wchar_t* kFontNameValue = L"Kstrl_ProporPitchFontName";
constexpr const wchar_t* kFontMinValue = L"Kstrl_ProporPitchFontMinSize";
constexpr const wchar_t* kFontMaxValue = L"Kstrl_ProporPitchFontMaxSize";
constexpr const wchar_t* kDefaultFace = L"Arial";
constexpr double kDefaultMinSize = 0.084;  // fractions of an inch
constexpr double kDefaultMaxSize = 0.133;
constexpr double kLowestSize = 1.0 / 18.0;
constexpr double kHighestSize = 5.0 / 9.0;

void ReadOrWriteBack(CKRegKey& key, const wchar_t* name, double& value, double fallback) {
  if (key.ReadDouble(name, value)) return;
  value = fallback;
  key.WriteDouble(name, value);
}

}  // namespace

void ReadProporPitchFontSettings(CString& face, double& minSize, double& maxSize) {
  CKRegKey key(HKEY_CURRENT_USER, L"Global", 1, 0);
  if (!key.ReadStr(kFontNameValue, face)) {
    face = kDefaultFace;
    key.WriteStr(kFontNameValue, face);
  }
  ReadOrWriteBack(key, kFontMinValue, minSize, kDefaultMinSize);
  ReadOrWriteBack(key, kFontMaxValue, maxSize, kDefaultMaxSize);
  const bool reasonable = kLowestSize <= minSize && minSize <= maxSize && maxSize <= kHighestSize;
  if (reasonable) return;
  minSize = kDefaultMinSize;
  maxSize = kDefaultMaxSize;
  key.WriteDouble(kFontMinValue, minSize);
  key.WriteDouble(kFontMaxValue, maxSize);
}
