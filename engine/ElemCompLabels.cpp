/*
 * Supplies the composition lines of a peak label. A formula stored for the record is used first;
 * otherwise candidates are calculated for the mass, collected in a linked chain and written as
 * formula, RDBE and error lines. Mass errors are converted between units by way of amu.
 */
#include "engine/ElemCompLabels.h"

#include <cmath>
#include <memory>

#include "engine/DeluxeIonString.h"
#include "platform/composition/CIsotopeList.h"

namespace {

struct ChainDeleter {
  void operator()(stElemCompInfo* head) const { DeleteElemCompInfoChain(head); }
};
using Chain = std::unique_ptr<stElemCompInfo, ChainDeleter>;

const wchar_t* UnitText(int unit) {
  switch (unit) {
    case kElemCompAmu:
      return L"amu";
    case kElemCompPpm:
      return L"ppm";
    default:
      return L"mmu";
  }
}

// The error in amu, or nullopt-like false for an unknown unit.
bool ToAmu(double error, int unit, double m, double& amu) {
  switch (unit) {
    case kElemCompAmu:
      amu = error;
      return true;
    case kElemCompMmu:
      amu = error / 1000.0;
      return true;
    case kElemCompPpm:
      // At m = 400, 5 ppm is 0.002 amu, which ConvertMassError gives as 2 mmu.
      amu = error * m / 1000000.0;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Returns a chain the caller must free with DeleteElemCompInfoChain, or null when the list is
// null, the calculation fails or nothing is found. The sign of the mass is dropped.
stElemCompInfo* DoElemCompOnMass(CIsotopeList* list, double mass) {
  if (list == nullptr) return nullptr;
  if (!list->COMP_CalculateComp(std::fabs(mass))) return nullptr;
  list->COMP_ResetResultList();
  // Owns the nodes linked so far, so an exception midway frees them; release hands them over at
  // the end.
  Chain head;
  stElemCompInfo* tail = nullptr;
  int number = 0;
  CString formula;
  double m = 0.0, rdbe = 0.0, error = 0.0;
  while (list->COMP_GetNextResult(formula, m, rdbe, error)) {
    auto node = std::make_unique<stElemCompInfo>();
    node->number = ++number;
    node->mass = m;
    node->candidateMass = m;
    node->formula = ParseDeluxeIonString(formula);
    node->theoreticalMass = m;
    node->rdbe = rdbe;
    node->error = error;
    stElemCompInfo* raw = node.release();
    if (tail)
      tail->next = raw;
    else
      head.reset(raw);
    tail = raw;
  }
  // The total is known only after the last result, so a second pass writes it into each node.
  for (stElemCompInfo* n = head.get(); n; n = n->next) n->count = number;
  return head.release();
}

double ConvertMassError(double error, int fromUnit, int toUnit, double m) {
  // An unknown unit on either side returns the error unchanged. Converting to ppm from another
  // unit divides by m, which must not be zero.
  if (fromUnit == toUnit) return error;
  double amu = 0.0;
  if (!ToAmu(error, fromUnit, m, amu)) return error;
  switch (toUnit) {
    case kElemCompAmu:
      return amu;
    case kElemCompMmu:
      return amu * 1000.0;
    case kElemCompPpm:
      return amu * 1000000.0 / m;
    default:
      return error;
  }
}

bool AddCompositionLines(ApexLabelText& label, const ElemCompLabelling& options, CIsotopeList* list,
                         int massDecimals, double massOffset, double position, int recordIndex) {
  if (list && list->GetFormulaCount(recordIndex) != 0) {
    const CString text = ParseDeluxeIonString(list->GetFormula(recordIndex));
    // The length includes the trailing space the parser leaves. This is the only case that returns
    // false; finding no candidates returns true with no line added.
    if (text.GetLength() >= kPeakFormulaMaxLength) return false;
    label.Add(text, true);
    return true;
  }
  const Chain results(DoElemCompOnMass(list, position - massOffset));
  if (!results) return true;
  CString massFormat, errorFormat;
  // The format is built in two steps: doubled percent signs survive the first, so 4 decimals give
  // "%s = %.4f".
  massFormat.Format(L"%%s = %%.%df", massDecimals);
  errorFormat.Format(L"%%.%df %%s", massDecimals);
  int shown = 0;
  for (const stElemCompInfo* r = results.get(); r && shown < options.count; r = r->next, ++shown) {
    // Tested once per candidate, before its first line, so its formula, RDBE and error lines stay
    // together.
    if (label.count >= kElemCompLineLimit) break;
    CString line;
    if (options.mass)
      line.Format(massFormat, r->formula.GetString(), r->theoreticalMass);
    else
      line.Format(L"%s", r->formula.GetString());
    label.Add(line, true);
    if (options.rdbe) {
      line.Format(L"%.1f RDBE", r->rdbe);
      label.Add(line, true);
    }
    if (options.error) {
      const double e = ConvertMassError(r->error, options.errorUnit, options.displayUnit, position);
      line.Format(errorFormat, e, UnitText(options.displayUnit));
      label.Add(line, true);
    }
  }
  return true;
}
