// The preview control of the cell-size dialog: a window of the registered
// class "CGridPreview" that draws the dialog's copy of the grid in its client
// rectangle.  The class's window procedure builds the object when the window
// is created; the object deletes itself with its window.  The drawable shown
// belongs to the dialog and must outlive the window.
#pragma once

#include "platform/afx/CWnd.h"

class CdrawnRect;

class CGridPreview : public CWnd {
  DECLARE_DYNAMIC(CGridPreview)

public:
  CGridPreview() = default;

  // The object to show (null: none).
  void SetRect(CdrawnRect* object) { m_pRect = object; }
  CdrawnRect* GetRect() const { return m_pRect; }

  // The procedure of the window class "CGridPreview": WM_NCCREATE builds a
  // CGridPreview and attaches it to the window; other messages before that
  // get the platform's handling.
  static LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
  // Gives the object the client rectangle and draws it; without an object
  // nothing is painted.
  void OnPaint() override;
  void PostNcDestroy() override { delete this; }

private:
  CdrawnRect* m_pRect = nullptr;  // not owned
};
