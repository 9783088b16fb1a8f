// CGdiObject: the class library's owner of one graphics object handle (pen,
// brush, font, bitmap, region).  Deleting the wrapper deletes the object.
// FromHandle answers the wrapper that owns a handle, or a temporary wrapper
// of the right class that never deletes it.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/win32/gdiobjects.h"

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

public:
  CGdiObject() = default;
  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;

  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  static CGdiObject* FromHandle(HGDIOBJ handle);
  BOOL Attach(HGDIOBJ handle);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  BOOL CreateStockObject(int index);
  BOOL UnrealizeObject() { return m_hObject != nullptr; }
  int GetObject(int count, LPVOID buffer) const { return ::GetObject(m_hObject, count, buffer); }
  UINT GetObjectType() const { return ::GetObjectType(m_hObject); }
};
