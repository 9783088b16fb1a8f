/*
 * Paints the report by giving it the current client rectangle, rebuilding its rows and drawing
 * them, in that order.
 */
#include "dialogs/CMassListPreview.h"

#include "dialogs/PreviewWindowProcedure.h"
#include "lists/CmassListReport.h"
#include "platform/afx/CDC.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(CMassListPreview, CWnd)

LRESULT CMassListPreview::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PreviewWindowProcedure<CMassListPreview>(hwnd, message, wParam, lParam);
}

void CMassListPreview::OnPaint() {
  PAINTSTRUCT paint{};
  CDC* dc = BeginPaint(&paint);
  if (dc != nullptr && m_pReport != nullptr) {
    CRect client;
    GetClientRect(&client);
    m_pReport->SetRect(client);
    m_pReport->Create();
    dc->SetBkMode(TRANSPARENT);
    m_pReport->Draw(dc);
  }
  // Needed even when nothing was drawn: without EndPaint the window stays invalid and Windows
  // keeps sending WM_PAINT.
  EndPaint(&paint);
}
