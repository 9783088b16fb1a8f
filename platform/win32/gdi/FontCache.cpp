/*
 * Turns a logical font into a cached instance: Realise looks up the full description and, on a
 * miss, has Open find or load the face behind it. Requests with the same family, weight class and
 * slant share a face. Instances point to faces, so the destructor clears them first.
 */
#include "platform/win32/gdi/FontCache.h"

#include <cstring>

#include "platform/win32/gdi/FontResolver.h"

namespace gdi {
namespace {

std::string RequestKey(const LOGFONT& f) {
  // Weight 600 and up counts as 700, lighter ones as 400.
  return FontFamilyFor(f) + "|" + std::to_string(f.lfWeight >= FW_SEMIBOLD ? 700 : 400) + "|" +
         std::to_string(f.lfItalic ? 1 : 0);
}

std::string InstanceKey(const LOGFONT& f) {
  // The bytes before lfFaceName hold the other fields; the family stands in for the name, so
  // aliases of one family can share an instance.
  std::string key(reinterpret_cast<const char*>(&f), offsetof(LOGFONT, lfFaceName));
  return key + RequestKey(f);
}

}  // namespace

FontCache& FontCache::Get() {
  static FontCache cache;
  return cache;
}

FontCache::FontCache() { FT_Init_FreeType(&m_library); }

FontCache::~FontCache() {
  m_instances.clear();
  m_faceByRequest.clear();
  m_faces.clear();
  // The FreeType faces go with cairo's faces; cairo may still cache some, so
  // the library itself is left to the end of the process.
}

const FontFace& FontCache::Open(const LOGFONT& font) {
  const std::string request = RequestKey(font);
  if (auto it = m_faceByRequest.find(request); it != m_faceByRequest.end()) return **it->second;
  FontFile file = ResolveFontFile(font);
  const std::string fileKey = file.path + "#" + std::to_string(file.index);
  auto& slot = m_faces[fileKey];
  if (!slot) slot = std::make_unique<FontFace>(m_library, file.path, file.index, file.family);
  // Map nodes do not move, so the slot's address stays good as faces are added.
  m_faceByRequest[request] = &slot;
  return *slot;
}

const FontInstance& FontCache::Realise(const LOGFONT& font) {
  const std::string key = InstanceKey(font);
  auto& slot = m_instances[key];
  if (!slot) slot = std::make_unique<FontInstance>(Open(font), font);
  return *slot;
}

}  // namespace gdi
