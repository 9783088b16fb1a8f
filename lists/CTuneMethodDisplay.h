// CTuneMethodDisplay: the tune method of one segment of a raw file's
// mass-spectrometer stream in a grid cell. The pan commands step through the
// segments, a time command shows the segment of the scan at that time, and
// the range dialog chooses a segment.
#pragma once

#include "lists/CTuneMethodReport.h"
#include "lists/TextDisplay.h"

class CRawfile;
class CVirtualMS;

class CTuneMethodDisplay : public CTuneMethodReport, public TextDisplay {
  DECLARE_SERIAL(CTuneMethodDisplay)

public:
  using CTuneMethodReport::Draw;

  CTuneMethodDisplay();
  // The source's segment, file and stream; the table is read again at the
  // next drawing.
  CTuneMethodDisplay(const CTuneMethodDisplay& source);

  // The file shown (not owned; null detaches) and its mass-spectrometer
  // stream. The segment goes back to 0, or to the last segment of the file
  // when it lay beyond them.
  void SetDataFile(CRawfile* file);
  CRawfile* GetDataFile() const override { return m_pRawfile; }
  // The segment shown, 0-based.
  int GetSegment() const { return m_nSegment; }
  // Reads the tune method of the segment (when the stream has segments).
  void Update();
  // The file title and "Segment:" with n (1-based).
  void Heading(int n) override;

  // Nothing without a mass-spectrometer stream with scans; the message when
  // it has no tune segments.
  void Draw(CDC* dc) override;

  // 1 without a stream; with one, 1 when it has tune segments.
  int IsPanScan() override;
  int IsRange() override { return 1; }
  // The next or previous segment; 1 when it changed.
  int PanAbove() override;
  int PanBelow() override;
  // The segment of the scan at the start time (mass-spectrometer streams
  // with scans; otherwise segment 0 and 0).
  int SetTimeRange(double start, double end) override;
  // 0.0 and 200.0: the display shows no time.
  void GetTimeRange(double* start, double* end) override;
  // The stream's run header; 0.0 and 200.0 without a stream.
  void GetTimeLimits(double* start, double* end) override;
  void GetMassRange(double* low, double* high) override;
  void GetMassLimits(double* low, double* high) override { GetMassRange(low, high); }
  // The segment dialog; 0 without a stream or segments.
  int OptionsRanges(int, CRawFileManager*, int) override;

  CursorInputType DisplayMainDataType() override { return CURSOR_MASS; }

  // Takes the segment chosen in the range dialog (1-based); 1.
  int ApplySegmentChoice(int value);
  // The number of tune segments of the stream (0 without one).
  int SegmentCount() const;

  // The report's class record and part, then the segment block.
  void Serialize(CArchive& ar) override;

private:
  // Options, PanHigher, PanLower, RangeFull, RangeExpand, RangeZoom and
  // SetMassRange answer 1 with a mass-spectrometer stream and change nothing.
  int UnchangedAnswer() const override { return m_pMS != nullptr ? 1 : 0; }

  CRawfile* m_pRawfile = nullptr;  // not owned
  CVirtualMS* m_pMS = nullptr;     // not owned: the file's stream
  int m_bReportBuilt = 0;
  int32_t m_nSegment = 0;          // 0-based
  BYTE m_Reserved[4] = {};         // stored as read
};
