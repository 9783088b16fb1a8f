// The preview control of the spectrum option pages: a window of the
// registered class "CSpecPreview" that draws the pages' preview copy of the
// spectrum report in its client rectangle, as the rectangle preview draws
// its object.  The class's window procedure builds the object when the
// window is created; the object deletes itself with its window.  The
// drawable belongs to the display that opened the pages.
#pragma once

#include "dialogs/CRectPreview.h"

class CSpecPreview : public CRectPreview {
  DECLARE_DYNAMIC(CSpecPreview)

public:
  CSpecPreview() = default;

  // The procedure of the window class "CSpecPreview".
  static LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};
