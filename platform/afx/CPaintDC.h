// CPaintDC: the device context of a window's paint handler.  It begins
// painting when made and ends it when destroyed; the context itself is the
// one the host supplies for the window, and stays the host's.
#pragma once

#include "platform/afx/CDC.h"
#include "platform/afx/CWnd.h"

class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps{};

protected:
  CWnd* m_pWnd;
};
