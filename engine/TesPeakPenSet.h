// TesPeakPenSet: the sixteen pens in which a peak trace draws the regions a
// processing step reported (stTesPeakInfo records), and the walk that picks
// the pen for each drawn position.  Made for one drawing call; positions must
// be given in ascending order.
#pragma once

#include <array>

#include "platform/afx/CPen.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/stTesPeakInfo.h"

class CDC;

class TesPeakPenSet {
public:
  static constexpr int kPens = 16;
  // The colour table entry that keeps the built-in pen of its index.
  static constexpr COLORREF kBuiltInPen = 0xFFFFFFFF;

  // colours: the trace's sixteen processed-peak colours (not owned; may be
  // null).  Pen i starts as RGB(15 i, 255 - 15 i, (15 i + 128) mod 256).
  explicit TesPeakPenSet(const COLORREF* colours);
  TesPeakPenSet(const TesPeakPenSet&) = delete;
  TesPeakPenSet& operator=(const TesPeakPenSet&) = delete;

  // Takes the regions and the caller's pen; writes missing region ends into
  // the records as apex -/+ width / 2 (width used when 0 < width < 100, else
  // 10.0).  Replaces each pen whose colour is not kBuiltInPen.  1 when
  // regions are active (dc, records and restorePen all given), else 0.
  int Prepare(CDC* dc, stTesPeakInfo* records, double width, CPen* restorePen);
  // Selects the pen of the region strictly around the record's position, or
  // gives the caller's pen back outside every region.
  void SelectForPosition(const _vx_data_peak* record);
  // Gives the caller's pen back when a pen of the set is selected.
  void RestorePen();

  // Colour index of the selected pen of the set; -1 when none is selected.
  int CurrentIndex() const { return m_nCurrent; }
  int RegionCount() const { return m_nRegions; }
  const CPen& Pen(int index) const { return m_pens[index]; }

private:
  int m_nCursor = 0;
  int m_nCurrent = -1;
  const COLORREF* m_pColors;  // not owned
  CDC* m_pDC = nullptr;
  CPen* m_pRestorePen = nullptr;  // the caller's
  std::array<CPen, kPens> m_pens;
  stTesPeakInfo* m_pRecords = nullptr;  // the caller's
  double m_dWidth = 10.0;
  int m_nRegions = 0;
};
