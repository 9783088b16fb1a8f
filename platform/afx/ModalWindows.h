// The modal windows that are open, innermost last, and the painting that
// follows every step of the user: each invalidated window of the innermost
// modal window paints once, at the end of the step.
#pragma once

#include "platform/win32/gdihandles.h"

class CDialog;
class CWnd;

namespace ModalWindows {

void Push(CDialog* modal);
void Pop(CDialog* modal);
// The modal window the user works in now, or null.
CDialog* Innermost();

// Sends WM_PAINT to the window and each window below it that is visible and
// waits to be painted, parents before children.
void PaintPending(CWnd* root);

// How often the windows of an open modal window painted in its steps.
int PaintCount(const CDialog* modal, const CWnd* window);

}  // namespace ModalWindows
