// CchroMapTrace: one row of a retention-time or ion map, a float trace whose
// x axis carries the kind of value its builder sets (time, or the ion map's
// main axis).
#pragma once

#include "engine/CfloatTrace.h"

class CchroMapTrace : public CfloatTrace {
public:
  CchroMapTrace() = default;

  // Returns the type set.
  CursorInputType SetXType(CursorInputType type) { return m_XType = type; }
  CursorInputType GetXType() const override { return m_XType; }
  // Points of the data.
  int GetDataLength() const;

private:
  CursorInputType m_XType = CURSOR_TIME;  // the map report sets it for each row
};
