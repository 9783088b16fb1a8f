/*
 * Borrows the host's handles by plain assignment between BeginPaint and EndPaint, then releases
 * them before the base destructor runs.
 */
#include "platform/afx/CPaintDC.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* wnd) : m_pWnd(wnd) {
  CDC* host = wnd ? wnd->BeginPaint(&m_ps) : nullptr;
  if (!host) return;
  m_hDC = host->m_hDC;
  m_hAttribDC = host->m_hAttribDC;
  m_bPrinting = host->m_bPrinting;
  m_ps.hdc = m_hDC;
}

CPaintDC::~CPaintDC() {
  if (m_pWnd) m_pWnd->EndPaint(&m_ps);
  ReleaseAttribDC();
  ReleaseOutputDC();
}
