// CmassListReport::Create: the column set and widths, the normalisation
// references and the centroiding of profile data, before the rows of each
// segment are chosen and formatted (CmassListReportText.cpp).
#include <algorithm>
#include <cmath>
#include <vector>

#include "lists/CmassListReport.h"
#include "lists/MassListStrings.h"
#include "platform/centroid/CCentroider.h"
#include "platform/rawfile/CRawScan.h"

// What Create measures of the scan before it lays out the table.
struct CmassListReport::Extent {
  int segments = 1;
  std::vector<double> segmentMax;  // largest absolute intensity per segment
  // Largest absolute intensity of the listed part. A one-segment scan counts only peaks in the low
  // to high range; a multi-segment scan takes the maximum over all segments without a range test.
  double inRangeMax = 0.0;
  // Sizes the x column, so it may come from a peak outside the listed range; too large a value
  // only widens the column.
  double largestX = 0.0;
  // Zero ends Create before the columns are laid out.
  int count = 0;
  // The listed stretch of a one-segment scan (none when the label peaks
  // were walked).
  const _vx_data_peak* first = nullptr;
  const _vx_data_peak* end = nullptr;
  const LabelPeak* labels = nullptr;  // of the scan's extra information
  int labelCount = 0;
  // One entry per table column, handed to every row; SetUpColumns marks the formula column in it.
  short attrs[kMaxColumns] = {};
};

namespace {

constexpr int kMessageWidth = 24;

// Characters needed to print the value plus one for spacing, held between low and high. With
// "%.1f" and limits 9 and 15, 1234.5 needs 6 + 1 = 7 and gets 9, while 12345678.9 needs 10 + 1 and
// gets 11.
int TextWidth(const wchar_t* format, double value, int low, int high) {
  CString text;
  text.Format(format, value);
  return std::clamp(text.GetLength() + 1, low, high);
}

}  // namespace

void CmassListReport::ShowMessage(const CString& text) {
  m_Table.Clear();
  m_Table.SetHeadingRows(0);
  const short width = kMessageWidth;
  m_Table.SetColumns(1, &width);
  const wchar_t* cells[kMaxColumns] = {text.GetString()};
  // The initializer leaves these entries null, so they get empty texts before the array goes to
  // the table.
  for (int i = 1; i < kMaxColumns; ++i) cells[i] = L"";
  m_Table.AddRow(cells, nullptr, nullptr);
}

// Create calls this on each rebuild, so a changed Delta unit reaches the heading. Any unit other
// than 0 or 1 is headed as ppm.
void CmassListReport::SetCompositionHeadings() {
  m_sHeadingStrings[4].LoadString(IDS_ML_THEO_MASS);
  const UINT delta = m_wDeltaUnit == 0 ? IDS_ML_DELTA_AMU : m_wDeltaUnit == 1 ? IDS_ML_DELTA_MMU : IDS_ML_DELTA_PPM;
  m_sHeadingStrings[5].LoadString(delta);
  m_sHeadingStrings[6].LoadString(IDS_ML_RDB);
  m_sHeadingStrings[7].LoadString(IDS_ML_COMPOSITION);
}

void CmassListReport::Create() {
  SetCompositionHeadings();
  m_Table.SetLineBetweenCols(true);
  if (m_nScans == 0) {
    ShowMessage(m_NoMatchLabel);
    return;
  }
  m_Table.Clear();
  m_Table.SetHeadingRows(1);
  // These three columns remain when there is no scan or no peak to list; otherwise SetUpColumns or
  // ShowMessage replaces them.
  static const short kProvisional[3] = {12, 13, 8};
  m_Table.SetColumns(3, kProvisional);
  if (m_pScan == nullptr) return;  // nothing handed over: no rows

  Extent e;
  // A scan that reports no segments is handled as one segment.
  e.segments = std::max(1, m_pScan->GetNumSegments());
  if (const CExtraScanInfo* extra = m_pScan->GetExtraScanInfo()) {
    e.labels = extra->GetLabelPeaks(true);
    e.labelCount = extra->GetNumLabelPeaks();
  }
  if (e.segments == 1) {
    if (!MeasureOneSegment(e)) return;
  } else {
    MeasureSegments(e);
  }
  if (e.count == 0) return;
  SetUpColumns(e);

  m_nIsProfile = m_pScan->IsProfile() ? 1 : 0;
  const bool compositions = IsElemCompLabellingEnabled() != 0;
  // Compositions of profile data without label peaks are searched on centroids. This sets the
  // member itself, so the setting stays on after the call.
  if (m_nIsProfile && compositions && e.labelCount == 0) m_nCalcLabelsFromCentroid = 1;
  const bool wanted = m_nCalcLabelsFromCentroid != 0 || compositions;
  // Label peaks keep a one-segment scan from being centroided; a multi-segment profile scan is
  // centroided even when it has them.
  if (e.segments == 1)
    ListOneSegment(e, m_nIsProfile && e.labelCount == 0 && wanted);
  else
    ListSegments(e, m_nIsProfile && wanted);
  m_Table.PosStart();
}

