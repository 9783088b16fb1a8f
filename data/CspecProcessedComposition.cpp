// The slots' simulation settings, isotope lists and elemental-composition
// chains.  A chain may be shared by several slots (CopySimData); it is
// deleted once, when the last slot lets go of it or when it is deleted on
// purpose.
#include "data/CspecProcessed.h"

#include <utility>

#include "platform/afx/CStringArray.h"

void CspecProcessed::SetSimInfo(const SimulationParams* params, int slot) {
  Slot* s = At(slot);
  if (!s || params == s->simulation.get()) return;
  s->simulation = params ? std::make_unique<SimulationParams>(CopyForSlot(*params)) : nullptr;
}

SimulationParams* CspecProcessed::GetSimInfo(int slot) const {
  const Slot* s = At(slot);
  return s ? s->simulation.get() : nullptr;
}

void CspecProcessed::SetIsotopeListClass(CIsotopeList* list, int slot) {
  Slot* s = At(slot);
  if (!s) {
    delete list;  // handed over, but there is no slot to keep it
    return;
  }
  if (s->isotopes.get() != list) s->isotopes.reset(list);
}

CIsotopeList* CspecProcessed::GetCIsotopeList(int slot) const {
  const Slot* s = At(slot);
  return s ? s->isotopes.get() : nullptr;
}

void CspecProcessed::SetElemCompositionInfo(stElemCompInfo* list, int slot) {
  if (!IsSlot(slot)) {
    if (!HoldsElemCompNode(list)) DeleteElemCompInfoChain(list);
    return;
  }
  if (!list) {
    DeleteElemComp(slot);
    return;
  }
  // A node the store holds already would make a cycle or a second owner.
  if (HoldsElemCompNode(list)) return;
  stElemCompInfo** end = &At(slot)->elemComp;
  while (*end) end = &(*end)->next;
  *end = list;
}

stElemCompInfo* CspecProcessed::GetElemCompInfo(int slot) const {
  const Slot* s = At(slot);
  return s && !s->parametersChanged ? s->elemComp : nullptr;
}

void CspecProcessed::SwapElemCompositionInfo(int slotA, int slotB) {
  Slot* a = At(slotA);
  Slot* b = At(slotB);
  if (a && b) std::swap(a->elemComp, b->elemComp);
}

int CspecProcessed::BindSimFormulaeToIsotopeList(int slot) {
  Slot* s = At(slot);
  if (!s || !s->processing || !s->isotopes) return 0;
  s->isotopes->COMP_ClearFormulaArray();
  if (s->simulation && s->simulation->values.simulationMode != kSimModeFormulaeNotBound) {
    if (const CStringArray* formulae = s->processing->GetSimFormulae(slot)) {
      const int count = static_cast<int>(formulae->GetSize());
      s->isotopes->COMP_SetFormulaArraySize(count);
      for (int i = 0; i < count; ++i) s->isotopes->COMP_AddFormula(formulae->GetAt(i), i);
    }
  }
  return 1;
}

void CspecProcessed::DeleteElemComp(int slot) {
  stElemCompInfo* chain = m_slots[static_cast<size_t>(slot)].elemComp;
  if (!chain) return;
  for (Slot& s : m_slots) {
    if (s.elemComp == chain) s.elemComp = nullptr;
  }
  DeleteElemCompInfoChain(chain);
}

void CspecProcessed::ReleaseElemComp(int slot) {
  Slot& s = m_slots[static_cast<size_t>(slot)];
  stElemCompInfo* chain = std::exchange(s.elemComp, nullptr);
  for (const Slot& other : m_slots) {
    if (other.elemComp == chain) return;
  }
  DeleteElemCompInfoChain(chain);
}

bool CspecProcessed::HoldsElemCompNode(const stElemCompInfo* node) const {
  if (!node) return false;
  for (const Slot& s : m_slots) {
    for (const stElemCompInfo* n = s.elemComp; n; n = n->next) {
      if (n == node) return true;
    }
  }
  return false;
}
