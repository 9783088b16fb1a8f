// The elemental-composition lines of an apex label: the best compositions the
// composition engine finds for the apex mass (formula, optionally mass, ring
// and double-bond equivalent and mass error), or the formula a processing
// step attached to the peak.
#pragma once

#include "engine/ApexLabelText.h"
#include "platform/composition/stElemCompInfo.h"

class CIsotopeList;

// Units of a composition's mass error.
enum ElemCompUnit : int {
  kElemCompAmu = 0,
  kElemCompMmu = 1,
  kElemCompPpm = 2,
};

// The composition options of a peak trace.
struct ElemCompLabelling {
  int count = 0;          // compositions per label; 0: none
  int mass = 0;           // print the composition's mass
  int rdbe = 0;           // print the ring-and-double-bond equivalent
  int error = 0;          // print the mass error
  int errorUnit = kElemCompMmu;    // unit the engine reports the error in
  int displayUnit = kElemCompMmu;  // unit the error is printed in
};

// Composition lines stop being added once a label has this many lines.
inline constexpr int kElemCompLineLimit = 11;
// A peak formula this long or longer suppresses the peak's label.
inline constexpr int kPeakFormulaMaxLength = 100;

// The results of the engine for |mass|, in the order it delivers them, each
// formula rewritten for labels; null without a list, when the calculation
// does not run or when it finds nothing.  The caller frees the chain
// (DeleteElemCompInfoChain).
stElemCompInfo* DoElemCompOnMass(CIsotopeList* list, double mass);

// An error in one unit written in another; m is the peak's mass.  Unknown
// units leave the value unchanged.
double ConvertMassError(double error, int fromUnit, int toUnit, double m);

// Appends the composition lines of one candidate (all marked as formula
// lines).  position: the candidate's position; recordIndex: its index, under
// which a simulated spectrum's formulas are found.  false when the candidate
// gets no label at all (its peak formula is too long).
bool AddCompositionLines(ApexLabelText& label, const ElemCompLabelling& options, CIsotopeList* list,
                         int massDecimals, double massOffset, double position, int recordIndex);
