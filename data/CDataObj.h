// A data object names one data stream of a raw file: the file (not owned),
// the detector's device type and 1-based controller number, and the kind of
// chromatogram trace. Every reader selects the stream with GetVirtualData
// just before it reads, since a raw file has one current stream that all its
// users share.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/rawfile/RawTypes.h"

class CArchive;
class CRawfile;
class CVirtualData;

class CDataObj : public CObject {
  DECLARE_SERIAL(CDataObj)

public:
  CDataObj();
  // Copies all five fields as they are, with no check against the file.
  CDataObj(const CDataObj& other);
  // No detector chosen yet.
  explicit CDataObj(CRawfile* file);
  // With a file, the controller is the file's first one of the type (1 when
  // the file has none) and is marked valid; the trace type is the device's
  // default. Any type value is taken.
  CDataObj(CRawfile* file, VirtualDeviceType type);
  CDataObj(CRawfile* file, VirtualDeviceType type, ChroTraceTypes trace);
  // The controller number is taken (and marked valid) only within 1 .. 10;
  // the file is not asked.
  CDataObj(CRawfile* file, VirtualDeviceType type, ChroTraceTypes trace, int controller);
  ~CDataObj() override = default;

  // No file, no detector (-1), no trace type (-1), controller 1 not valid.
  void Init();

  // Makes the object's stream current in its file and returns it; null for
  // device -1, without a file, or when the file has no such controller.
  CVirtualData* GetVirtualData() const;
  // Sets the file (not owned) and returns GetVirtualData.
  CVirtualData* Rawfile(CRawfile* file);
  CRawfile* Rawfile() const { return m_pRawfile; }

  VirtualDeviceType DetectorType() const { return m_DeviceType; }
  int DetectorTypeIs(VirtualDeviceType type) const { return m_DeviceType == type ? 1 : 0; }
  int DetectorTypeIsNot(VirtualDeviceType type) const { return m_DeviceType != type ? 1 : 0; }
  // Takes -1 .. 4 (status-only devices are refused) and sets the trace type
  // to the device's default; other values are ignored.
  void DetectorType(VirtualDeviceType type);

  // The 1-based controller number; setting it marks it valid.
  int DetectorIndex() const { return m_nController; }
  void DetectorIndex(int controller);

  ChroTraceTypes TraceType() const { return m_TraceType; }
  void TraceType(ChroTraceTypes trace) { m_TraceType = trace; }

  // Copies file, device and trace type; the controller number only when the
  // source's is valid and its file has that controller; then the valid flag.
  CDataObj& operator=(const CDataObj& other);
  CDataObj* Copy(const CDataObj& other);
  // Null means Init.
  CDataObj* Copy(const CDataObj* other);
  bool operator==(const CDataObj& other) const;
  bool operator!=(const CDataObj& other) const { return !(*this == other); }

  // The type of the file's first controller; -1 without a file or controller.
  static VirtualDeviceType GetDefaultDetectorType(CRawfile* file);
  // `wanted` when the file has a controller of that type (its stream is then
  // made current), else the type of the first controller (nothing selected);
  // -1 without a file or controller.
  static VirtualDeviceType ValidateDetectorForRawfile(CRawfile* file, VirtualDeviceType wanted);

  // Controller number, device type and trace type, three 32-bit integers,
  // the same for every schema; the file and the valid flag are never stored.
  void Serialize(CArchive& ar) override;

protected:
  // The trace type a detector starts with: TIC for MS, total scan for PDA,
  // the first of the device's list otherwise.
  static ChroTraceTypes DefaultTraceType(VirtualDeviceType type);

public:
  // The fields, which the displays and range pages read directly.
  int m_bControllerValid;        // 1 once the controller number was taken or set
  int m_nController;             // 1-based controller of the device type
  CRawfile* m_pRawfile;          // not owned
  VirtualDeviceType m_DeviceType;
  ChroTraceTypes m_TraceType;
};