// Example with range 200 to 300 and peak records at 150 (intensity 900), 250 (400) and 300 (700):
// only 250 is counted, inRangeMax is 400, the segment maximum 900 and largestX 300. The reference
// is then 400 for NormRange and 900 for the other two modes.
bool CmassListReport::MeasureOneSegment(Extent& e) {
  const double low = m_Settings.low;
  const double high = m_Settings.high;
  if (e.labelCount > 0 && m_Settings.useLabelData) {
    for (int i = 0; i < e.labelCount; ++i) {
      const LabelPeak& p = e.labels[i];
      if (p.mass < low) continue;
      // Stopping here relies on the labels being in ascending mass order. Unlike the peak walk
      // below, a label exactly at the high end is still counted.
      if (p.mass > high) break;
      ++e.count;
      e.inRangeMax = std::max(e.inRangeMax, std::fabs(static_cast<double>(p.intensity)));
      const double x = p.mass;  // packed record: read by value
      e.largestX = std::max(e.largestX, x);
    }
  } else {
    const _vx_data_peak* p = m_pScan->FindPeakPosition(low, 0);
    if (p == nullptr) {
      ShowMessage(m_NoDataInScanLabel);
      return false;
    }
    const _vx_data_peak* end = m_pScan->GetPeaks(0) + m_pScan->GetNumPeaks(0);
    e.first = p;
    // A peak exactly at the high end ends the walk.
    for (; p < end && p->position < high; ++p) {
      ++e.count;
      e.inRangeMax = std::max(e.inRangeMax, std::fabs(p->intensity));
      e.largestX = std::max(e.largestX, p->position);
    }
    e.end = p;
  }
  // Starts from the in-range maximum so that label intensities count too, then goes through all
  // peak records regardless of the range.
  double segmentMax = e.inRangeMax;
  const _vx_data_peak* peaks = m_pScan->GetPeaks(0);
  for (int i = 0; i < m_pScan->GetNumPeaks(0); ++i) {
    segmentMax = std::max(segmentMax, std::fabs(peaks[i].intensity));
    e.largestX = std::max(e.largestX, peaks[i].position);
  }
  e.segmentMax.assign(1, segmentMax);
  return true;
}

// The listed x range is not applied here. The label list belongs to the whole scan, so when there
// are labels every segment gets the same maximum.
void CmassListReport::MeasureSegments(Extent& e) {
  e.segmentMax.assign(static_cast<size_t>(e.segments), 0.0);
  for (int s = 0; s < e.segments; ++s) {
    const int n = m_pScan->GetNumPeaks(s);
    // Counts peak records even when the maxima come from labels.
    e.count += n;
    double& segmentMax = e.segmentMax[static_cast<size_t>(s)];
    if (e.labelCount > 0) {
      for (int i = 0; i < e.labelCount; ++i) {
        segmentMax = std::max(segmentMax, std::fabs(static_cast<double>(e.labels[i].intensity)));
        const double x = e.labels[i].mass;  // packed record: read by value
        e.largestX = std::max(e.largestX, x);
      }
    } else {
      const _vx_data_peak* peaks = m_pScan->GetPeaks(s);
      for (int i = 0; i < n; ++i) {
        segmentMax = std::max(segmentMax, std::fabs(peaks[i].intensity));
        e.largestX = std::max(e.largestX, peaks[i].position);
      }
    }
    e.inRangeMax = std::max(e.inRangeMax, segmentMax);
  }
}

