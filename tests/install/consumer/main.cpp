// A host program against the installed library: writes a small run, shows
// it in one grid cell holding a chromatogram display set, and checks that
// the cell drew its axes and trace.  Exit status 0 when it did.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/Cgrid.h"
#include "lists/CrawDisplaySet.h"
#include "platform/afx/CRasterDC.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/SampleRunGenerator.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string folder = argv[1];
  const std::wstring run(folder.begin(), folder.end());
  if (!WriteSampleRun(run + L"/run.rawdb", SmallSampleRunSettings())) return 1;
  CRawfile file((run + L"/run.rawdb").c_str(), 0);
  if (file.IsError()) return 1;

  int dark = 0;
  {
    Cgrid grid(1, 1);
    auto* cell = new CrawDisplaySet(CrawDisplaySet::Chromatogram);
    CDataObj object(&file, MS_DEVICE);
    cell->SetTheDataObjToPlot(object, 0, 0);
    grid.SetClient(0, 0, cell);
    CRasterDC dc(480, 300);
    grid.SetRect(RECT{0, 0, 479, 299});
    grid.Draw(&dc);
    dc.SavePng(folder + "/cell.png");
    // Inside the frame, below the pin button.
    for (int y = 30; y < 290; ++y)
      for (int x = 10; x < 470; ++x) {
        const uint32_t p = dc.PixelAt(x, y);
        if (((p >> 16) & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128) ++dark;
      }
  }
  std::printf("%d dark pixels in the cell\n", dark);
  return dark > 500 ? 0 : 1;
}
