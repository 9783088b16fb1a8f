// CnominalMap: merges many spectra into one band of shaded cells, each cell
// showing the highest normalised intensity any spectrum has in it.  Its
// traces must be spectra (Cspec); built on the stack of the spectrum
// report's drawing.
#pragma once

#include "engine/CsuperTrace.h"

class CnominalMap : public CsuperTrace {
public:
  CnominalMap() = default;

  // Lays out the bands of every spectrum, merges their records into one
  // table and paints it through the last spectrum, which keeps the union of
  // the spectra's rectangles.
  void Draw(CDC* dc) override;
};
