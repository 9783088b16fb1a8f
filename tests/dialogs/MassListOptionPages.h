// What the tests of the mass-list option pages share: the module's preview
// window classes, a raster device context for every paint (the last picture
// of the list preview is kept), a preview report holding one scan, and a
// run of pages in a "Display Options" sheet played by a scripted user.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "module/ModuleMain.h"
#include "platform/afx/CRasterDC.h"
#include "resources/DialogIds.h"
#include "support/MassListTesting.h"
#include "tests/dialogs/OptionSheetTest.h"

class MassListOptionPages : public OptionSheetTest {
protected:
  // Five centroid peaks: 100 (50), 200 (100), 300 (20), 400 (80), 500 (60).
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    m_scan = masslist::MakeScan(PACKET_CENTROID,
                                {{{100.0, 50.0}, {200.0, 100.0}, {300.0, 20.0}, {400.0, 80.0}, {500.0, 60.0}}});
    m_preview.SetScans(1, 1, 1, 0.5, 0.5, 1, m_scan.get(), nullptr, 0);
    m_preview.SetStyle(0, 20, CmassListReport::OrderByX, 1, 0);
    AfxSetWndDCProvider(
        ClientRaster,
        [this](CWnd* wnd, CDC* dc) {
          auto* raster = static_cast<CRasterDC*>(dc);
          if (wnd->GetDlgCtrlID() == static_cast<int>(IDC_ML_PREVIEW)) m_previewPixels = raster->Pixels();
          delete raster;
        });
  }

  // The x column of the preview's rows, as listed last.
  std::vector<std::wstring> Listed() { return masslist::Column(masslist::ReadTable(m_preview), 0); }
  // Pixels of the last preview picture that are not white.
  int InkedPixels() const {
    int n = 0;
    for (uint32_t p : m_previewPixels)
      if ((p & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
  }

  std::unique_ptr<CRawScan> m_scan;
  masslist::ProbeReport m_preview;  // the display's preview copy
  std::vector<uint32_t> m_previewPixels;
};
