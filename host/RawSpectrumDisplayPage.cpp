// The raw spectrum display page: the small sample run shown as a raw
// spectrum cell would show it: two averaged survey spectra overlaid, the
// second with a background region subtracted, under the heading the
// display writes for the highlighted trace.
#include <memory>

#include "charts/CspecRawDisplay.h"
#include "host/DemoPages.h"
#include "host/SampleFile.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawfile.h"

void DrawRawSpectrumDisplayPage(CDC& dc) {
  SampleFile sample;
  if (!sample.ok()) return;
  auto file = std::make_unique<CRawfile>(sample.path().c_str(), 0);
  if (file->IsError()) return;

  auto display = std::make_unique<CspecRawDisplay>();
  display->EnableTrace(1, 1);
  display->SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), -1, 1);
  CFilter survey;
  display->StrToFilter(L"+ ms", &survey);
  for (int trace = 0; trace < 2; ++trace) (*display)[trace]->SetFilter(&survey);
  // Trace 0: the second compound; trace 1: the third, less the baseline
  // region before it.
  display->SetTimeRange(1.0, 1.2);
  display->SetHighLight(1);
  display->SetTimeRange(1.8, 2.0);
  display->SubtractReg(1, 1.4, 1.5);
  display->EnableHighlight(1);
  display->SetRect(RECT{0, 0, 1000, 700});
  display->Draw(&dc);
  // The display goes before the file its traces read from.
  display.reset();
}
