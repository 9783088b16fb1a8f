#include "dialogs/FillAxisNameShowCombos.h"

#include "platform/afx/CComboBox.h"
#include "platform/afx/CString.h"

namespace {
// "Never", "On Print", "Always".
constexpr UINT kNamedTexts[] = {4470, 4471, 4472};
}  // namespace

void FillAxisNameShowCombos(CComboBox* const* combos, const int* values, int count) {
  CString texts[3];
  for (int i = 0; i < 3; ++i) texts[i].LoadString(kNamedTexts[i]);
  for (int box = 0; box < count; ++box) {
    CComboBox* combo = combos[box];
    if (combo == nullptr) continue;
    for (const CString& text : texts) combo->AddString(text);
    combo->SetCurSel(values[box] >= 0 && values[box] < 3 ? values[box] : -1);
  }
}
