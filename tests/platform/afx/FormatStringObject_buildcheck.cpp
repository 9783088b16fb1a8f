// Compiled by a test that expects this file to be refused: a string object
// passed to Format's variable arguments must not build.
#include "platform/afx/CString.h"

void PassesItsText(CString& out, const CString& name) { out.Format(L"%s", name.GetString()); }

void PassesTheObject(CString& out, const CString& name) { out.Format(L"%s", name); }
