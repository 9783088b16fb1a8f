// CspecProcessed: the eight processed-spectrum slots a spectrum display
// carries.  Each slot holds a scan that the slot's host processing object
// (CExternalProcessingBase) processes, the result text, an elemental-
// composition result chain, an isotope list and simulation settings; a
// ninth object serves the MSn mode.  The displays draw the slots' scans and
// the peak records and colours the objects hand back.
//
// A slot number outside 0..7 names no slot: queries answer 0, null or an
// empty text, changes are ignored, and an object whose ownership was being
// handed over is deleted.
#pragma once

#include <array>
#include <memory>

#include "data/CExternalProcessingBase.h"
#include "data/SimulationParams.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/composition/CIsotopeList.h"
#include "platform/composition/stElemCompInfo.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/stTesPeakInfo.h"

class CArchive;
class CRawfile;
class CStringArray;

class CspecProcessed : public CObject {
  DECLARE_SERIAL(CspecProcessed)

public:
  static constexpr int kSlots = 8;

  // Every slot gets a placeholder scan: one segment 100.0 .. 200.0 of 100
  // points, point i at position 100 + i with intensity 100 i.
  CspecProcessed();
  // Per slot: the source's scan when it uses MSn data, else an empty scan;
  // processing objects, result texts and copies of the isotope lists and
  // simulation settings; every slot marked changed; no composition results
  // and no MSn object.
  CspecProcessed(const CspecProcessed& source);
  CspecProcessed& operator=(const CspecProcessed&) = delete;
  // Deletes what the slots own and the MSn object; the slots' processing
  // objects stay the host's.
  ~CspecProcessed() override;

  // The slots' segment-0 points, then the current slot's processing object
  // (its class record and its own settings).
  void Serialize(CArchive& ar) override;

  // --- Slot data ---------------------------------------------------------
  // Takes the scan (owned from now on; the slot's previous scan is deleted).
  // Null empties the slot and returns 0.  Otherwise the slot becomes current
  // and enabled and its processing object, if any, processes the scan: 1 on
  // success, 0 on failure or without an object.
  int SetDataArray(CRawScan* scan, int slot);
  // Makes the slot current and reruns its processing when its parameters
  // changed: 1 when nothing was needed or the processing succeeded.
  int UpdateData(int slot);
  // The slot's scan (the store's), null when it holds none.
  CRawScan* GetProcessedScan(int slot) const;
  // Points of a segment of the slot's scan; null / 0 without them.
  _vx_data_peak* GetProcessedData(int segment, int slot) const;
  int GetNumDataPoints(int segment, int slot) const;
  int GetNumSegments(int slot) const;
  CString GetResultString(int slot) const;

  // --- Flags -------------------------------------------------------------
  int ParametersHaveChanged(int slot) const;
  void ParametersHaveChanged(int slot, int changed);
  int ProcessingEnabled(int slot) const;

  // --- Processing objects ------------------------------------------------
  // The host keeps owning slot objects.  1; the slot becomes current (0 and
  // nothing for a slot outside 0..7).
  int SetProcessingFunctionClassPointer(CExternalProcessingBase* object, int slot);
  // For the current slot; 1.
  int SetProcessingFunctionClassPointer(CExternalProcessingBase* object);
  CExternalProcessingBase* GetProcessingFunctionClassPointer() const;
  CExternalProcessingBase* GetProcessingFunctionClassPointer(int slot) const;
  // The store owns the MSn object: a different previous one is deleted.  1.
  int SetMSnFunctionClassPointer(CExternalProcessingBase* object);
  CExternalProcessingBase* GetMSnFunctionClassPointer() const { return m_pMSn.get(); }

  // --- Forwarded to the current slot's object (0 or null without one) ----
  int GetHighestPeakInRange(double low, double high, double& mass) const;
  int GetCalculatedMassAndStdDeviation(double& mass, double& deviation) const;
  // To the object of the slot named.
  CStringArray* GetSimFormulae(int slot) const;
  // To the MSn object instead while the use-MSn flag is set.  count is 0
  // when there is no object to ask.
  stTesPeakInfo* GetTesPeakInfo(int& count) const;
  COLORREF* GetTesColorInfo() const;

