#include "platform/afx/DialogTemplate.h"

const DialogControlTemplate* DialogTemplate::FindControl(int controlId) const {
  if (controlId == -1) return nullptr;
  for (const auto& c : controls)
    if (c.id == controlId) return &c;
  return nullptr;
}
