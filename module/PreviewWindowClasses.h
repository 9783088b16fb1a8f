// The six window classes of the option dialogs' preview controls.  A dialog
// template names a class as a control's class; the class's window procedure
// builds the preview window object when the control is created.
#pragma once

#include <array>

#include "platform/win32/WindowClass.h"

struct PreviewWindowClass {
  const wchar_t* name;
  WNDPROC procedure;
};

// The classes in the order they are registered and unregistered.
const std::array<PreviewWindowClass, 6>& PreviewWindowClasses();

// Registers the six classes for `instance` (horizontal and vertical redraw,
// global, arrow cursor, button-face background); failures are ignored.
void RegisterPreviewWindowClasses(HINSTANCE instance);
// Unregisters the six classes; failures are ignored.
void UnregisterPreviewWindowClasses(HINSTANCE instance);
