/*
 * Recognises a metafile by the object's dynamic type; dc must not be null.
 */
#include "engine/DeviceKind.h"

#include "platform/afx/CMetaFileDC.h"

bool IsPrintOrMetafile(CDC* dc) {
  return dc->IsPrinting() || dynamic_cast<CMetaFileDC*>(dc) != nullptr;
}
