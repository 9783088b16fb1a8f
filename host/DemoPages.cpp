/*
 * Holds the table of demo pages in the order the demo renders them, each row tying an output name
 * and pixel size to its drawing function.
 */
#include "host/DemoPages.h"

const std::vector<DemoPage>& DemoPages() {
  // Built on the first call and never changed, so references to its rows last until exit.
  static const std::vector<DemoPage> pages = {
      {"testcard", 800, 600, DrawTestCard},
      {"drawables", 800, 600, DrawDrawablesPage},
      {"traces", 1000, 700, DrawTracesPage},
      {"chromatogram-peaks", 800, 600, DrawChromatogramPage},
      {"chromatogram-display", 1000, 700, DrawChromatogramDisplayPage},
      {"centroid-spectrum", 800, 600, DrawCentroidSpectrumPage},
      {"spectrum-report", 800, 600, DrawSpectrumReportPage},
      {"processed-spectrum", 1000, 700, DrawProcessedSpectrumPage},
      {"raw-spectrum-display", 1000, 700, DrawRawSpectrumDisplayPage},
      {"grid-arrays", 1600, 1000, DrawGridPage, WriteGridTableText},
      {"map", 1200, 900, DrawMapPage},
      {"structure", 800, 500, DrawStructurePage},
  };
  return pages;
}
