/*
 * Holds the address of one stream in a raw file and selects that stream on request. GetVirtualData
 * turns the stored device type and controller number into the file's current stream, so it has to
 * be called again after either changes or another user has selected a stream. Choosing a detector
 * through DetectorType also resets the trace type, so a trace other than the default is set
 * afterwards.
 */
#include "data/CDataObj.h"

#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/TraceTypes.h"

// VERSIONABLE_SCHEMA lets records of older schemas reach Serialize; without it the archive refuses
// a schema other than 2.
IMPLEMENT_SERIAL(CDataObj, CObject, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr int kMaxController = 10;

}  // namespace

CDataObj::CDataObj() { Init(); }

// Unlike operator=, this takes the controller number even when it is not marked valid.
CDataObj::CDataObj(const CDataObj& other)
    : CObject(other),
      m_bControllerValid(other.m_bControllerValid),
      m_nController(other.m_nController),
      m_pRawfile(other.m_pRawfile),
      m_DeviceType(other.m_DeviceType),
      m_TraceType(other.m_TraceType) {}

CDataObj::CDataObj(CRawfile* file) {
  Init();
  m_pRawfile = file;
}

CDataObj::CDataObj(CRawfile* file, VirtualDeviceType type) : CDataObj(file, type, DefaultTraceType(type)) {}

CDataObj::CDataObj(CRawfile* file, VirtualDeviceType type, ChroTraceTypes trace) {
  Init();
  m_pRawfile = file;
  m_DeviceType = type;
  m_TraceType = trace;
  // Without a file the controller stays 1 and not valid, as Init left it.
  if (!file) return;
  const int number = file->ControllerIndexToNumber(type, 0);
  m_nController = number < 0 ? 1 : number;
  m_bControllerValid = 1;
}

CDataObj::CDataObj(CRawfile* file, VirtualDeviceType type, ChroTraceTypes trace, int controller) {
  Init();
  m_pRawfile = file;
  m_TraceType = trace;
  // Written to the field directly, since the DetectorType setter would replace the given trace
  // with the device's default.
  m_DeviceType = type;
  if (controller >= 1 && controller <= kMaxController) DetectorIndex(controller);
}

void CDataObj::Init() {
  m_bControllerValid = 0;
  m_nController = 1;
  m_pRawfile = nullptr;
  m_DeviceType = NO_DEVICE;
  m_TraceType = TRACE_NONE;
}

CVirtualData* CDataObj::GetVirtualData() const {
  if (m_DeviceType == NO_DEVICE || !m_pRawfile) return nullptr;
  return m_pRawfile->SetVirtualDataObject(m_DeviceType, m_nController);
}

CVirtualData* CDataObj::Rawfile(CRawfile* file) {
  m_pRawfile = file;
  return GetVirtualData();
}

void CDataObj::DetectorType(VirtualDeviceType type) {
  // NO_DEVICE passes this test, so a chosen detector can be cleared again.
  if (type < NO_DEVICE || type > UV_DEVICE) return;
  m_DeviceType = type;
  m_TraceType = DefaultTraceType(type);
}

void CDataObj::DetectorIndex(int controller) {
  m_nController = controller;
  m_bControllerValid = 1;
}

CDataObj& CDataObj::operator=(const CDataObj& other) {
  m_pRawfile = other.m_pRawfile;
  m_DeviceType = other.m_DeviceType;
  m_TraceType = other.m_TraceType;
  // Index 0 is a valid position, hence the test against -1. When one of the tests fails, this
  // object keeps the controller number it had.
  if (other.m_bControllerValid && other.m_pRawfile &&
      other.m_pRawfile->ControllerNumberToIndex(other.m_DeviceType, other.m_nController) > -1)
    m_nController = other.m_nController;
  m_bControllerValid = other.m_bControllerValid;
  return *this;
}

// The assignment is not virtual: called on a derived object, Copy replaces only the CDataObj
// fields.
CDataObj* CDataObj::Copy(const CDataObj& other) {
  *this = other;
  return this;
}

CDataObj* CDataObj::Copy(const CDataObj* other) {
  if (!other) {
    Init();
    return this;
  }
  return Copy(*other);
}

bool CDataObj::operator==(const CDataObj& other) const {
  // Files compare by pointer, so one file opened as two CRawfile objects counts as two.
  return m_bControllerValid == other.m_bControllerValid && m_nController == other.m_nController &&
         m_pRawfile == other.m_pRawfile && m_DeviceType == other.m_DeviceType &&
         m_TraceType == other.m_TraceType;
}

VirtualDeviceType CDataObj::GetDefaultDetectorType(CRawfile* file) {
  if (!file) return NO_DEVICE;
  VirtualDeviceType first = NO_DEVICE;
  return file->EnumerateVirtualControllers(1, &first) > 0 ? first : NO_DEVICE;
}

VirtualDeviceType CDataObj::ValidateDetectorForRawfile(CRawfile* file, VirtualDeviceType wanted) {
  if (!file) return NO_DEVICE;
  // Sized by the file's own controller count, so that a wanted type is found wherever it stands in
  // the list.
  std::vector<VirtualDeviceType> types(static_cast<size_t>(file->NumberOfVirtualControllers()));
  const int count = file->EnumerateVirtualControllers(static_cast<int>(types.size()), types.data());
  if (count <= 0) return NO_DEVICE;
  for (int i = 0; i < count; ++i) {
    if (types[static_cast<size_t>(i)] != wanted) continue;
    file->GetVirtualDataObject(wanted);
    return wanted;
  }
  return types.front();
}

ChroTraceTypes CDataObj::DefaultTraceType(VirtualDeviceType type) {
  if (type == MS_DEVICE) return TRACE_TIC;
  if (type == PDA_DEVICE) return TRACE_TOTAL_SCAN;
  return TranslateTraceCBIndexToEnum(0, type, TRACE_LAST);
}

void CDataObj::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<LONG>(m_nController) << static_cast<LONG>(m_DeviceType)
       << static_cast<LONG>(m_TraceType);
    return;
  }
  LONG controller = 0, device = 0, trace = 0;
  ar >> controller >> device >> trace;
  // The valid flag keeps its value from before the load. In a newly built object it is still 0,
  // and operator= passes the number on only once the flag is set, for instance by DetectorIndex.
  m_nController = controller;
  m_DeviceType = static_cast<VirtualDeviceType>(device);
  m_TraceType = static_cast<ChroTraceTypes>(trace);
}
