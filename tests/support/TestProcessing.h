// TestProcessing: a host processing object for tests of the processed-
// spectrum slots.  It logs every call, scales the intensities of the scans
// it processes, hands back fixed peak records, colours and formulae, and
// stores one integer setting.  Instances count themselves so that tests can
// tell when a store deletes one.
#pragma once

#include <string>
#include <vector>

#include "data/CExternalProcessingBase.h"
#include "platform/afx/CStringArray.h"
#include "platform/rawfile/CRawScan.h"

class TestProcessing : public CExternalProcessingBase {
  DECLARE_SERIAL(TestProcessing)

public:
  TestProcessing();
  ~TestProcessing() override;

  void Serialize(CArchive& ar) override;
  int ProcessData(CRawScan* scan) override;
  void SwapSimData(int slotA, int slotB) override;
  void CopySimData(int from, int to) override;
  void DataArrayIndex(int slot) override;
  int GetHighestPeakInRange(double low, double high, double& mass) override;
  stTesPeakInfo* GetTesPeakInfo(int& count) override;
  COLORREF* GetTesColorInfo() override;
  int GetCalculatedMassAndStdDeviation(double& mass, double& deviation) override;
  CString* GetMSnDescriptiveString(int index) override;
  bool GetMSnLabelingMode() override { return true; }
  CString* GetMSnProcessingFilter() override { return &msnFilter; }
  void SetMSnDescriptiveString(CString* text) override;
  void SetMSnProcessingFilter(CString* filter) override;
  void SetUseMSnData(bool use) override;
  CRawScan* UseMSnProcessingFilter(CRawfile* file, CString* filter, int& scan, int& firstScan,
                                   int& lastScan, double& startTime, double& endTime) override;
  CStringArray* GetSimFormulae(int slot) override;

  int DataIndex() const { return m_nDataArrayIndex; }

  // Live instances of the class.
  static int s_live;

  std::vector<std::string> calls;  // one entry per call, "Name args"
  bool succeed = true;             // what ProcessData answers
  bool hasText = true;             // whether GetMSnDescriptiveString answers
  double scale = 2.0;              // factor ProcessData applies to intensities
  int setting = 0;                 // stored by Serialize
  CString text;                    // the result text
  CString msnFilter;
  std::vector<stTesPeakInfo> peaks;  // two records and the one that ends them; count 2
  COLORREF colours[16] = {};
  CStringArray formulae;
};
