/*
 * Keeps two maps from handle to wrapper: one for wrappers that took a handle through Attach, one
 * for wrappers FromHandle makes on demand. FromHandle asks the first map before the second, so an
 * attached wrapper wins. Destruction runs through DeleteObject, which does nothing once m_hObject
 * is null; clearing that field is how a wrapper gives up its handle without deleting the object.
 */
#include "platform/afx/CGdiObject.h"

#include <memory>
#include <unordered_map>

#include "platform/afx/CBitmap.h"
#include "platform/afx/CBrush.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CPen.h"
#include "platform/afx/CRgn.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace {

// Wrappers that own their handles.
std::unordered_map<HGDIOBJ, CGdiObject*>& Permanent() {
  static std::unordered_map<HGDIOBJ, CGdiObject*> map;
  return map;
}

// Wrappers made for handles nobody here owns (stock objects, objects made
// through the handle functions); they let go of the handle when destroyed.
struct TemporaryWrapper {
  std::unique_ptr<CGdiObject> object;
  DWORD type = 0;
  ~TemporaryWrapper() {
    if (object) object->m_hObject = nullptr;
  }
};

std::unordered_map<HGDIOBJ, TemporaryWrapper>& Temporary() {
  static std::unordered_map<HGDIOBJ, TemporaryWrapper> map;
  return map;
}

std::unique_ptr<CGdiObject> MakeWrapper(DWORD type) {
  switch (type) {
    case OBJ_PEN:
      return std::make_unique<CPen>();
    case OBJ_BRUSH:
      return std::make_unique<CBrush>();
    case OBJ_FONT:
      return std::make_unique<CFont>();
    case OBJ_BITMAP:
      return std::make_unique<CBitmap>();
    case OBJ_REGION:
      return std::make_unique<CRgn>();
    default:
      return std::make_unique<CGdiObject>();
  }
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
  if (!handle) return nullptr;
  if (auto it = Permanent().find(handle); it != Permanent().end()) return it->second;
  const DWORD type = ::GetObjectType(handle);
  if (type == 0) return nullptr;
  TemporaryWrapper& slot = Temporary()[handle];
  // A handle value can come back as another kind of object, so a cached wrapper is reused only
  // while the type still matches.
  if (!slot.object || slot.type != type) {
    if (slot.object) slot.object->m_hObject = nullptr;
    slot.object = MakeWrapper(type);
    slot.type = type;
    slot.object->m_hObject = handle;
  }
  return slot.object.get();
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
  if (!handle || m_hObject) return FALSE;
  m_hObject = handle;
  Permanent()[handle] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ handle = m_hObject;
  if (handle) {
    auto it = Permanent().find(handle);
    // A later Attach of the same handle replaces the map entry, so only the wrapper still
    // registered may remove it.
    if (it != Permanent().end() && it->second == this) Permanent().erase(it);
  }
  m_hObject = nullptr;
  return handle;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ handle = Detach();
  // On a temporary wrapper this erase destroys the object the method runs on, so from here only
  // the local handle is used.
  Temporary().erase(handle);
  return ::DeleteObject(handle);
}

BOOL CGdiObject::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }
