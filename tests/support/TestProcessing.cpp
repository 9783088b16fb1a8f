/*
 * Acts as a processing object whose answers a test can predict, since they are constants or values
 * the test sets in public fields. Many methods append their name and arguments to calls, so the
 * log keeps the order of invocation; the plain getters and the two text setters add nothing.
 */
#include "support/TestProcessing.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TestProcessing, CExternalProcessingBase, 1)

int TestProcessing::s_live = 0;

TestProcessing::TestProcessing() : text(L"processed"), peaks(3) {
  ++s_live;
  peaks[0].apexPosition = 150.0;
  peaks[0].charge = 2;
  peaks[1].apexPosition = 175.0;
  peaks[1].charge = -1;
  // peaks[2] ends the array (apex position 0).
  for (int i = 0; i < 16; ++i) colours[i] = RGB(i, 0, 0);
  formulae.Add(L"C6 H12 O6");
  formulae.Add(L"C2 H6 O");
}

TestProcessing::~TestProcessing() { --s_live; }

void TestProcessing::Serialize(CArchive& ar) {
  calls.push_back("Serialize");
  // Only setting passes through the archive. A reloaded object has the constructor's text, peaks
  // and formulae, and a log of its own.
  if (ar.IsStoring()) {
    ar << setting;
  } else {
    ar >> setting;
  }
}

int TestProcessing::ProcessData(CRawScan* scan) {
  calls.push_back("ProcessData");
  // A refused call is still logged, but leaves the intensities untouched.
  if (!succeed) return 0;
  for (int segment = 0; scan && segment < scan->GetNumSegments(); ++segment) {
    _vx_data_peak* points = scan->GetPeaks(segment);
    // Scales the scan's own points in place, so a second pass compounds: with scale 2, an
    // intensity of 10 becomes 20, then 40.
    for (int i = 0; i < scan->GetNumPeaks(segment); ++i) points[i].intensity *= scale;
  }
  return 1;
}

void TestProcessing::SwapSimData(int slotA, int slotB) {
  calls.push_back("SwapSimData " + std::to_string(slotA) + " " + std::to_string(slotB));
}

void TestProcessing::CopySimData(int from, int to) {
  calls.push_back("CopySimData " + std::to_string(from) + " " + std::to_string(to));
}

void TestProcessing::DataArrayIndex(int slot) {
  calls.push_back("DataArrayIndex " + std::to_string(slot));
  // This override only logs; the slot is left to the base class, whose m_nDataArrayIndex DataIndex
  // reads.
  CExternalProcessingBase::DataArrayIndex(slot);
}

int TestProcessing::GetHighestPeakInRange(double low, double, double& mass) {
  mass = low + 0.5;
  return 1;
}

stTesPeakInfo* TestProcessing::GetTesPeakInfo(int& count) {
  count = 2;
  // Points into the member vector, so resizing peaks makes an earlier result invalid.
  return peaks.data();
}

COLORREF* TestProcessing::GetTesColorInfo() { return colours; }

int TestProcessing::GetCalculatedMassAndStdDeviation(double& mass, double& deviation) {
  mass = 1000.25;
  deviation = 0.5;
  return 1;
}

CString* TestProcessing::GetMSnDescriptiveString(int index) {
  calls.push_back("GetMSnDescriptiveString " + std::to_string(index));
  return hasText ? &text : nullptr;
}

void TestProcessing::SetMSnDescriptiveString(CString* t) {
  // Null leaves the present text as it is.
  if (t) text = *t;
}

void TestProcessing::SetMSnProcessingFilter(CString* filter) {
  if (filter) msnFilter = *filter;
}

void TestProcessing::SetUseMSnData(bool use) {
  calls.push_back(use ? "SetUseMSnData 1" : "SetUseMSnData 0");
}

CRawScan* TestProcessing::UseMSnProcessingFilter(CRawfile*, CString*, int& scan, int& firstScan,
                                                 int& lastScan, double& startTime,
                                                 double& endTime) {
  scan = 7;
  firstScan = 5;
  lastScan = 9;
  startTime = 1.5;
  endTime = 2.5;
  // Each call allocates a new scan, and no pointer to it is kept here.
  return new CRawScan(1, nullptr);
}

CStringArray* TestProcessing::GetSimFormulae(int slot) {
  calls.push_back("GetSimFormulae " + std::to_string(slot));
  return &formulae;
}
