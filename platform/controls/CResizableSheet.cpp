/*
 * Keeps m_groups in step with the base sheet's pages, so that a page's index is also the index of
 * its group number. Adding appends to both lists and removing takes the same index out of both.
 */
#include "platform/controls/CResizableSheet.h"

IMPLEMENT_DYNAMIC(CResizableSheet, CPropertySheet)

CResizableSheet::CResizableSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

CResizableSheet::CResizableSheet(LPCTSTR caption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(caption, pParentWnd, iSelectPage) {}

void CResizableSheet::AddPage(CPropertyPage* pPage, int nGroup) {
  if (!pPage) return;
  CPropertySheet::AddPage(pPage);
  m_groups.push_back(nGroup);
}

void CResizableSheet::RemovePage(int nPage) {
  // The page count is taken before the base removes the page, and the same check keeps the erase
  // below within m_groups.
  if (nPage < 0 || nPage >= GetPageCount()) return;
  CPropertySheet::RemovePage(nPage);
  m_groups.erase(m_groups.begin() + nPage);
}

int CResizableSheet::GetPageGroup(int nPage) const {
  return nPage >= 0 && nPage < static_cast<int>(m_groups.size()) ? m_groups[static_cast<size_t>(nPage)] : -1;
}
