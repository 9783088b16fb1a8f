// CStatusLogDisplay: one status-log entry of one device of a raw file in a
// grid cell. For most devices the entry is the one in force at a scan's
// start time and is chosen by scan number; for a status-only device (type 5)
// it is chosen by its own 1-based entry number. Time, scan and pan commands
// move to another entry; the range dialog also chooses the device.
#pragma once

#include "lists/CStatusLogReport.h"
#include "lists/TextDisplay.h"
#include "platform/rawfile/RawTypes.h"

class CRawfile;
class CVirtualData;

class CStatusLogDisplay : public CStatusLogReport, public TextDisplay {
  DECLARE_SERIAL(CStatusLogDisplay)

public:
  using CStatusLogReport::Draw;

  // Flag bits.
  static constexpr int kReportBuilt = 0x1;  // the table shows the current entry
  static constexpr int kPanUpValid = 0x2;   // later entries exist

  CStatusLogDisplay();
  // The source's entries and device, and its file attached again; the table
  // is read again at the next drawing.
  CStatusLogDisplay(const CStatusLogDisplay& source);

  // The file shown (not owned; null detaches). With a file, selects the
  // stream and (except for status-only devices) clips the entries into the
  // file's scans.
  void SetDataFile(CRawfile* file);
  CRawfile* GetDataFile() const override { return m_pRawfile; }
  // Bit 1 of the flags: later entries exist.
  int PanUpValid() const { return (m_nFlags & kPanUpValid) ? 1 : 0; }

  int GetFirstEntry() const { return m_nFirstEntry; }
  int GetLastEntry() const { return m_nLastEntry; }
  // The device whose status log is shown (-1: the file's current stream)
  // and its 0-based index among the devices of its type.
  VirtualDeviceType GetDeviceType() const { return static_cast<VirtualDeviceType>(m_nDeviceType); }
  int GetDeviceIndex() const { return m_nDeviceIndex; }

  // Reads the entry in force at the start of the time range.
  void Update();
  // The 1-based status-log entry nearest to a time (status-only devices).
  int FindScanPosition(double time);

  // The empty frame without a file; the message without a status log.
  void Draw(CDC* dc) override;

  int IsPanScan() override { return 1; }
  int IsRange() override { return 1; }
  int PanAbove() override;
  int PanBelow() override;
  int SetTimeRange(double start, double end) override;
  int SetScanRange(int first, int last) override;
  // The time of the entry shown.
  void GetTimeRange(double* start, double* end) override;
  // The range dialog with the detector choice.
  int OptionsRanges(int, CRawFileManager*, int) override;

  CursorInputType DisplayMainDataType() override { return CURSOR_MASS; }

  // What the range dialog starts from: its device type (the display's, or
  // the file's current stream's when none is chosen; -1 without either).
  VirtualDeviceType DialogDeviceType();
  // Takes the dialog's choice after OK: a new device (which the next
  // drawing reads), the stream selected as after SetDataFile, then the first
  // time range of the list when it holds one. Returns 1.
  int ApplyRangeChoice(VirtualDeviceType type, int index, const VX_RngStruct<double>& range);

  // The report's class record and part, then first and last entry, device
  // type and device index.
  void Serialize(CArchive& ar) override;

private:
  // Options, PanHigher, PanLower, RangeFull, RangeExpand, RangeZoom and
  // SetMassRange answer 1 with a file and change nothing.
  int UnchangedAnswer() const override { return HasFile(); }
  bool IsStatusOnly() const { return m_nDeviceType == STATUS_DEVICE; }
  // The controller number used to test for a status log, to read, and to
  // attach a file.
  int DrawController() const;
  int ReadController() const { return m_nDeviceIndex + 1; }
  int AttachController() const;
  // Selects the stream of the device with that controller number.
  CVirtualData* SelectStream(int controller) const;
  void MarkRebuild() { m_nFlags &= ~kReportBuilt; }

  CRawfile* m_pRawfile = nullptr;  // not owned
  int m_nFlags = kPanUpValid;
  int32_t m_nFirstEntry = 0;  // scan number, or 1-based entry of a status-only device
  int32_t m_nLastEntry = 0;   // moves with the first
  int32_t m_nDeviceType = NO_DEVICE;
  int32_t m_nDeviceIndex = 0;
};
