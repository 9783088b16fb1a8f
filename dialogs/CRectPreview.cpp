/*
 * Gives a dialog-template window its own CRectPreview at creation, then lets the attached object
 * paint the client area.
 */
#include "dialogs/CRectPreview.h"

#include "engine/CdrawnRect.h"
#include "platform/afx/CDC.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(CRectPreview, CWnd)

LRESULT CRectPreview::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE && !CWnd::FromHandlePermanent(hwnd)) {
    auto* preview = new CRectPreview;  // owns itself: deleted in PostNcDestroy
    if (!preview->SubclassWindow(hwnd)) {
      delete preview;
      return FALSE;
    }
    return TRUE;
  }
  return ::DefWindowProc(hwnd, message, wParam, lParam);
}

void CRectPreview::OnPaint() {
  PAINTSTRUCT paint{};
  CDC* dc = BeginPaint(&paint);
  if (dc && m_pRect) {
    CRect client;
    GetClientRect(&client);
    // Set at each paint, so the drawing follows the window's current size.
    m_pRect->SetRect(client);
    dc->SetBkMode(TRANSPARENT);
    m_pRect->Draw(dc);
  }
  // Needed even when nothing is drawn: it completes BeginPaint.
  EndPaint(&paint);
}

void CRectPreview::PostNcDestroy() { delete this; }
