/*
 * Paints a fixed sample map through the map report the control was given. The sample is built
 * once, on first use, and shared by all preview windows through SampleRows and SampleTimes. Each
 * paint hands the report its rectangle, data and ranges afresh before drawing, so changes made to
 * the report's options show at the next repaint.
 */
#include "dialogs/C3dPreview.h"

#include <array>

#include "charts/CchroMapReport.h"
#include "dialogs/PreviewWindowProcedure.h"
#include "platform/afx/CDC.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(C3dPreview, CWnd)

namespace {

constexpr double kFirstMass = 50.0;
constexpr double kLastMass = 69.0;
// The time limits lie 0.01 min outside the first and last sample times, 0.1 and 2.0, so neither
// scan sits on the edge.
constexpr double kTimeLow = 0.09;
constexpr double kTimeHigh = 2.01;

using Row = std::array<float, C3dPreview::kSamplePoints>;

// Built on first use and kept for the process.
struct SampleMap {
  std::array<Row, C3dPreview::kSampleRows> rows{};
  // These point into this object's own rows, so a copy of the object would still point at the
  // original's data; Sample hands out a reference.
  std::array<float*, C3dPreview::kSampleRows> pointers{};
  std::array<double, C3dPreview::kSamplePoints> times{};

  SampleMap() {
    // Rows not assigned here, such as 0, 8 and 19, stay at zero from the initialiser and form the
    // flat bands between the peaks.
    rows[1] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rows[2] = {0, 0, 0, 0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rows[3] = {0, 0, 0, 1, 2, 2, 3, 3, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rows[4] = {0, 0, 0, 0, 1, 1, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rows[5] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rows[6] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 4, 1, 0, 0, 0, 0, 0, 0};
    rows[7] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 6, 2, 0, 0, 0, 0, 0, 0};
    rows[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    rows[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 1, 0, 0, 0, 0, 0, 0};
    rows[11] = {0, 0, 0, 0, 1, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rows[15] = {0, 1, 1, 1, 0, 1, 3, 1, 2, 5, 6, 5, 3, 2, 1, 0, 0, 0, 0, 0};
    rows[18] = {0, 0, 0, 0, 1, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t r = 0; r < rows.size(); ++r) pointers[r] = rows[r].data();
    for (size_t k = 0; k < times.size(); ++k) times[k] = 0.1 * static_cast<double>(k + 1);
  }
};

SampleMap& Sample() {
  static SampleMap sample;
  return sample;
}

}  // namespace

float* const* C3dPreview::SampleRows() { return Sample().pointers.data(); }

const double* C3dPreview::SampleTimes() { return Sample().times.data(); }

LRESULT C3dPreview::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PreviewWindowProcedure<C3dPreview>(hwnd, message, wParam, lParam);
}

void C3dPreview::OnPaint() {
  PAINTSTRUCT paint{};
  CDC* dc = BeginPaint(&paint);
  // Without a report nothing is drawn, but the paint cycle below is still completed.
  if (dc != nullptr && m_pReport != nullptr) {
    CRect client;
    GetClientRect(&client);
    m_pReport->SetRect(client);
    m_pReport->SetTraces(kSamplePoints, kSampleRows, kFirstMass, kLastMass, kFirstMass, SampleRows(), SampleTimes(),
                         TRACE_ORDINARY, nullptr);
    m_pReport->SetRange(kTimeLow, kTimeHigh);
    dc->SetBkMode(TRANSPARENT);
    // With a step of 1, the masses 50 to 69 give 20 bands, matching kSampleRows; change these
    // together.
    m_pReport->StepSize(1.0);
    m_pReport->NumberOfTraces(kFirstMass, kLastMass);
    m_pReport->Draw(dc);
  }
  // Runs even when nothing was drawn, because every BeginPaint needs its EndPaint.
  EndPaint(&paint);
}
