// The store's operations that hand a call on to a processing object: the
// current slot's, a named slot's or the MSn object.
#include "data/CspecProcessed.h"

int CspecProcessed::GetHighestPeakInRange(double low, double high, double& mass) const {
  CExternalProcessingBase* object = CurrentObject();
  // Without an object the caller's mass is left untouched, so the result must be tested before
  // mass is used.
  return object ? object->GetHighestPeakInRange(low, high, mass) : 0;
}

int CspecProcessed::GetCalculatedMassAndStdDeviation(double& mass, double& deviation) const {
  CExternalProcessingBase* object = CurrentObject();
  return object ? object->GetCalculatedMassAndStdDeviation(mass, deviation) : 0;
}

CStringArray* CspecProcessed::GetSimFormulae(int slot) const {
  // The slot number is used twice: to choose the object, and to tell that object which slot's
  // formulae are wanted.
  CExternalProcessingBase* object = GetProcessingFunctionClassPointer(slot);
  return object ? object->GetSimFormulae(slot) : nullptr;
}

CExternalProcessingBase* CspecProcessed::PeakInfoSource() const {
  // There is no fallback: with the flag set and no MSn object the answer is null, even if the
  // current slot has an object.
  return m_nUseMSnData ? m_pMSn.get() : CurrentObject();
}

stTesPeakInfo* CspecProcessed::GetTesPeakInfo(int& count) const {
  CExternalProcessingBase* object = PeakInfoSource();
  if (!object) {
    // Callers may loop up to count without testing the pointer, so it must be set on this path
    // too.
    count = 0;
    return nullptr;
  }
  return object->GetTesPeakInfo(count);
}

COLORREF* CspecProcessed::GetTesColorInfo() const {
  CExternalProcessingBase* object = PeakInfoSource();
  return object ? object->GetTesColorInfo() : nullptr;
}

CString* CspecProcessed::GetMSnDescriptiveString(int index) const {
  return m_pMSn ? m_pMSn->GetMSnDescriptiveString(index) : nullptr;
}

bool CspecProcessed::GetMSnLabelingMode() const {
  return m_pMSn ? m_pMSn->GetMSnLabelingMode() : false;
}

CString* CspecProcessed::GetMSnProcessingFilter() const {
  return m_pMSn ? m_pMSn->GetMSnProcessingFilter() : nullptr;
}

void CspecProcessed::SetMSnDescriptiveString(CString* text) {
  if (m_pMSn) m_pMSn->SetMSnDescriptiveString(text);
}

void CspecProcessed::SetMSnProcessingFilter(CString* filter) {
  if (m_pMSn) m_pMSn->SetMSnProcessingFilter(filter);
}

CRawScan* CspecProcessed::UseMSnProcessingFilter(CRawfile* file, CString* filter, int& scan,
                                                 int& firstScan, int& lastScan, double& startTime,
                                                 double& endTime) {
  // On this path the scan numbers and times keep whatever the caller passed in.
  if (!m_pMSn) return nullptr;
  return m_pMSn->UseMSnProcessingFilter(file, filter, scan, firstScan, lastScan, startTime,
                                        endTime);
}

void CspecProcessed::SetUseMSnDataFlag(int use) {
  // Kept even without an MSn object. SetMSnFunctionClassPointer does not pass the flag on, so an
  // object installed later learns it only from another call here.
  m_nUseMSnData = use;
  if (m_pMSn) m_pMSn->SetUseMSnData(use != 0);
}
