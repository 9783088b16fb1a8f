// The application's wait cursor for the lifetime of the object: the hourglass
// while a lengthy step runs, then the cursor that was shown before.
#pragma once

#include "platform/win32/gdihandles.h"

class CWaitCursor {
public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
  HCURSOR m_previous;
};
