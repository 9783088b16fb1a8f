// CspecDisplay: construction, copying and the settings that need more than
// a plain store.
#include "charts/CspecDisplay.h"

#include "platform/analysis/CProcMethod.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"

// In MFC, VERSIONABLE_SCHEMA lets Serialize receive records with another schema number instead of
// having them refused; 4 is the number stored with new ones.
IMPLEMENT_SERIAL(CspecDisplay, CspecReport, VERSIONABLE_SCHEMA | 4)

CspecDisplay::CspecDisplay() : m_pMassRangeKey(std::make_unique<CDoubleRangeValKey>(0)) {
  ReadRegistryDefaults();
  BindMassRangeKey();
}

// The mass range key is a separate object that takes the other's value, so the two displays do not
// share one. The info sheet, result file and method pointers refer to the same objects as in the
// source. The CrawDisplay part starts afresh, without the source's processing filters.
CspecDisplay::CspecDisplay(const CspecDisplay& other)
    : CspecReport(other),
      CrawDisplay(other),
      m_pMassRangeKey(std::make_unique<CDoubleRangeValKey>(0)),
      m_pInfoSheet(other.m_pInfoSheet),
      m_bAverage(other.m_bAverage),
      m_bSmoothing(other.m_bSmoothing),
      m_SmoothingType(other.m_SmoothingType),
      m_nSmoothingPoints(other.m_nSmoothingPoints),
      m_MassUnit(other.m_MassUnit),
      m_dMassTolerance(other.m_dMassTolerance),
      m_bUseUserDefined(other.m_bUseUserDefined),
      m_nMassPrecision(other.m_nMassPrecision),
      m_bRefine(other.m_bRefine),
      m_nRefineNoise(other.m_nRefineNoise),
      m_dRefineWindow(other.m_dRefineWindow),
      m_bEnhance(other.m_bEnhance),
      m_pResultFile(other.m_pResultFile),
      m_pProcMethod(other.m_pProcMethod),
      m_Processed(other.m_Processed),
      m_bIncludeReference(other.m_bIncludeReference) {
  *m_pMassRangeKey = *other.m_pMassRangeKey;
}

CspecDisplay::~CspecDisplay() = default;

// Each local is seeded before its getter runs, so a getter that leaves it alone yields precision
// 1, tolerance 500 or unit 0. With the user resolution off, tolerance and unit keep their initial
// member values.
void CspecDisplay::ReadRegistryDefaults() {
  int precision = 1;
  GetQuarrionMassPrecision(precision);
  m_nMassPrecision = precision;
  int useUser = 0;
  GetQuarrionUseUserMassResolution(useUser);
  m_bUseUserDefined = useUser;
  if (useUser == 0) return;
  double tolerance = 500.0;
  GetQuarrionMassResolution(tolerance);
  m_dMassTolerance = tolerance;
  int unit = 0;
  GetQuarrionMassResolutionUnit(unit);
  m_MassUnit = static_cast<ToleranceUnit>(unit);
}

void CspecDisplay::BindMassRangeKey() {
  CKRegKey key(0);
  // If the defaults key cannot be opened, the range key stays as it was constructed.
  if (GetMassSpecDefaultsKey(key)) m_pMassRangeKey->Init(key, nullptr, L"Mass Range", 0);
  // The defaults key closes with `key`.
}

void CspecDisplay::SetSpecEnhance(int on, CRsltFile* results, CProcMethod* method) {
  m_bEnhance = on;
  m_pResultFile = results;
  m_pProcMethod = method;
  // Depends on the method alone, not on `on`; a null method gives 0.
  m_Spec.combineRequested =
      method && method->m_bSpectrumEnhancement && method->m_nEnhanceMode == CProcMethod::eCombine ? 1 : 0;
}

void CspecDisplay::ShowTopElemCompFormulae(int on) {
  // A count already chosen, say 5, is kept; only 0 is raised to 1.
  if (on && m_nBestFormulae == 0) m_nBestFormulae = 1;
}

int CspecDisplay::ShowTopElemCompFormulae() const { return m_nBestFormulae != 0 ? 1 : 0; }
