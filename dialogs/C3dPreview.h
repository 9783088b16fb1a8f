// The preview control of the map option pages: a window of the registered
// class "C3dPreview" that draws the pages' preview copy of the map report
// over a fixed sample map (20 bands over m/z 50 to 69, 20 scans from 0.1 to
// 2.0 min), whatever the display's own data, so that the user sees the
// chosen style, colours, axes and normalisation at once.  The class's window
// procedure builds the object when the window is created; the object
// deletes itself with its window.  The report belongs to the display that
// opened the pages.
#pragma once

#include "platform/afx/CWnd.h"

class CchroMapReport;

class C3dPreview : public CWnd {
  DECLARE_DYNAMIC(C3dPreview)

public:
  static constexpr int kSampleRows = 20;
  static constexpr int kSamplePoints = 20;

  C3dPreview() = default;

  // The report to draw (null: nothing is painted).
  void SetReport(CchroMapReport* report) { m_pReport = report; }
  CchroMapReport* GetReport() const { return m_pReport; }

  // The procedure of the window class "C3dPreview".
  static LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // The sample map: row r's values over the sample times, row 0 first.
  static float* const* SampleRows();
  static const double* SampleTimes();

protected:
  // Gives the report the client rectangle and the sample rows over m/z 50
  // to 69 and 0.09 to 2.01 min, with a band width of 1, and draws it.
  void OnPaint() override;
  void PostNcDestroy() override { delete this; }

private:
  CchroMapReport* m_pReport = nullptr;  // not owned
};
