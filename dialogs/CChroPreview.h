// The preview control of the chromatogram option pages: a window of the
// registered class "CChroPreview" that draws the pages' preview copy of the
// chromatogram report in its client rectangle, as the rectangle preview
// draws its object.  The class's window procedure builds the object when the
// window is created; the object deletes itself with its window.  The
// drawable belongs to the display that opened the pages.
#pragma once

#include "dialogs/CRectPreview.h"

class CChroPreview : public CRectPreview {
  DECLARE_DYNAMIC(CChroPreview)

public:
  CChroPreview() = default;

  // The procedure of the window class "CChroPreview".
  static LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};
