// The chromatogram display page: the small sample run written to a
// temporary raw file and shown as a chromatogram cell would show it: the
// total ion current of the survey scans with its peaks detected and
// labelled, a base-peak trace of one mass range, and the UV channel, one
// plot above the other.
#include <memory>

#include "charts/CchroDisplay.h"
#include "host/DemoPages.h"
#include "host/SampleFile.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawfile.h"

namespace {

// Slot i as a trace of the file's first controller of the device.
void ShowTrace(CchroDisplay& display, int i, CRawfile* file, VirtualDeviceType device, ChroTraceTypes type) {
  display[i]->EnableTrace(1);
  CDataObj object(file, device, type);
  display.SetTheDataObjToPlot(object, i);
}

}  // namespace

void DrawChromatogramDisplayPage(CDC& dc) {
  SampleFile sample;
  if (!sample.ok()) return;
  auto file = std::make_unique<CRawfile>(sample.path().c_str(), 0);
  if (file->IsError()) return;

  auto display = std::make_unique<CchroDisplay>();
  display->SetDataFile(file.get());  // slot 0: the TIC of the mass spectrometer
  (*display)[0]->SetFilterString(L"+ ms");  // the survey scans only
  (*display)[0]->EnablePeakDetection(1);
  display->SetDetectedPeakLabelling(1, 0, 0);

  ShowTrace(*display, 1, file.get(), MS_DEVICE, TRACE_BASE_PEAK);
  TraceRanges ranges;
  ranges.SetLast(100.0, 600.0);
  (*display)[1]->SetTraceMassRange(ranges);
  (*display)[1]->SetFilterString(L"+ ms");
  if (file->IsThereDataOfType(UV_DEVICE))
    ShowTrace(*display, 2, file.get(), UV_DEVICE, static_cast<ChroTraceTypes>(31));

  display->SetColors(0xFFFFFF, PALETTERGB(0, 0, 160), PALETTERGB(0, 110, 0), PALETTERGB(160, 0, 0), 0, 0, 0, 0, 0);
  display->SetHighLight(0);
  display->SetRect(RECT{0, 0, 1000, 700});
  display->Draw(&dc);
  // The report's traces point into the display's chromatograms, which go
  // with the display, before the file they were read from.
  display.reset();
}
