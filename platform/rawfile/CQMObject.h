// Base of the library's storable collection objects (such as the filter
// arrays of the raw-data model): an object type word, the element count the
// derived collection keeps, and the creation and saving hooks it extends.
#pragma once

#include "platform/win32/wintypes.h"

class IStream;

class CQMObject {
public:
  CQMObject() = default;
  virtual ~CQMObject() = default;

  // Saving to a stream or a memory block: the base has nothing of its own to
  // write and reports success (1).
  virtual int OnSave(IStream* stream);
  virtual int OnSave(void* target);
  // Called once the object is built; the base does nothing.
  virtual void OnCreate() {}

  WORD GetObjectType() const { return m_objectType; }

protected:
  WORD m_objectType = 0;  // kind of collection (4: filter array)
  int m_count = 0;        // elements held by the derived collection
};
