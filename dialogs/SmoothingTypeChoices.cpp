#include "dialogs/SmoothingTypeChoices.h"

#include "platform/afx/CString.h"
#include "platform/afx/CComboBox.h"

namespace {
constexpr UINT kBoxcarText = 4502;
constexpr UINT kGaussianText = 4503;
}  // namespace

void FillSmoothingTypes(CComboBox& box, int selection) {
  box.ResetContent();
  CString text;
  text.LoadString(kBoxcarText);
  box.AddString(text);
  text.LoadString(kGaussianText);
  box.AddString(text);
  box.SetCurSel(selection);
}
