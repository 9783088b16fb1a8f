// A host's property sheet that other code fills: its pages, each with a
// group number the host arranges them by.  The pages belong to whoever adds
// them.
#pragma once

#include <vector>

#include "platform/afx/CPropertySheet.h"

class CResizableSheet : public CPropertySheet {
  DECLARE_DYNAMIC(CResizableSheet)

public:
  explicit CResizableSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CResizableSheet(LPCTSTR caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  void AddPage(CPropertyPage* pPage, int nGroup);
  void RemovePage(int nPage);
  // The group a page was added with; -1 for no such page.
  int GetPageGroup(int nPage) const;

private:
  std::vector<int> m_groups;  // one per page, in page order
};
