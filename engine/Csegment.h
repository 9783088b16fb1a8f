// Csegment: a further segment of a spectrum (a SIM or SRM scan has one per
// mass range).  Its parent spectrum builds, ranges-by-display-mode and draws it.
#pragma once

#include "engine/CpeaksTrace.h"

class Cspec;

class Csegment : public CpeaksTrace {
public:
  // parent: not owned; the spectrum that owns this segment.
  explicit Csegment(Cspec* parent) : m_pParent(parent) {}
  ~Csegment() override = default;

  CursorInputType GetXType() const override { return CURSOR_MASS; }
  // With segmented display the window, else the first and last record.
  double GetMinXData() override;
  double GetMaxXData() override;
  // The parent's display mode; 0 without a parent.
  int DoSegmentedDisplay() override;

  using CpeaksTrace::Draw;
  // Nothing: the parent draws its segments.
  void Draw(CDC*) override {}

private:
  Cspec* m_pParent;
};
