// CmassListReport: the elemental-composition rows of one listed peak, one
// row per candidate formula the composition engine finds for its x value.
#include <memory>

#include "engine/DeluxeIonString.h"
#include "engine/ElemCompLabels.h"
#include "lists/CmassListReport.h"
#include "platform/composition/CIsotopeList.h"
#include "platform/composition/stElemCompInfo.h"

namespace {

struct ChainDeleter {
  void operator()(stElemCompInfo* head) const { DeleteElemCompInfoChain(head); }
};
using Chain = std::unique_ptr<stElemCompInfo, ChainDeleter>;

}  // namespace

void CmassListReport::InstallWorkingTolerance(double x) {
  // The list's value is read in the report's tolerance unit and searched
  // with in the Delta unit; the unit field itself stays as it is.
  CMassTol working(m_pIsotopeList->COMP_GetMassTolerance());
  working.SetValue(ConvertMassError(working.GetValue(), m_wToleranceUnit, m_wDeltaUnit, x));
  m_pIsotopeList->COMP_SetMassTolerance(working);
}

void CmassListReport::AddCompositionRows(double x, double intensity, double relative, const CString& flags,
                                         const LabelPeak* label, int index, short* attrs) {
  CIsotopeList& list = *m_pIsotopeList;
  // A formula that a processing step attached to the peak record.
  if (index >= 0 && list.GetFormulaCount(index) != 0) {
    AddOffsetRow(true, x, intensity, relative, flags, 0, 0, 0, 0, 0, 0, 0,
                 ParseDeluxeIonString(list.GetFormula(index)), attrs);
    return;
  }
  list.COMP_KeepBest(m_nShowNBestFormulae);
  const CMassTol saved = list.COMP_GetMassTolerance();
  InstallWorkingTolerance(x);
  list.COMP_KeepBest(m_nShowNBestFormulae);
  const Chain chain(DoElemCompOnMass(&list, x));
  list.COMP_SetMassTolerance(saved);

  const double resolution = label ? label->resolution : 0.0;
  const double baseline = label ? label->baseline : 0.0;
  const double noise = label ? label->noise : 0.0;
  const double charge = label ? label->charge : 0.0;
  if (!chain) {
    if (label)
      AddLabelStreamRow(x, intensity, relative, flags, resolution, baseline, noise, charge, attrs);
    else
      AddRow(x, intensity, relative, flags, attrs);
    return;
  }
  const stElemCompInfo* node = chain.get();
  AddOffsetRow(true, x, intensity, relative, flags, resolution, baseline, noise, charge, node->theoreticalMass,
               node->error, node->rdbe, node->formula, attrs);
  int rows = 1;
  for (node = node->next; node && rows < m_nShowNBestFormulae; node = node->next, ++rows)
    AddOffsetRow(false, x, intensity, relative, flags, 0, 0, 0, 0, node->theoreticalMass, node->error,
                 node->rdbe, node->formula, attrs);
}
