// The "Display Options" property sheet in which every display shows its
// option pages.  Its window has no Apply button; OK and Cancel sit at the
// right-hand end, where Cancel and Apply would be, and the help button reads
// "&Help".  The chromatogram and spectrum range sheets start their windows
// the same way (ArrangeSheetButtons).
#pragma once

#include "platform/controls/CTR_PropSheet.h"

class CPropertySheet;

class CPeakLabelSheet : public CTR_PropSheet {
  DECLARE_DYNAMIC(CPeakLabelSheet)

public:
  // Callers pass the caption string 4444, no parent and page 0, then add
  // their pages and call DoModal.
  CPeakLabelSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  BOOL OnInitDialog() override;

  // Hides Apply (its text reset to "Apply"), names the help button "&Help"
  // and moves OK into Cancel's place and Cancel into Apply's.
  static void ArrangeSheetButtons(CPropertySheet& sheet);
};
