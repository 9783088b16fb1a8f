/*
 * Keeps one process-wide stack of open modal windows, each with its own paint tally, and paints
 * what is pending below a given window. PaintPending walks the window tree from its root and books
 * the counts on the top entry, whichever root it was given. PaintCount reads an entry's tally,
 * which lasts until Pop discards the entry.
 */
#include "platform/afx/ModalWindows.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/afx/CDialog.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowPaint.h"

namespace ModalWindows {

namespace {

struct Open {
  CDialog* modal;
  std::map<HWND, int> paints;  // of the windows painted while it was innermost
};

std::vector<Open>& Stack() {
  static std::vector<Open> stack;
  return stack;
}

// A window that paints has its children painted after it, as a parent
// without WS_CLIPCHILDREN paints over them.
void PaintTree(HWND hwnd, std::map<HWND, int>* paints) {
  // Read before UpdateWindow, because painting clears the update region this test looks at.
  const bool painting = IsWindowVisible(hwnd) && GetUpdateRect(hwnd, nullptr, FALSE);
  if (painting && paints) ++(*paints)[hwnd];
  UpdateWindow(hwnd);
  for (HWND child = GetFirstChild(hwnd); child; child = GetNextSibling(child)) {
    if (painting && !(GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CLIPCHILDREN)) InvalidateRect(child, nullptr, TRUE);
    PaintTree(child, paints);
  }
}

}  // namespace

void Push(CDialog* modal) { Stack().push_back(Open{modal, {}}); }

void Pop(CDialog* modal) {
  auto& stack = Stack();
  // Matches by pointer anywhere in the stack, so windows may close out of order and popping an
  // absent one does nothing.
  stack.erase(std::remove_if(stack.begin(), stack.end(), [&](const Open& o) { return o.modal == modal; }),
              stack.end());
}

CDialog* Innermost() { return Stack().empty() ? nullptr : Stack().back().modal; }

void PaintPending(CWnd* root) {
  if (!root || !root->GetSafeHwnd()) return;
  auto& stack = Stack();
  PaintTree(root->GetSafeHwnd(), stack.empty() ? nullptr : &stack.back().paints);
}

int PaintCount(const CDialog* modal, const CWnd* window) {
  if (!window) return 0;
  for (const Open& o : Stack()) {
    if (o.modal != modal) continue;
    const auto it = o.paints.find(window->GetSafeHwnd());
    return it == o.paints.end() ? 0 : it->second;
  }
  return 0;
}

}  // namespace ModalWindows
