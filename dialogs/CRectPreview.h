// The preview control that draws one drawable object (a colour swatch, ...):
// a window of the registered class "CRectPreview" placed by dialog
// templates.  The class's window procedure builds the object when the window
// is created; the object deletes itself with its window.  The drawable object
// belongs to whoever attached it and must outlive the window.
#pragma once

#include "platform/afx/CWnd.h"

class CdrawnRect;

class CRectPreview : public CWnd {
  DECLARE_DYNAMIC(CRectPreview)

public:
  CRectPreview() = default;

  // Attaches the object to show (null: none).
  void SetRect(CdrawnRect* object) { m_pRect = object; }
  CdrawnRect* GetRect() const { return m_pRect; }

  // The procedure of the window class "CRectPreview": WM_NCCREATE builds a
  // CRectPreview and attaches it to the window; other messages before that
  // get the platform's handling.
  static LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  CdrawnRect* m_pRect = nullptr;  // not owned; dialogs may set it directly

protected:
  // Sets the object's rectangle to the client rectangle, the background mode
  // to transparent, and draws it; without an object nothing is drawn.
  void OnPaint() override;
  void PostNcDestroy() override;
};
