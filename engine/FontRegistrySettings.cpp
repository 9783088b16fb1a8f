/*
 * Loads one page font's face and size bounds from the registry and repairs what is stored as it
 * goes. Each value is first read, or filled in, on its own; only then are the two bounds judged as
 * a pair. The next read therefore finds the repaired values already in place.
 */
#include "engine/FontRegistrySettings.h"

#include "platform/registry/CKRegKey.h"
#include "platform/win32/Registry.h"

namespace {

constexpr double kLowestSize = 1.0 / 18.0;
constexpr double kHighestSize = 5.0 / 9.0;

void ReadOrWriteBack(CKRegKey& key, const wchar_t* name, double& value, double fallback) {
  if (key.ReadDouble(name, value)) return;
  value = fallback;
  key.WriteDouble(name, value);
}

}  // namespace

FontRegistrySettings ReadFontRegistrySettings(const FontRegistryNames& names,
                                              const FontRegistrySettings& defaults) {
  CKRegKey key(HKEY_CURRENT_USER, L"Global", 1, 0);
  FontRegistrySettings settings;
  if (!key.ReadStr(names.face, settings.face)) {
    settings.face = defaults.face;
    key.WriteStr(names.face, settings.face);
  }
  ReadOrWriteBack(key, names.minSize, settings.minSize, defaults.minSize);
  ReadOrWriteBack(key, names.maxSize, settings.maxSize, defaults.maxSize);
  // The bounds stand or fall together: a stored minimum of 0.3 with a maximum of 0.2 fails the
  // middle comparison, so both are replaced although each lies within the limits. The caller's
  // defaults are not tested.
  const bool reasonable = kLowestSize <= settings.minSize && settings.minSize <= settings.maxSize &&
                          settings.maxSize <= kHighestSize;
  if (reasonable) return settings;
  settings.minSize = defaults.minSize;
  settings.maxSize = defaults.maxSize;
  key.WriteDouble(names.minSize, settings.minSize);
  key.WriteDouble(names.maxSize, settings.maxSize);
  return settings;
}
