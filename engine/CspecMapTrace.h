// CspecMapTrace: a float trace over masses, one row of a map drawn along m/z.
#pragma once

#include "engine/CfloatTrace.h"

class CspecMapTrace : public CfloatTrace {
public:
  CspecMapTrace() = default;

  CursorInputType GetXType() const override { return CURSOR_MASS; }
  // Points of the data.
  int GetDataLength() const;
};
