/*
 * Gives the spectrum preview its window procedure by instantiating the shared
 * PreviewWindowProcedure template for CSpecPreview.
 */
#include "dialogs/CSpecPreview.h"

#include "dialogs/PreviewWindowProcedure.h"

IMPLEMENT_DYNAMIC(CSpecPreview, CRectPreview)

LRESULT CSpecPreview::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PreviewWindowProcedure<CSpecPreview>(hwnd, message, wParam, lParam);
}