void CmassListReport::SetUpColumns(Extent& e) {
  CString xFormat;
  // The doubled percent sign survives formatting: 4 decimals give "%.4f".
  xFormat.Format(L"%%.%df", m_Settings.decimals);
  const short xWidth = static_cast<short>(TextWidth(xFormat, e.largestX, 6, 15));
  std::vector<short> widths;
  std::vector<const wchar_t*> headings;
  // Only the text pointer is kept, so each heading string must outlive the AddHeading call below;
  // hence the four loaded strings are locals of the whole method.
  auto add = [&](short width, const CString& heading) {
    widths.push_back(width);
    headings.push_back(heading.GetString());
  };
  CString resolution, charge, baseline, noise;
  resolution.LoadString(IDS_ML_RESOLUTION);
  charge.LoadString(IDS_ML_CHARGE);
  baseline.LoadString(IDS_ML_BASELINE);
  noise.LoadString(IDS_ML_NOISE);

  // The order and conditions of these columns must match AddLabelStreamRow and AddOffsetRow, which
  // count columns by the same settings; a change on one side alone puts values under the wrong
  // heading.
  add(xWidth, m_sHeadingStrings[0]);
  if (!m_nElemCompSimulated) {
    add(static_cast<short>(TextWidth(L"%.1f", e.inRangeMax, 9, 15)), m_sHeadingStrings[1]);
    add(8, m_sHeadingStrings[2]);
    if (GetShowFlags()) add(6, m_sHeadingStrings[3]);
  }
  if (GetShowResolution()) add(10, resolution);
  if (GetShowCharge()) add(8, charge);
  if (GetShowBaseline()) add(8, baseline);
  if (GetShowNoise()) add(8, noise);
  if (IsElemCompLabellingEnabled()) {
    if (m_nShowTheoreticalMass) add(xWidth, m_sHeadingStrings[4]);
    if (m_nShowMassDeviation) add(8, m_sHeadingStrings[5]);
    if (m_nShowRDBEquivalents) add(7, m_sHeadingStrings[6]);
    if (m_nShowNBestFormulae != 0) {
      // Before the add, the size of widths is the index of the column about to be added. With
      // every column on, that is 11, the last entry of attrs.
      e.attrs[widths.size()] = 1;  // the Composition column draws formulae
      add(16, m_sHeadingStrings[7]);
    }
  }
  int tableWidth = 2;
  for (short w : widths) tableWidth += w;
  headings.resize(kMaxColumns, L"");

  m_Table.SetColumns(static_cast<int>(widths.size()), widths.data());
  m_Table.SetColumnGap(0.7);
  m_Table.SetCenterHeadings(true);
  m_Table.AddHeading(0, headings.data());
  m_Tile.SetSize(tableWidth, 10);
}

void CmassListReport::ListOneSegment(Extent& e, bool centroid) {
  if (centroid) {
    LoadCentroidedText(0, true, e.attrs);
    return;
  }
  // With one segment, the subsection and the scan are the same peaks, so both modes share a
  // reference.
  double reference = 1.0;
  if (m_Settings.normalize == NormSubsection || m_Settings.normalize == NormScan)
    reference = e.segmentMax[0];
  else if (m_Settings.normalize == NormRange)
    reference = e.inRangeMax;
  AddTextToReport(reference, e.first, e.end, e.attrs, e.labels, e.labelCount, 0);
}

// Range and scan modes both use the maximum over all segments. Centroided segments ignore the
// mode: each is scaled to its own largest centroid.
void CmassListReport::ListSegments(Extent& e, bool centroid) {
  double reference = 1.0;
  for (int s = 0; s < e.segments; ++s) {
    if (m_Settings.normalize == NormSubsection)
      reference = e.segmentMax[static_cast<size_t>(s)];
    else if (m_Settings.normalize == NormRange || m_Settings.normalize == NormScan)
      reference = e.inRangeMax;
    if (centroid) {
      reference = LoadCentroidedText(s, false, e.attrs);
      continue;
    }
    const _vx_data_peak* peaks = m_pScan->GetPeaks(s);
    // A segment without a peak array passes a null pair instead of doing arithmetic on a null
    // pointer.
    AddTextToReport(reference, peaks, peaks ? peaks + m_pScan->GetNumPeaks(s) : nullptr, e.attrs,
                    e.labels, e.labelCount, m_nIsProfile);
  }
}

double CmassListReport::LoadCentroidedText(int segment, bool allSettings, short* attrs) {
  CCentroider centroider;
  centroider.SetAlgorithm(m_nCentroidAlgorithm);
  if (allSettings) {
    // The setting is a percentage and the centroider takes a fraction: 50 becomes 0.5.
    centroider.SetPeakHeightFraction(m_dResAtFractionalHeight / 100.0);
    centroider.SetNoiseFilter(m_nCentNoiseFilter);
    centroider.SetFilterPoints(m_nCentFilterPoints);
    centroider.SetFilterRepeats(m_nCentFilterRepeat);
  }
  const int n = m_pScan->GetNumPeaks(segment);
  const _vx_data_peak* peaks = m_pScan->GetPeaks(segment);
  std::vector<Output> points(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    points[static_cast<size_t>(i)].mass = peaks[i].position;
    points[static_cast<size_t>(i)].intensity = peaks[i].intensity;
  }
  CCentroidResult result = centroider.FindPeaks(points.data(), n, m_dMergeWidth);
  const int count = result.GetCount();
  LabelPeak* centroids = result.Detach();  // ours to delete
  // Stays 0 when no centroid is found.
  double reference = 0.0;
  for (int i = 0; i < count; ++i) reference = std::max(reference, static_cast<double>(centroids[i].intensity));
  // The centroids travel as label records with a null peak range; the array may be deleted only
  // after this call has read it.
  AddTextToReport(reference, nullptr, nullptr, attrs, centroids, count, 0);
  delete[] centroids;
  return reference;
}
