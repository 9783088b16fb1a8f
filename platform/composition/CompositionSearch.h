// The elemental-composition search: every composition of the given isotopes,
// within their count ranges, whose ion mass lies within a tolerance of a
// measured m/z, filtered by ring-and-double-bond equivalent and nitrogen rule,
// ranked by absolute mass deviation and cut to a kept count.
#pragma once

#include <vector>

#include "platform/composition/IsotopeTable.h"

// One isotope the search may use, with its count range.
struct SearchElement {
  const IsotopeData* isotope;
  int minCount;
  int maxCount;
};

// How the nitrogen rule filters candidates, by the electron state of the ion
// (the parity of its electrons: the protons of its atoms less its charge).
enum class NitrogenRule {
  kOff,           // no filter
  kEvenElectron,  // closed-shell ions ([M+H]+; of C, H, N, O: an RDB equivalent ending in .5)
  kOddElectron,   // radical ions (M+.; of C, H, N, O: a whole RDB equivalent)
};

struct CompositionQuery {
  std::vector<SearchElement> elements;
  double mass = 0.0;          // measured m/z, u
  int charge = 1;             // signed charge of the ion; 0 for a neutral mass
  double toleranceAmu = 0.0;  // allowed |measured - theoretical| of the m/z
  double rdbLow = -1.0;       // allowed range of the RDB equivalent
  double rdbHigh = 100.0;
  NitrogenRule rule = NitrogenRule::kEvenElectron;
  int keep = 10;              // number of best candidates returned
};

struct CompositionHit {
  std::vector<int> counts;  // per element of the query, in its order
  double mass;              // theoretical m/z, electron mass accounted for
  double rdbe;              // ring-and-double-bond equivalent
  double delta;             // measured minus theoretical m/z, amu
};

// Fills hits, best first (smallest |delta|). False, with no hits, for input
// that cannot be searched (no elements, a mass or tolerance that is not a
// positive finite number, a bad count range) and for a search so large that
// it was given up.
bool SearchCompositions(const CompositionQuery& query, std::vector<CompositionHit>& hits);
