// The class library's maps from window handles to window objects: the
// permanent objects attached to windows and the temporary ones FromHandle
// makes for the others. Internal to CWnd and CScrollBar.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/afx/CScrollBar.h"
#include "platform/afx/CWnd.h"

struct WndMap {
  std::unordered_map<HWND, CWnd*> permanent;                       // not owned
  std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;       // owned until the window goes
  std::unordered_map<HWND, std::unique_ptr<CScrollBar>> temporaryBars;

  static WndMap& Instance();
};
