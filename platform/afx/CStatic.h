// A static control: a text label (or a frame) the user cannot change.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/ControlStyles.h"

class CStatic : public CWnd {
public:
  CStatic() = default;
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};
