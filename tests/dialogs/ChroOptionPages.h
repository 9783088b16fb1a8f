// What the tests of the chromatogram option pages share: the module's
// preview window classes, a recording device context for every paint, the
// preview report the pages write into, and a run of pages in a "Display
// Options" sheet played by a scripted user.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "charts/CchroReport.h"
#include "dialogs/CPeakLabelSheet.h"
#include "module/ModuleMain.h"
#include "platform/afx/CMetaFileDC.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

class ChroOptionPages : public ::testing::Test {
protected:
  using D = ScriptedUser::Dialog;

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
  void TearDown() override { AfxSetWndDCProvider({}, {}); }

  // Runs the pages, in order, in the display's sheet; the script plays it,
  // and `more` queues the windows the pages open from it.
  INT_PTR RunSheet(std::initializer_list<CPropertyPage*> pages, const ScriptedUser::Script& script,
                   const std::function<void(ScriptedUser&)>& more = {}) {
    CPeakLabelSheet sheet(4444, nullptr, 0);
    for (CPropertyPage* page : pages) sheet.AddPage(page);
    ScriptedUser user;
    user.ExpectCaption(L"Display Options", script);
    if (more) more(user);
    return sheet.DoModal();
  }

  CchroReport m_preview;  // the display's preview copy
  int m_drawnPaints = 0;  // paints that drew something
};
