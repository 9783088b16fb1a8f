#include "dialogs/ViewAngleControls.h"

#include "dialogs/SteppedScrollPos.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CScrollBar.h"
#include "resources/DialogIds.h"

namespace {
constexpr int kPageStep = 5;

void SetRange(CDialog& page, int id, int high) {
  if (auto* bar = dynamic_cast<CScrollBar*>(page.GetDlgItem(id))) bar->SetScrollRange(0, high, TRUE);
}
}  // namespace

void SetViewAngleRanges(CDialog& page) {
  SetRange(page, IDC_STYLE_ELEVATION, kMaxViewElevation);
  SetRange(page, IDC_STYLE_SKEW, kMaxViewSkew);
}

void ShowViewAngles(CDialog& page, int elevation, int skew) {
  CString text;
  text.Format(L"%d", elevation);
  page.SetDlgItemText(IDC_STYLE_ELEVATION_TEXT, text);
  text.Format(L"%d", skew);
  page.SetDlgItemText(IDC_STYLE_SKEW_TEXT, text);
}

bool StepViewAngle(CScrollBar* bar, UINT code, UINT pos) {
  if (bar == nullptr) return false;
  const int next = SteppedScrollPos(*bar, code, pos, kPageStep);
  if (next == bar->GetScrollPos()) return false;
  bar->SetScrollPos(next, TRUE);
  return true;
}
