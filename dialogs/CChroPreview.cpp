/*
 * Supplies the window procedure of the chromatogram preview by instantiating the shared template
 * for this class.
 */
#include "dialogs/CChroPreview.h"

#include "dialogs/PreviewWindowProcedure.h"

IMPLEMENT_DYNAMIC(CChroPreview, CRectPreview)

LRESULT CChroPreview::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PreviewWindowProcedure<CChroPreview>(hwnd, message, wParam, lParam);
}
