// CClientDC: a window's device context for drawing outside its paint
// handler: the host's context for the window, handed back when destroyed.
#pragma once

#include "platform/afx/CDC.h"
#include "platform/afx/CWnd.h"

class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)

public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

protected:
  CWnd* m_pWnd;
  CDC* m_pHostDC = nullptr;  // the host's; given back through ReleaseDC
};
