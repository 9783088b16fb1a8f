// Helpers for the tests of the mass-list report and display: scans built in
// memory, a report that exposes its isotope list, and the table read back
// through its tab-separated text.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "lists/CmassListReport.h"
#include "platform/composition/CIsotopeList.h"
#include "platform/rawfile/CRawScan.h"

namespace masslist {

// A value stored at a byte offset of a stored form.
template <class T>
T At(const std::vector<BYTE>& bytes, size_t offset) {
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

struct Point {
  double x;
  double intensity;
  BYTE flags = 0;
};

inline std::vector<_vx_data_peak> Records(const std::vector<Point>& points) {
  std::vector<_vx_data_peak> peaks;
  for (const Point& p : points) {
    _vx_data_peak r{};
    r.position = p.x;
    r.intensity = p.intensity;
    r.flags = p.flags;
    peaks.push_back(r);
  }
  return peaks;
}

// A scan of the given kind (PACKET_CENTROID or PACKET_PROFILE) with one
// segment per entry of `segments`.
inline std::unique_ptr<CRawScan> MakeScan(int packetType, const std::vector<std::vector<Point>>& segments) {
  auto scan = std::make_unique<CRawScan>();
  scan->SetNumSegments(static_cast<int>(segments.size()));
  for (size_t s = 0; s < segments.size(); ++s) {
    const std::vector<_vx_data_peak> peaks = Records(segments[s]);
    scan->SetReadings(peaks.data(), static_cast<int>(peaks.size()), static_cast<int>(s));
  }
  _vx_scan_index index{};
  index.scanNumber = 1;
  index.packetType = packetType;
  index.numSegments = static_cast<uint16_t>(segments.size());
  scan->SetScanIndex(index);
  return scan;
}

inline LabelPeak Label(double x, float intensity, BYTE flags = 0, float resolution = 0.0f, float baseline = 0.0f,
                       float noise = 0.0f, signed char charge = 0) {
  LabelPeak p{};
  p.mass = x;
  p.intensity = intensity;
  p.resolution = resolution;
  p.baseline = baseline;
  p.noise = noise;
  p.charge = charge;
  p.flags = flags;
  return p;
}

inline void SetLabels(CRawScan& scan, std::vector<LabelPeak> labels) {
  scan.SetExtraScanInfo(std::make_unique<CExtraScanInfo>(std::move(labels)));
}

// A report whose isotope list a test may attach.
class ProbeReport : public CmassListReport {
public:
  using CmassListReport::CmassListReport;
  // Takes ownership of the list.
  void Attach(CIsotopeList* list) {
    delete m_pIsotopeList;
    m_pIsotopeList = list;
  }
  CIsotopeList* List() const { return m_pIsotopeList; }
  int Scans() const { return m_nScans; }
  int Averaged() const { return m_nAveraged; }
  int BkgSubtracted() const { return m_bBkgSubtracted; }
  int Region1On() const { return m_bRegion1On; }
  int SmoothingOn() const { return m_bSmoothingOn; }
  int SmoothingPoints() const { return m_nSmoothingPoints; }
  const CString& Filter() const { return m_sFilter; }
  double Low() const { return m_Settings.low; }
  double High() const { return m_Settings.high; }
  void SetRange(double low, double high) {
    m_Settings.low = low;
    m_Settings.high = high;
  }
};

// The table's text export split into lines and cells.
struct TableText {
  std::vector<std::wstring> heading;             // cells of the heading row
  std::vector<std::vector<std::wstring>> rows;   // cells of each body row
};

inline std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& separator) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::wstring::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

inline std::wstring Export(ClistReport& report) {
  wchar_t* text = nullptr;
  report.BaseTextReport()->GetReportAsString(text);
  std::wstring all(text);
  delete[] text;
  return all;
}

inline TableText ReadTable(ClistReport& report) {
  TableText table;
  std::vector<std::wstring> lines = Split(Export(report), L"\r\n");
  lines.pop_back();  // after the last CR LF
  size_t i = 0;
  if (!lines.empty() && !lines[0].empty()) table.heading = Split(lines[i++], L"\t");
  ++i;  // the empty line below the headings
  for (; i < lines.size(); ++i) table.rows.push_back(Split(lines[i], L"\t"));
  return table;
}

// Column c of every row, with the padding blanks removed.
inline std::vector<std::wstring> Column(const TableText& table, size_t c) {
  std::vector<std::wstring> cells;
  for (const auto& row : table.rows) {
    std::wstring cell = c < row.size() ? row[c] : L"";
    cell.erase(0, cell.find_first_not_of(L' ') == std::wstring::npos ? cell.size() : cell.find_first_not_of(L' '));
    cells.push_back(cell);
  }
  return cells;
}

}  // namespace masslist
