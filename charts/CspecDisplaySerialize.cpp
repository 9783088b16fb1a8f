// CspecDisplay::Serialize: the report part, then the processing settings
// (schema 4, versionable; older schemas leave later fields unchanged).  A
// derived class without a stored form of its own is refused.
#include <algorithm>

#include "charts/CspecDisplay.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"

namespace {

// Highest schema the load accepts. A new field goes at the end of both branches, with this number
// raised and the field read under its own schema test.
constexpr UINT kSchema = 4;

// Integers travel as LONG, which fixes their width in the archive. Enum values convert to int on
// the way out, but Load needs a real int to write to, hence the detour through a local when
// reading.
void Store(CArchive& ar, int value) { ar << LONG{value}; }

void Load(CArchive& ar, int& value) {
  LONG v = 0;
  ar >> v;
  value = v;
}

}  // namespace

// The test is for the exact class, not for kinship, so a derived object fails here unless it
// overrides Serialize.
void CspecDisplay::Serialize(CArchive& ar) {
  if (GetRuntimeClass() != RUNTIME_CLASS(CspecDisplay))
    AfxThrowArchiveException(CArchiveException::badClass, ar.GetArchiveName());
  SerializeSpecDisplayPart(ar);
}

// Holds no class test, so the spectrum part of a derived display can also be stored through it.
// Both branches must keep the same field order, because the archive carries no field names.
void CspecDisplay::SerializeSpecDisplayPart(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteClass(RUNTIME_CLASS(CspecReport));
    CspecReport::Serialize(ar);
    Store(ar, m_bAverage);
    Store(ar, m_bSmoothing);
    Store(ar, m_SmoothingType);
    Store(ar, m_nSmoothingPoints);
    Store(ar, m_bRefine);
    Store(ar, m_nRefineNoise);
    ar << m_dRefineWindow;
    Store(ar, m_MassUnit);
    ar << m_dMassTolerance;
    Store(ar, m_bUseUserDefined);
    Store(ar, m_bIncludeReference);
    Store(ar, m_nMassPrecision);
    return;
  }
  // In MFC the archive gives an object's schema once and then answers -1, so it is kept in a local
  // before the report part is read. An answer of -1 is taken as schema 0.
  UINT schema = ar.GetObjectSchema();
  if (schema == static_cast<UINT>(-1)) schema = 0;
  if (schema > kSchema) AfxThrowArchiveException(CArchiveException::badSchema, ar.GetArchiveName());
  // From schema 1 on, the report part is preceded by a class record, matching WriteClass above;
  // schema 0 goes straight to the report fields.
  if (schema >= 1) ar.ReadClass(RUNTIME_CLASS(CspecReport));
  CspecReport::Serialize(ar);
  int value = 0;
  Load(ar, m_bAverage);
  Load(ar, m_bSmoothing);
  Load(ar, value);
  m_SmoothingType = static_cast<SmoothingTypes>(value);
  Load(ar, m_nSmoothingPoints);
  m_nSmoothingPoints = std::min(m_nSmoothingPoints, kMaxSmoothingPoints);  // a wider window only costs time
  Load(ar, m_bRefine);
  Load(ar, m_nRefineNoise);
  ar >> m_dRefineWindow;
  // A schema 2 archive, for example, is read up to m_bUseUserDefined and no further; the two later
  // fields have no bytes in it, and reading them would consume the data that follows.
  if (schema >= 2) {
    Load(ar, value);
    m_MassUnit = static_cast<ToleranceUnit>(value);
    ar >> m_dMassTolerance;
    Load(ar, m_bUseUserDefined);
  }
  if (schema >= 3) Load(ar, m_bIncludeReference);
  if (schema >= 4) Load(ar, m_nMassPrecision);
}
