/*
 * Borrows the window's host context by copying its handles, and gives that context back on
 * destruction.
 */
#include "platform/afx/CClientDC.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* wnd) : m_pWnd(wnd) {
  m_pHostDC = wnd ? wnd->GetDC() : nullptr;
  // A null window or a refused context leaves the handles uncopied.
  if (!m_pHostDC) return;
  m_hDC = m_pHostDC->m_hDC;
  m_hAttribDC = m_pHostDC->m_hAttribDC;
  m_bPrinting = m_pHostDC->m_bPrinting;
}

CClientDC::~CClientDC() {
  if (m_pWnd && m_pHostDC) m_pWnd->ReleaseDC(m_pHostDC);
  ReleaseAttribDC();
  ReleaseOutputDC();
}