  // --- Forwarded to the MSn object (null, false or nothing without one) --
  CString* GetMSnDescriptiveString(int index) const;
  bool GetMSnLabelingMode() const;
  CString* GetMSnProcessingFilter() const;
  void SetMSnDescriptiveString(CString* text);
  void SetMSnProcessingFilter(CString* filter);
  // The scan the MSn object picks (owned by the caller), null without one.
  CRawScan* UseMSnProcessingFilter(CRawfile* file, CString* filter, int& scan, int& firstScan,
                                   int& lastScan, double& startTime, double& endTime);
  // Stores the flag and passes it on to the MSn object.
  void SetUseMSnDataFlag(int use);
  int UseMSnData() const { return m_nUseMSnData; }

  // --- Simulation and composition ----------------------------------------
  // Keeps a copy (null: none); giving the slot's own copy again changes
  // nothing.
  void SetSimInfo(const SimulationParams* params, int slot);
  SimulationParams* GetSimInfo(int slot) const;
  // Takes the list (owned from now on); the previous one is deleted.
  void SetIsotopeListClass(CIsotopeList* list, int slot);
  CIsotopeList* GetCIsotopeList(int slot) const;
  // Appends the chain (owned from now on) to the slot's chain.  Null deletes
  // the slot's chain, clearing first every slot that shares it.  A chain
  // some slot already holds is refused.
  void SetElemCompositionInfo(stElemCompInfo* list, int slot);
  // Null while the slot's parameters are marked changed.
  stElemCompInfo* GetElemCompInfo(int slot) const;
  void SwapElemCompositionInfo(int slotA, int slotB);
  // Loads the formulae of the slot's object into the slot's isotope list;
  // 0 without object or list.
  int BindSimFormulaeToIsotopeList(int slot);

  // --- Copying between stores and slots ----------------------------------
  // The slot takes a copy of the source's scan of the same slot, its flags
  // and its processing object; this store's MSn object is deleted.  The
  // source may be this store.
  void CopyData(const CspecProcessed& source, int slot);
  // Slot `to` shares slot `from`'s result text and composition chain and
  // gets a copy of its isotope list; the object of `from` copies its own
  // simulation data.
  void CopySimData(int from, int to);
  // Exchanges scans, result texts, flags and processing objects; then the
  // object now in slotA (else slotB) exchanges its own simulation data.
  void SwapData(int slotA, int slotB);

  // The scan numbers and times the display last processed, kept for it.
  void GetProcessingScanAndTime(int& scan, int& firstScan, int& lastScan, double& startTime,
                                double& endTime) const;
  void SetProcessingScanAndTime(int scan, int firstScan, int lastScan, double startTime,
                                double endTime);

private:
  struct Slot {
    std::unique_ptr<CIsotopeList> isotopes;
    stElemCompInfo* elemComp = nullptr;  // owned; may be shared with other slots
    std::unique_ptr<CRawScan> scan;
    int parametersChanged = 0;
    int processingEnabled = 0;
    CString resultText;
    std::unique_ptr<SimulationParams> simulation;
    CExternalProcessingBase* processing = nullptr;  // the host's
  };

  static bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }
  Slot* At(int slot) { return IsSlot(slot) ? &m_slots[static_cast<size_t>(slot)] : nullptr; }
  const Slot* At(int slot) const {
    return IsSlot(slot) ? &m_slots[static_cast<size_t>(slot)] : nullptr;
  }
  CExternalProcessingBase* CurrentObject() const;
  CExternalProcessingBase* PeakInfoSource() const;
  // Runs the slot's object on its scan; 1 on success.
  int RunProcessing(Slot& slot, int index);
  // Deletes the slot's chain after clearing every slot that shares it.
  void DeleteElemComp(int slot);
  // Lets go of the slot's chain, deleting it when no other slot holds it.
  void ReleaseElemComp(int slot);
  bool HoldsElemCompNode(const stElemCompInfo* node) const;
  void SerializeProcessingObject(CArchive& ar, int schema);

  std::array<Slot, kSlots> m_slots;
  int m_nCurrent = 0;
  std::unique_ptr<CExternalProcessingBase> m_pMSn;
  int m_nUseMSnData = 0;
  int m_nProcScan[3] = {0, 0, 0};
  double m_dProcStartTime = 0.0;
  double m_dProcEndTime = 0.0;
};
