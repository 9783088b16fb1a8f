// What the tests of the chromatogram option pages share: the module's
// preview window classes, a recording device context for every paint, the
// preview report the pages write into, and a run of pages in a "Display
// Options" sheet played by a scripted user.
#pragma once

#include <gtest/gtest.h>

#include "charts/CchroReport.h"
#include "module/ModuleMain.h"
#include "platform/afx/CMetaFileDC.h"
#include "resources/DialogIds.h"
#include "tests/dialogs/OptionSheetTest.h"

class ChroOptionPages : public OptionSheetTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    AfxSetWndDCProvider(
        [](CWnd*) -> CDC* {
          auto* dc = new CMetaFileDC;
          dc->Create();
          return dc;
        },
        [this](CWnd*, CDC* dc) {
          auto* metafile = static_cast<CMetaFileDC*>(dc);
          if (!metafile->Records().empty()) ++m_drawnPaints;
          delete metafile;
        });
  }

  CchroReport m_preview;  // the display's preview copy
  int m_drawnPaints = 0;  // paints that drew something
};
