// CgridClient: the base of anything a grid cell can hold (in practice a
// display set).  The grid owns its clients: it copies them when it inserts
// rows or columns, tells them when a zoomed cell hides them, passes them the
// link records of linked cells and stores them as objects of their own
// class.  Stored: its rectangle.
#pragma once

#include "engine/CdrawnRect.h"

class CgridClient : public CdrawnRect {
  DECLARE_SERIAL(CgridClient)

public:
  CgridClient() = default;
  ~CgridClient() override = default;

  // A new client, owned by the caller, that shows the same thing; withData
  // non-zero asks for the data too.  Null: the new cell stays empty.
  virtual CgridClient* Copy(int withData) const;
  // The cell has just been hidden under a zoomed cell: the client removes
  // whatever it shows outside drawing (scroll bars).
  virtual void Covered() {}
  // Applies a link record sent from the current cell; visible is 1 when the
  // cell is shown.  Non-zero when something changed.
  virtual int UpdateLink(const void* link, int visible);
};
