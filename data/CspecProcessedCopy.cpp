// Copies of a whole store and moves of data between slots.
#include "data/CspecProcessed.h"

#include <utility>

namespace {

std::unique_ptr<CRawScan> CopyOf(const CRawScan* scan) {
  return scan ? std::make_unique<CRawScan>(*scan) : nullptr;
}

std::unique_ptr<CIsotopeList> CopyOf(const CIsotopeList* list) {
  return list ? std::make_unique<CIsotopeList>(*list) : nullptr;
}

}  // namespace

CspecProcessed::CspecProcessed(const CspecProcessed& source) : CObject(source) {
  for (int i = 0; i < kSlots; ++i) {
    // In MSn mode CopyData brings scan and flags; otherwise only the enabled flag is taken over
    // and the scan starts empty.
    if (source.m_nUseMSnData) {
      CopyData(source, i);
    } else {
      Slot& s = m_slots[static_cast<size_t>(i)];
      s.scan = std::make_unique<CRawScan>();
      s.processingEnabled = source.m_slots[static_cast<size_t>(i)].processingEnabled;
    }
  }
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = m_slots[static_cast<size_t>(i)];
    const Slot& from = source.m_slots[static_cast<size_t>(i)];
    // Has to follow CopyData, which brings the source's own mark. elemComp stays null, because
    // sharing is tracked within one store only and two stores would each delete the chain.
    s.parametersChanged = 1;
    s.processing = from.processing;
    s.resultText = from.resultText;
    s.isotopes = CopyOf(from.isotopes.get());
    s.simulation = from.simulation ? std::make_unique<SimulationParams>(*from.simulation) : nullptr;
  }
  m_nUseMSnData = source.m_nUseMSnData;
  m_nCurrent = source.m_nCurrent;
  source.GetProcessingScanAndTime(m_nProcScan[0], m_nProcScan[1], m_nProcScan[2], m_dProcStartTime,
                                  m_dProcEndTime);
}

void CspecProcessed::CopyData(const CspecProcessed& source, int slot) {
  Slot* s = At(slot);
  if (!s) return;
  const Slot& from = source.m_slots[static_cast<size_t>(slot)];
  s->scan = CopyOf(from.scan.get());  // copied before the old scan goes: source may be this
  s->parametersChanged = from.parametersChanged;
  s->processingEnabled = from.processingEnabled;
  s->processing = from.processing;
  m_pMSn.reset();
}

void CspecProcessed::CopySimData(int from, int to) {
  Slot* source = At(from);
  Slot* target = At(to);
  if (!source || !target) return;
  target->resultText = source->resultText;
  // With from equal to to, releasing first would drop the slot's only pointer to its chain, and
  // the chain would be lost.
  if (target->elemComp != source->elemComp) {
    // Deletes the target's old chain only if no other slot still holds it.
    ReleaseElemComp(to);
    target->elemComp = source->elemComp;
  }
  if (source->processing) source->processing->CopySimData(from, to);
  target->isotopes = CopyOf(source->isotopes.get());
}

void CspecProcessed::SwapData(int slotA, int slotB) {
  Slot* a = At(slotA);
  Slot* b = At(slotB);
  if (!a || !b) return;
  // Isotope lists, simulation settings and composition chains are not exchanged here;
  // SwapElemCompositionInfo moves the chains.
  std::swap(a->scan, b->scan);
  std::swap(a->resultText, b->resultText);
  std::swap(a->parametersChanged, b->parametersChanged);
  std::swap(a->processingEnabled, b->processingEnabled);
  std::swap(a->processing, b->processing);
  // Looks after the exchange: if only slot 0 had an object, SwapData(0, 3) finds it in slot 3
  // through the fallback. One call is made, so an object serving both slots does not swap twice
  // and undo itself.
  if (CExternalProcessingBase* object = a->processing ? a->processing : b->processing) {
    object->SwapSimData(slotA, slotB);
  }
}
