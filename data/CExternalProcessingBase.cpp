/*
 * Supplies the do-nothing half of the plug-in interface, so a host class overrides only what it
 * supports besides ProcessData and Serialize. The queries answer 0, false or null and leave their
 * reference arguments unwritten, so a caller has to test the result before using them. Of these
 * defaults, only DataArrayIndex changes the object.
 */
#include "data/CExternalProcessingBase.h"

// Dynamic, not serial: IMPLEMENT_SERIAL would have to create an object, which an abstract class
// does not allow.
IMPLEMENT_DYNAMIC(CExternalProcessingBase, CObject)

void CExternalProcessingBase::SwapSimData(int, int) {}

void CExternalProcessingBase::CopySimData(int, int) {}

void CExternalProcessingBase::DataArrayIndex(int slot) { m_nDataArrayIndex = slot; }

int CExternalProcessingBase::GetHighestPeakInRange(double, double, double&) { return 0; }

stTesPeakInfo* CExternalProcessingBase::GetTesPeakInfo(int&) { return nullptr; }

COLORREF* CExternalProcessingBase::GetTesColorInfo() { return nullptr; }

int CExternalProcessingBase::GetCalculatedMassAndStdDeviation(double&, double&) { return 0; }

CString* CExternalProcessingBase::GetMSnDescriptiveString(int) { return nullptr; }

bool CExternalProcessingBase::GetMSnLabelingMode() { return false; }

CString* CExternalProcessingBase::GetMSnProcessingFilter() { return nullptr; }

void CExternalProcessingBase::SetMSnDescriptiveString(CString*) {}

void CExternalProcessingBase::SetMSnProcessingFilter(CString*) {}

void CExternalProcessingBase::SetUseMSnData(bool) {}

CRawScan* CExternalProcessingBase::UseMSnProcessingFilter(CRawfile*, CString*, int&, int&, int&,
                                                          double&, double&) {
  return nullptr;
}

CStringArray* CExternalProcessingBase::GetSimFormulae(int) { return nullptr; }
