// What the tests of every display's option pages share: a run of pages in
// the display's "Display Options" sheet played by a scripted user, a
// raster device context the size of the window painted, and the device
// context provider reset after each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "dialogs/CPeakLabelSheet.h"
#include "platform/afx/CRasterDC.h"
#include "support/ScriptedUser.h"

class OptionSheetTest : public ::testing::Test {
protected:
  using D = ScriptedUser::Dialog;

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

  // A raster device context covering the window's client area (at least
  // one pixel each way).
  static CDC* ClientRaster(CWnd* wnd) {
    CRect client;
    wnd->GetClientRect(&client);
    return new CRasterDC(std::max(1, client.Width()), std::max(1, client.Height()));
  }
};
