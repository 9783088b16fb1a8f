// Formula text of the composition search: element groups "Sym count"
// separated by blanks, an isotope other than the element's most abundant one
// prefixed with its mass number in brackets ("[13]C1 C5 H12 O6").
#pragma once

#include <string_view>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/composition/IsotopeTable.h"

// One element group of a formula.
struct FormulaTerm {
  const IsotopeData* isotope;
  int count;
  friend bool operator==(const FormulaTerm&, const FormulaTerm&) = default;
};

// Puts the terms in formula order (Hill order: carbon, then hydrogen, then
// the other elements alphabetically; without carbon all alphabetically; the
// rarer isotopes of an element before its most abundant one), merging
// repeated isotopes and dropping zero counts.
void SortFormulaTerms(std::vector<FormulaTerm>& terms);

// The formula text of the terms in formula order, every count written out
// (also a count of 1): "C6 H13 O6", "[13]C1 C5 H12 O6".
CString FormatFormulaText(std::vector<FormulaTerm> terms);

// Reads formula text back into terms in formula order. Groups may be
// separated by blanks, dots or nothing; a missing count means 1; a bracketed
// mass number names the isotope; a symbol is a capital letter with the small
// letter that follows it ("Co" is cobalt, "CO" carbon and oxygen). False for
// an unknown element or isotope, text that is not a formula, or an isotope
// counted more than 1,000,000 times (repeated groups added up).
bool ParseFormulaText(std::wstring_view text, std::vector<FormulaTerm>& terms);
