// CchroDisplay: attaching raw files and data objects to the slots, and the
// time limits of the traces.
#include <algorithm>

#include "charts/CchroDisplay.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

// The trace a file's default slot shows for its detector.
ChroTraceTypes DefaultTraceOf(VirtualDeviceType device) {
  switch (device) {
    case MS_DEVICE: return TRACE_TIC;
    case ANALOG_DEVICE: return static_cast<ChroTraceTypes>(11);
    case AD_CARD_DEVICE: return static_cast<ChroTraceTypes>(41);
    case PDA_DEVICE: return TRACE_TOTAL_SCAN;
    case UV_DEVICE: return static_cast<ChroTraceTypes>(31);
    default: return static_cast<ChroTraceTypes>(-2);
  }
}

}  // namespace

// Index -1 visits slots 0 to 7, and any other index outside that range changes nothing. The attach
// callback runs just for enabled slots, and a null stream from it gets the slot deleted.
void CchroDisplay::AttachToSlots(int i, const std::function<CVirtualData*(CchroData&)>& attach) {
  if (i < -1 || i >= kSlots) return;
  const int first = i == -1 ? 0 : i;
  const int last = i == -1 ? kSlots - 1 : i;
  for (int k = first; k <= last; ++k) {
    CchroData& trace = Slot(k);
    if (trace.IsTraceEnabled() && attach(trace) == nullptr) DeleteTrace(k);
    // A slot that is off (or was just deleted) keeps no file.
    if (!trace.IsTraceEnabled()) trace.Rawfile(nullptr);
  }
}

// Runs after the slots are attached, because a deletion there may have left none enabled. It can
// then switch on slot 0 even when the caller named another slot.
void CchroDisplay::MakeDefaultTrace(const CDataObj& object) {
  for (int k = 0; k < kSlots; ++k)
    if (Slot(k).IsTraceEnabled()) return;
  CRawfile* file = object.Rawfile();
  if (file == nullptr) return;
  const CVirtualData* current = file->SetVirtualDataObject(NO_DEVICE, 1);
  // The file's current stream decides the detector type; without one the file's default type is
  // used and the copy keeps the detector index it came with.
  const VirtualDeviceType device = current ? current->DeviceType() : CDataObj::GetDefaultDetectorType(file);
  CDataObj copy(object);
  copy.DetectorType(device);
  copy.TraceType(DefaultTraceOf(device));
  if (current) copy.DetectorIndex(current->ControllerNumber());
  // Slot 0 is enabled just when it obtained a stream, so a failed attach leaves the display
  // without a trace.
  if (Slot(0).SetTheDataObjToPlot(copy)) Slot(0).EnableTrace(1);
}

void CchroDisplay::SetTheDataObjToPlot(CDataObj& object, int i) {
  AttachToSlots(i, [&](CchroData& trace) { return trace.SetTheDataObjToPlot(object); });
  MakeDefaultTrace(object);
  // Comes last, since the limits must reflect the slots as attaching and the default trace left
  // them.
  FollowDataLimits();
}

void CchroDisplay::SwitchToANewRawfile(const CDataObj& object, int i) {
  AttachToSlots(i, [&](CchroData& trace) { return trace.SwitchToANewRawfile(object); });
  MakeDefaultTrace(object);
  FollowDataLimits();
}

void CchroDisplay::SetDataFile(CRawfile* file) { SetDataFile(-1, file); }

void CchroDisplay::SetDataFile(int i, CRawfile* file) {
  CDataObj object(file, NO_DEVICE);
  SetTheDataObjToPlot(object, i);
}

void CchroDisplay::ReleaseTheRawfile(int i) { SwitchToANewRawfile(CDataObj(), i); }

bool CchroDisplay::TraceTimeLimits(double& start, double& end) {
  start = 0.0;
  end = 0.0;
  bool any = false;
  for (int k = 0; k < kSlots; ++k) {
    double s = 0.0, e = 0.0;
    if (!Slot(k).GetStartAndEndTime(s, e)) continue;
    // Starting from 0.0, traces of 0.5 to 12 and 2 to 30 minutes give 0 to 30; just a negative
    // start moves the lower limit.
    start = std::min(start, s);
    end = std::max(end, e);
    any = true;
  }
  return any;
}

void CchroDisplay::FollowDataLimits() {
  double start = 0.0, end = 0.0;
  // Without any trace times the range stays as it is. Each end moves on its own: a fixed low of 5
  // with data up to 30 gives 5 to 30.
  if (!(m_Settings.lowFollowsData || m_Settings.highFollowsData) || !TraceTimeLimits(start, end)) return;
  if (m_Settings.lowFollowsData) m_Settings.rangeLow = start;
  if (m_Settings.highFollowsData) m_Settings.rangeHigh = end;
}

void CchroDisplay::ClearRangeFollowsData() {
  m_Settings.lowFollowsData = 0;
  m_Settings.highFollowsData = 0;
}
