// The chromatogram operations of a raw file, on its current stream.
#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/CRawfile.h"

int CRawfile::GetChro(CRawChro* const* chros, int count, int* newPoints, int replace, int first,
                      int last) const {
  if (newPoints) *newPoints = 0;
  if (!m_current) return 0;
  const int result = m_current->GetChro(chros, count, newPoints, replace, first, last);
  NoteReadError();
  return result;
}

int CRawfile::CalcChro(CRawChro* a, int op, const CRawChro* b, bool clipNegative) const {
  return ::CalcChro(a, op, b, clipNegative);
}
