// What the tests of the spectrum option pages share: the module's preview
// window classes, a device context for every paint (recording, or a raster
// whose pixels the test reads), the preview report the pages write into,
// showing one spectrum, and a run of pages in a "Display Options" sheet
// played by a scripted user.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "charts/CspecReport.h"
#include "module/ModuleMain.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "resources/DialogIds.h"
#include "tests/charts/SpecScans.h"
#include "tests/dialogs/OptionSheetTest.h"

class SpecOptionPages : public OptionSheetTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    m_scans.Add(specscans::Centroids(1, 100.0, 300.0, {{150.0, 1000.0}, {200.0, 400.0}, {250.0, 700.0}}));
    specscans::Show(m_preview, m_scans);
    AfxSetWndDCProvider(
        [this](CWnd* wnd) -> CDC* {
          if (m_raster) return ClientRaster(wnd);
          auto* dc = new CMetaFileDC;
          dc->Create();
          return dc;
        },
        [this](CWnd*, CDC* dc) {
          if (auto* raster = dynamic_cast<CRasterDC*>(dc)) {
            if (raster->Width() > 1) m_lastPixels = raster->Pixels();
          } else if (!static_cast<CMetaFileDC*>(dc)->Records().empty()) {
            ++m_drawnPaints;
          }
          delete dc;
        });
  }

  specscans::ScanSet m_scans;
  CspecReport m_preview;  // the display's preview copy
  int m_drawnPaints = 0;  // recorded paints that drew something
  bool m_raster = false;  // paint into rasters instead of recordings
  std::vector<uint32_t> m_lastPixels;  // of the last raster paint
};
