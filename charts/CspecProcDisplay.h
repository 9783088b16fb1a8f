// CspecProcDisplay: the display cell that shows what the host's processing
// objects made of spectra.  It reads no raw-file data: each draw copies the
// scan of every slot of the processed-spectrum store, hands the eight copies
// to its own report with the host's peak records and colours, labels the
// processed peaks and writes a two-line heading of processing details.
// Range commands work on the mass and intensity axes only.
#pragma once

#include "charts/CspecDisplay.h"
#include "module/LabelStrings.h"

class CspecProcDisplay : public CspecDisplay {
  DECLARE_SERIAL(CspecProcDisplay)

public:
  static constexpr int kSlots = CspecProcessed::kSlots;

  // The x axis shown and named "mass"; decimals 2.
  CspecProcDisplay();
  // The spectrum display's copy; the fields of this class start at their
  // defaults (decimals 2, no calculated mass text).
  CspecProcDisplay(const CspecProcDisplay& other);
  CspecProcDisplay& operator=(const CspecProcDisplay&) = delete;
  ~CspecProcDisplay() override;

  // The times and mass limits, then the processed store with its class
  // record (schema 1).  The spectrum-display part is stored by the owner.
  void Serialize(CArchive& ar) override;

  // The times and limits become 0.0, the decimals and slot 0 of the store
  // come from the source.
  void CopyData(const CspecProcDisplay& source);

  // Drawing: "No processed data" while no slot has a processing object.
  void Draw(CDC* dc) override;
  using CspecDisplay::Draw;
  // Hands `count` scans to this display's own report; 1.  The last two
  // arguments are not used.
  int UpdateData(CRawScan** scans, int count, int single, CspecReport& report) override;
  // Two lines: scan, time, polarity, smoothing, refine, average molecular
  // weight and base; then the scan filter.
  void ConstructHeading(CtextBlock& block, int first, int last, int count, const CRawScan* const* scans) override;

  // Own operations.
  void SetDecimal(int decimals) { m_nDecimals = decimals; }
  int GetDecimal() const { return m_nDecimals; }
  // The average molecular weight with its deviation, from slot 57; empty
  // when the store has none.
  void SetCalculatedMWNSD();
  using CspecReport::SetCalculatedMWNSD;
  const CString& GetCalculatedMWNSDText() const { return m_sCalculatedMWNSD_Proc; }
  // The processing object of the store's current slot (may be null).
  CExternalProcessingBase* GetProcessingFunctionClassPointer() const;
  using CspecDisplay::GetProcessingFunctionClassPointer;
  void ProcessingParametersHaveChanged(int slot, int flag);
  void SetBkgRgn1TimeRange(double, double) {}
  void SetBkgRgn2TimeRange(double, double) {}
  double GetProcessingTime() const { return m_dProcessingTime; }
  void GetMassLimitRange(double* low, double* high) const;

  // Display-interface operations.
  // Doubles the shown mass range around its centre within the mass limits;
  // 0 when the range already equals the limits.
  int RangeExpand() override;
  int SetMassRange(double low, double high) override;
  void GetIntensityRange(double*, double*) override {}
  // The "Spectrum Ranges" dialog; 1 on OK.
  int OptionsRanges(int first, CRawFileManager* manager, int) override;
  // The Style, Color, Labels, Axis and Normalization pages in a sheet of
  // their own; 1 on OK.
  int Options() override;
  int GetHighestPeakInRange(double low, double high, double& mass) override;
  int GetCalculatedMassAndStdDeviation(double& mass, double& deviation) override;
  using CspecDisplay::GetCalculatedMassAndStdDeviation;

private:
  void SetMassXAxis();

  double m_dProcessingTime = 0.0;
  double m_dSecondTime = 0.0;  // stored and loaded with the first
  double m_dMassLimitLow = 0.0;
  double m_dMassLimitHigh = 0.0;
  int m_nDecimals = 2;
  CString m_sCalculatedMWNSD_Proc;
};
