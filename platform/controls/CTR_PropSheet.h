// The control library's property sheet: captioned from the string table,
// pages added in order; on OK the OK handling of every page that was shown
// runs in page order.
#pragma once

#include "platform/afx/CPropertySheet.h"

class CTR_PropSheet : public CPropertySheet {
  DECLARE_DYNAMIC(CTR_PropSheet)

public:
  CTR_PropSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
};
