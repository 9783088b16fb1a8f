#include "platform/afx/ModalWindows.h"

#include <algorithm>
#include <vector>

#include "platform/afx/CDialog.h"
#include "platform/win32/WindowPaint.h"

namespace ModalWindows {

namespace {

std::vector<CDialog*>& Stack() {
  static std::vector<CDialog*> stack;
  return stack;
}

void PaintTree(HWND hwnd) {
  UpdateWindow(hwnd);
  for (HWND child = GetFirstChild(hwnd); child; child = GetNextSibling(child)) PaintTree(child);
}

}  // namespace

void Push(CDialog* modal) { Stack().push_back(modal); }

void Pop(CDialog* modal) {
  auto& stack = Stack();
  stack.erase(std::remove(stack.begin(), stack.end(), modal), stack.end());
}

CDialog* Innermost() { return Stack().empty() ? nullptr : Stack().back(); }

void PaintPending(CWnd* root) {
  if (root && root->GetSafeHwnd()) PaintTree(root->GetSafeHwnd());
}

}  // namespace ModalWindows
