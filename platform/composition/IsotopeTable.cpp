/*
 * Finds isotopes by element symbol in constant tables. SymbolSlot turns a symbol into a slot
 * number, kSymbolSlots turns the slot into an index into kElements, and that element's first and
 * count mark out its run in kIsotopes. The slot array is built at compile time, so finding an
 * element takes no search. The spans and pointers handed out refer to kIsotopes itself, and
 * IsCommonIsotope depends on that.
 */
#include "platform/composition/IsotopeTable.h"

#include <array>

#include "platform/composition/IsotopeTableData.h"

namespace {

using isotope_table::kElements;
using isotope_table::kIsotopes;

// Element symbols are one capital letter, or a capital and a small one; the
// slot of a symbol in kSymbolSlots is (capital) * 27 + (small + 1, or 0).
constexpr int kSymbolSlotCount = 26 * 27;

// "C" gives 2 * 27 = 54 and "Cl" gives 54 + 1 + 11 = 66. Matching is case-sensitive, so "CL" and
// "cl" both give -1.
constexpr int SymbolSlot(std::wstring_view symbol) {
  if (symbol.empty() || symbol.size() > 2 || symbol[0] < L'A' || symbol[0] > L'Z') return -1;
  int slot = (symbol[0] - L'A') * 27;
  if (symbol.size() == 1) return slot;
  if (symbol[1] < L'a' || symbol[1] > L'z') return -1;
  return slot + 1 + (symbol[1] - L'a');
}

// Index into kElements of every symbol slot, -1 where no element has it.
constexpr auto kSymbolSlots = [] {
  std::array<signed char, kSymbolSlotCount> slots{};
  slots.fill(-1);
  // This runs in a constant expression, so a table symbol that SymbolSlot refuses would index out
  // of range and stop the build.
  for (size_t e = 0; e < kElements.size(); ++e) slots[SymbolSlot(kElements[e].symbol)] = static_cast<signed char>(e);
  return slots;
}();

static_assert(kElements.size() < 128, "element indexes are held in a signed char");

const isotope_table::Element* FindElement(std::wstring_view symbol) {
  const int slot = SymbolSlot(symbol);
  if (slot < 0 || kSymbolSlots[slot] < 0) return nullptr;
  return &kElements[kSymbolSlots[slot]];
}

std::span<const IsotopeData> IsotopesOf(const isotope_table::Element& element) {
  return std::span<const IsotopeData>(kIsotopes).subspan(element.first, element.count);
}

}  // namespace

std::span<const IsotopeData> AllIsotopes() { return kIsotopes; }

std::span<const IsotopeData> ElementIsotopes(std::wstring_view symbol) {
  const isotope_table::Element* element = FindElement(symbol);
  return element ? IsotopesOf(*element) : std::span<const IsotopeData>();
}

const IsotopeData* FindIsotope(std::wstring_view symbol, int massNumber) {
  const isotope_table::Element* element = FindElement(symbol);
  if (!element) return nullptr;
  // common indexes the whole of kIsotopes, not the element's own run, so first is not added.
  if (massNumber == 0) return &kIsotopes[element->common];
  for (const IsotopeData& iso : IsotopesOf(*element))
    if (iso.massNumber == massNumber) return &iso;
  return nullptr;
}

bool IsCommonIsotope(const IsotopeData& isotope) {
  const isotope_table::Element* element = FindElement(isotope.symbol);
  // Compares addresses, not contents: a copy of a table entry answers false.
  return element && &kIsotopes[element->common] == &isotope;
}
