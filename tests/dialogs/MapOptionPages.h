// What the tests of the map option pages share: the module's preview window
// classes, a raster device context for every paint (the last picture of
// the map preview is kept), the preview report the pages write into, and a
// run of pages in a "Display Options" sheet played by a scripted user.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "charts/CchroMapReport.h"
#include "module/ModuleMain.h"
#include "platform/afx/CRasterDC.h"
#include "resources/DialogIds.h"
#include "tests/dialogs/OptionSheetTest.h"

class MapOptionPages : public OptionSheetTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    AfxSetWndDCProvider(
        ClientRaster,
        [this](CWnd* wnd, CDC* dc) {
          auto* raster = static_cast<CRasterDC*>(dc);
          if (wnd->GetDlgCtrlID() == static_cast<int>(IDC_MAP_PREVIEW)) {
            m_previewPixels = raster->Pixels();
            ++m_previewPaints;
          }
          delete raster;
        });
  }

  // Pixels of the last preview picture in this colour (0x00RRGGBB).
  int PreviewPixels(uint32_t rgb) const {
    int n = 0;
    for (uint32_t p : m_previewPixels)
      if ((p & 0xFFFFFF) == rgb) ++n;
    return n;
  }

  // Pixels of the last preview picture that are not grey.
  int ColouredPixels() const {
    int n = 0;
    for (uint32_t p : m_previewPixels) {
      const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r != g || g != b) ++n;
    }
    return n;
  }

  CchroMapReport m_preview;  // the display's preview copy
  std::vector<uint32_t> m_previewPixels;
  int m_previewPaints = 0;
};
