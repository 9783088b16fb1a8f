/*
 * Counts a metafile context as printing whatever its own printing flag says.
 */
#include "engine/PrintingContext.h"

#include "platform/afx/CMetaFileDC.h"

bool IsPrintingContext(CDC* dc) {
  return dc->IsPrinting() || dc->IsKindOf(RUNTIME_CLASS(CMetaFileDC));
}
