// CspecDisplay: what the display does through its processed-spectrum store
// and with the peak records of host processing objects.
#include "charts/CspecDisplay.h"

#include "platform/composition/CIsotopeList.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/NumberToString.h"

namespace {

// The record's label text; at most the record's 16 characters.
CString LabelTextOf(const stTesPeakInfo& record) {
  // Copying stops at the first zero character or at the end of the array, so a label that fills
  // the whole field needs no terminator.
  CString text;
  for (char16_t c : record.labelText) {
    if (c == 0) break;
    text += static_cast<wchar_t>(c);
  }
  return text;
}

}  // namespace

stTesPeakInfo* CspecDisplay::GetTesPeakInfo(int& count) { return m_Processed.GetTesPeakInfo(count); }
COLORREF* CspecDisplay::GetTesColorInfo() const { return m_Processed.GetTesColorInfo(); }

// This overload names no slot and leaves that choice to the store; the next one passes the
// caller's slot on.
int CspecDisplay::SetProcessingFunctionClassPointer(CExternalProcessingBase* object) {
  return m_Processed.SetProcessingFunctionClassPointer(object);
}
int CspecDisplay::SetProcessingFunctionClassPointer(CExternalProcessingBase* object, int slot) {
  return m_Processed.SetProcessingFunctionClassPointer(object, slot);
}
CExternalProcessingBase* CspecDisplay::GetProcessingFunctionClassPointer(int slot) const {
  return m_Processed.GetProcessingFunctionClassPointer(slot);
}
int CspecDisplay::SetMSnFunctionClassPointer(CExternalProcessingBase* object) {
  return m_Processed.SetMSnFunctionClassPointer(object);
}
CExternalProcessingBase* CspecDisplay::GetMSnFunctionClassPointer() const {
  return m_Processed.GetMSnFunctionClassPointer();
}
void CspecDisplay::SetUseMSnDataFlag(int use) { m_Processed.SetUseMSnDataFlag(use); }
int CspecDisplay::UseMSnData() const { return m_Processed.UseMSnData(); }
CString* CspecDisplay::GetMSnDescriptiveString(int index) const { return m_Processed.GetMSnDescriptiveString(index); }
void CspecDisplay::SetMSnDescriptiveString(CString* text) { m_Processed.SetMSnDescriptiveString(text); }
bool CspecDisplay::GetMSnLabelingMode() const { return m_Processed.GetMSnLabelingMode(); }
CString* CspecDisplay::GetMSnProcessingFilter() const { return m_Processed.GetMSnProcessingFilter(); }
void CspecDisplay::SetMSnProcessingFilter(CString* filter) { m_Processed.SetMSnProcessingFilter(filter); }
// The scan number, scan range and time range are references that travel straight through to the
// store, so the caller's own variables are what the store works on.
CRawScan* CspecDisplay::UseMSnProcessingFilter(CRawfile* file, CString* filter, int& scan, int& first, int& last,
                                               double& start, double& end) {
  return m_Processed.UseMSnProcessingFilter(file, filter, scan, first, last, start, end);
}
// Without a slot the scan goes to slot 0.
int CspecDisplay::SetDataArray(CRawScan* scan) { return m_Processed.SetDataArray(scan, 0); }
int CspecDisplay::SetDataArray(CRawScan* scan, int slot) { return m_Processed.SetDataArray(scan, slot); }
void CspecDisplay::SetProcessingScanAndTime(int scan, int first, int last, double start, double end) {
  m_Processed.SetProcessingScanAndTime(scan, first, last, start, end);
}
// This call and GetProcessedNumDataPoints pass the same fixed 0 as first argument. Keep the two
// alike, since a caller pairs the pointer of one with the count of the other.
_vx_data_peak* CspecDisplay::GetProcessedData(int slot) const { return m_Processed.GetProcessedData(0, slot); }
int CspecDisplay::GetProcessedNumDataPoints(int slot) const { return m_Processed.GetNumDataPoints(0, slot); }

// A null list only switches the element composition labelling off: it returns before the store is
// reached, so the slot is not told of it. A real list is handed to the store last, after the
// number of formulae and the mass unit have been settled.
void CspecDisplay::SetIsotopeListClass(CIsotopeList* list, int slot, int keepAll) {
  if (!list) {
    m_bElemCompLabelling = 0;
    return;
  }
  // The count flows in one of two directions. With keepAll the display adopts the list's own
  // result count; otherwise the list is cut down to the display's m_nBestFormulae. With 10 as the
  // display's number and a list of 25 results, keepAll makes the number 25, while without it the
  // list is asked to keep 10.
  if (keepAll)
    m_nBestFormulae = list->COMP_GetResultCount();
  else
    list->COMP_KeepBest(m_nBestFormulae);
  // The tolerance unit of the list becomes the mass deviation style, both for the display and for
  // the dialog's copy, so that the two start out equal.
  const int style = list->COMP_GetMassTolerance().GetUnit();
  m_nMassDevStyle = style;
  m_nDialogMassDevStyle = style;
  m_Processed.SetIsotopeListClass(list, slot);
}

