/*
 * Builds a preview object for each new window of its class and paints the drawable it holds, sized
 * to the client area.
 */
#include "dialogs/CGridPreview.h"

#include "engine/CdrawnRect.h"
#include "platform/afx/CDC.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(CGridPreview, CWnd)

LRESULT CGridPreview::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE && !CWnd::FromHandlePermanent(hwnd)) {
    auto* preview = new CGridPreview;  // owns itself: deleted in PostNcDestroy
    if (!preview->SubclassWindow(hwnd)) {
      // PostNcDestroy will not run for an unattached object, so it is freed here; FALSE makes
      // window creation fail.
      delete preview;
      return FALSE;
    }
    return TRUE;
  }
  return ::DefWindowProc(hwnd, message, wParam, lParam);
}

void CGridPreview::OnPaint() {
  PAINTSTRUCT paint{};
  CDC* dc = BeginPaint(&paint);
  if (dc != nullptr && m_pRect != nullptr) {
    CRect client;
    GetClientRect(&client);
    m_pRect->SetRect(client);
    m_pRect->Draw(dc);
  }
  EndPaint(&paint);
}
