// CExternalProcessingBase: the interface through which a host plugs its own
// spectrum processing (deconvolution, simulation, MSn interpretation) into
// the processed-spectrum slots (CspecProcessed).  The host derives from it,
// implements ProcessData and Serialize, and overrides what else it offers;
// the defaults answer "nothing".  Pointers handed out by the queries stay
// the object's.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/stTesPeakInfo.h"
#include "platform/win32/wintypes.h"

class CArchive;
class CRawfile;
class CRawScan;
class CStringArray;

class CExternalProcessingBase : public CObject {
  DECLARE_DYNAMIC(CExternalProcessingBase)

public:
  CExternalProcessingBase() = default;
  ~CExternalProcessingBase() override = default;

  // The object's own settings; a store writes the derived class's record
  // before them.
  void Serialize(CArchive& ar) override = 0;

  // Processes the slot's scan in place; non-zero on success.
  virtual int ProcessData(CRawScan* scan) = 0;
  // Exchanges or copies the object's simulation data of two slots.
  virtual void SwapSimData(int slotA, int slotB);
  virtual void CopySimData(int from, int to);
  // Names the slot the next calls concern; the default stores it.
  virtual void DataArrayIndex(int slot);
  // The highest peak between two masses; 0 when there is none.
  virtual int GetHighestPeakInRange(double low, double high, double& mass);
  // Processed-peak records of the current data and their count; null when
  // there are none.
  virtual stTesPeakInfo* GetTesPeakInfo(int& count);
  // Sixteen colours, indexed by a record's colour index; null for none.
  virtual COLORREF* GetTesColorInfo();
  virtual int GetCalculatedMassAndStdDeviation(double& mass, double& deviation);
  // Result text; a store asks for index 0 after each processing.
  virtual CString* GetMSnDescriptiveString(int index);
  virtual bool GetMSnLabelingMode();
  virtual CString* GetMSnProcessingFilter();
  virtual void SetMSnDescriptiveString(CString* text);
  virtual void SetMSnProcessingFilter(CString* filter);
  virtual void SetUseMSnData(bool use);
  // The scan to show in MSn mode (the caller owns it), with scan numbers and
  // times through the references; null when the object chooses none.
  virtual CRawScan* UseMSnProcessingFilter(CRawfile* file, CString* filter, int& scan,
                                           int& firstScan, int& lastScan, double& startTime,
                                           double& endTime);
  // Formulae of a simulated slot; null when there are none.
  virtual CStringArray* GetSimFormulae(int slot);

protected:
  CExternalProcessingBase(const CExternalProcessingBase&) = default;
  CExternalProcessingBase& operator=(const CExternalProcessingBase&) = default;

  int m_nDataArrayIndex = 0;  // the slot DataArrayIndex named last
};
