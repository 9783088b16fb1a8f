// The preview control of the mass-list option pages: a window of the
// registered class "CMassListPreview" that lists the pages' preview copy of
// the mass-list report in its client rectangle, rebuilding its rows for
// every paint so that each change on a page shows at once.  The class's
// window procedure builds the object when the window is created; the object
// deletes itself with its window.  The report belongs to the display that
// opened the pages.
#pragma once

#include "platform/afx/CWnd.h"

class CmassListReport;

class CMassListPreview : public CWnd {
  DECLARE_DYNAMIC(CMassListPreview)

public:
  CMassListPreview() = default;

  // The report to list (null: nothing is painted).
  void SetReport(CmassListReport* report) { m_pReport = report; }
  CmassListReport* GetReport() const { return m_pReport; }

  // The procedure of the window class "CMassListPreview".
  static LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
  // Gives the report the client rectangle, rebuilds its rows and draws it.
  void OnPaint() override;
  void PostNcDestroy() override { delete this; }

private:
  CmassListReport* m_pReport = nullptr;  // not owned
};
