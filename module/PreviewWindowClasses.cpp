/*
 * Holds one table that pairs each preview class name with its window procedure, and walks it to
 * register the classes when the library attaches and to unregister them when it detaches. Because
 * both walks use the same table, a class added there is covered by both.
 */
#include "module/PreviewWindowClasses.h"

#include "dialogs/C3dPreview.h"
#include "dialogs/CChroPreview.h"
#include "dialogs/CGridPreview.h"
#include "dialogs/CMassListPreview.h"
#include "dialogs/CRectPreview.h"
#include "dialogs/CSpecPreview.h"
#include "platform/afx/CWnd.h"
#include "platform/win32/Cursor.h"
#include "platform/win32/SysColors.h"
#include "platform/win32/Window.h"

const std::array<PreviewWindowClass, 6>& PreviewWindowClasses() {
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  static const std::array<PreviewWindowClass, 6> classes{{
      {L"C3dPreview", &C3dPreview::WindowProcedure},
      {L"CChroPreview", &CChroPreview::WindowProcedure},
      {L"CSpecPreview", &CSpecPreview::WindowProcedure},
      {L"CMassListPreview", &CMassListPreview::WindowProcedure},
      {L"CGridPreview", CGridPreview::WindowProcedure},
      {L"CRectPreview", &CRectPreview::WindowProcedure},
  }};
  return classes;
}

void RegisterPreviewWindowClasses(HINSTANCE instance) {
  for (const PreviewWindowClass& preview : PreviewWindowClasses()) {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = preview.procedure;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    // Unregistering looks a class up by name and instance, so UnregisterPreviewWindowClasses must
    // be given this same handle.
    wc.hInstance = instance;
    wc.hIcon = nullptr;
    // A null instance asks for the system's predefined arrow, which is shared and must not be
    // destroyed.
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour index + 1 stands for that colour's brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1));
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = preview.name;
    AfxRegisterClass(&wc);
  }
}

void UnregisterPreviewWindowClasses(HINSTANCE instance) {
  for (const PreviewWindowClass& preview : PreviewWindowClasses())
    UnregisterClass(preview.name, instance);
}
