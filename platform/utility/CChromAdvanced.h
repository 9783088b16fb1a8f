// The utility library's advanced Cascade peak-detection settings: the
// detector's finer parameters (baseline and peak points, noise handling,
// valley depth, minimum width, edge flatness) and the peak-selection
// options.  It edits copies and writes them into the caller's objects only
// on OK.
#pragma once

#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/rawfile/COptions.h"
#include "platform/rawfile/CPeakDetection.h"
#include "platform/rawfile/RunHeader.h"

class CChromAdvanced : public CTR_Dialog {
  DECLARE_DYNAMIC(CChromAdvanced)

public:
  // The objects belong to the caller and must outlive the dialog; the run
  // header describes the run the settings are for.
  CChromAdvanced(CPeakDetection* detection, COptions* options, runheader run, CWnd* parent = nullptr);

  const runheader& GetRunHeader() const { return m_RunHeader; }

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

private:
  CPeakDetection* m_pPeakDetection;  // the caller's
  COptions* m_pOptions;              // the caller's
  runheader m_RunHeader;
  PeakDetectionInfo m_Info;  // the copy edited
  _options m_Selection;      // the copy edited

  CTR_IntEditCtrl m_BaselinePointsEdit;
  CTR_IntEditCtrl m_MinimumPointsEdit;
  CTR_DoubleEditCtrl m_NoiseRejectionEdit;
  CTR_DoubleEditCtrl m_ValleySNEdit;
  CTR_DoubleEditCtrl m_MinimumWidthEdit;
  CTR_DoubleEditCtrl m_EdgeFlatnessEdit;
  CTR_IntEditCtrl m_MaxPeaksEdit;
  CTR_DoubleEditCtrl m_AreaThresholdEdit;
  CTR_DoubleEditCtrl m_MinimumSNEdit;
};