CIsotopeList* CspecDisplay::GetIsotopeListClass(int slot) const { return m_Processed.GetCIsotopeList(slot); }
void CspecDisplay::SetElemCompositionInfo(stElemCompInfo* info, int slot) {
  m_Processed.SetElemCompositionInfo(info, slot);
}
stElemCompInfo* CspecDisplay::GetElemCompInfo(int slot) const { return m_Processed.GetElemCompInfo(slot); }
int CspecDisplay::BindSimFormulaeToIsotopeList(int slot) { return m_Processed.BindSimFormulaeToIsotopeList(slot); }
CStringArray* CspecDisplay::GetSimFormulae(int slot) const { return m_Processed.GetSimFormulae(slot); }
void CspecDisplay::SetSimInfo(SimulationParams* params, int slot) { m_Processed.SetSimInfo(params, slot); }
SimulationParams* CspecDisplay::GetSimInfo(int slot) const { return m_Processed.GetSimInfo(slot); }
CString CspecDisplay::GetParsedSimFormula(int slot) const { return m_Processed.GetResultString(slot); }

// The format is built in two steps: with 2 decimals the first Format yields "%6.2f +- %3.2f", and
// the second turns 1234.567 and 0.891 into "1234.57 +- 0.89". When the store has no result the
// text stays empty, and that empty text still replaces the earlier one in both places.
void CspecDisplay::SetCalculatedMWNSDInSpecReport() {
  CString format;
  format.Format(L"%%6.%df +- %%3.%df", m_Spec.decimals, m_Spec.decimals);
  double mass = 0.0, deviation = 0.0;
  CString text;
  if (m_Processed.GetCalculatedMassAndStdDeviation(mass, deviation)) text.Format(format, mass, deviation);
  SetCalculatedMWNSD(text);
  m_sCalculatedMWNSD_Display = text;
}

// Rebuilds the peak labels from the host's records. Null records return before the clear, so the
// earlier labels stay; a valid pointer with a count of 0 leaves the display without peak labels.
void CspecDisplay::LabelMassPeakWithCharge(stTesPeakInfo* records, int count, int decimals) {
  if (!records) return;
  m_PeakLabels.Clear();
  for (int i = 0; i < count; ++i) {
    const stTesPeakInfo& record = records[i];
    // A negative value means "leave the decimals alone"; CspecProcDisplay::Draw passes -1 for
    // this.
    if (decimals >= 0) m_Spec.decimals = decimals;
    CString text;
    // The record's own text wins over its charge, and a record with neither gets the mass alone.
    // The sign is always written: charge 2 gives "+2" and charge -1 gives "-1", each on a line
    // above the mass.
    if (record.flags & kTesPeakShowText)
      text = LabelTextOf(record) + L"\r\n";
    else if (record.charge != 0)
      text.Format(L"%+d\r\n", record.charge);
    CString mass;
    VX_STRING_FORMAT_NumberToString(record.apexPosition, mass, 12, m_nMassPrecision, 0x10002, 0);
    text += mass;
    Annotation annotation;
    annotation.text = text;
    annotation.xAnchor = CtextLabel::xCentre;
    // Both corners of the annotation are the apex itself, so the label is tied to a point and not
    // to a range.
    AddAnnotation(annotation, m_PeakLabels, record.apexPosition, record.apexIntensity, record.apexPosition,
                  record.apexIntensity, 0);
  }
}

// Returns 1 and sets mass when a peak was found; otherwise it returns 0 and leaves mass as the
// caller had it. It depends on UpdateData supplying a scan, so a display that keeps the base
// answer of 0 finds nothing here.
int CspecDisplay::GetHighestPeakInRange(double low, double high, double& mass) {
  CRawScan* scan = nullptr;
  if (!UpdateData(&scan, 1, 0, *this) || !scan) return 0;
  int taken = 0;
  double best = 0.0;
  const _vx_data_peak* points = scan->GetPeaks(0);
  const int n = scan->GetNumPeaks(0);
  for (int i = 0; points && i < n; ++i) {
    // Both bounds belong to the range. Because best starts at 0 and the test is strict, peaks of
    // zero intensity are skipped and the first of equal peaks wins: intensities 50, 80, 80 at
    // 100.1, 100.2, 100.3 give 100.2.
    if (points[i].position < low || points[i].position > high || !(points[i].intensity > best)) continue;
    best = points[i].intensity;
    mass = points[i].position;
    taken = 1;
  }
  // StoreOwnsScan decides who frees the scan: it is deleted here unless the store keeps it.
  if (!StoreOwnsScan(0)) delete scan;
  ForgetScans();
  return taken;
}

// Drops the traces and the scan array together. Callers hand in scan pointers held in local
// variables, so none of these may be left behind when they return.
void CspecDisplay::ForgetScans() {
  ClearTraceList();
  m_ppScans = nullptr;
  m_nTraces = 0;
}
