// The processed-spectrum page: a processed spectrum display whose host
// objects work on two slots: one centroids the first profile scan of the
// sample run and marks its five most intense peaks, the other simulates the
// isotope pattern of a protonated glucose molecule.
#include <algorithm>
#include <memory>
#include <vector>

#include "charts/CspecProcDisplay.h"
#include "host/DemoPages.h"
#include "host/SampleFile.h"
#include "platform/afx/CDC.h"
#include "platform/centroid/CCentroider.h"
#include "platform/composition/IsotopeTable.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"

namespace {

constexpr double kProtonMass = 1.007276467;
constexpr int kMarkedPeaks = 5;
constexpr int kPatternPeaks = 5;
constexpr double kPatternHeight = 3.0e4;  // about the sample run's base peak

// Replaces the scan's first segment by the peaks and marks it centroid.
void SetCentroids(CRawScan& scan, const std::vector<_vx_data_peak>& peaks, double low, double high) {
  scan.SetReadings(peaks.data(), static_cast<int>(peaks.size()), 0);
  scan.SetSegmentMassRange(low, high, 0);
  _vx_scan_index index = scan.GetScanIndex() ? *scan.GetScanIndex() : _vx_scan_index{};
  index.packetType = PACKET_CENTROID;
  index.numSegments = 1;
  scan.SetScanIndex(index);
}

// Centroids the slot's profile and hands back its most intense peaks.
class DemoCentroiding : public CExternalProcessingBase {
public:
  void Serialize(CArchive&) override {}
  int ProcessData(CRawScan* scan) override {
    if (!scan || scan->GetNumPeaks(0) == 0) return 0;
    const _vx_data_peak* points = scan->GetPeaks(0);
    std::vector<Output> profile;
    for (int i = 0; i < scan->GetNumPeaks(0); ++i) profile.push_back(Output{points[i].position, points[i].intensity});
    const CCentroidResult found = CCentroider().FindPeaks(profile.data(), static_cast<int>(profile.size()), 5.0);
    std::vector<_vx_data_peak> peaks;
    for (int i = 0; i < found.GetCount(); ++i)
      peaks.push_back(_vx_data_peak{found[i].intensity, found[i].mass, 0.0f, 0, 0, {}});
    double low = 0.0, high = 0.0;
    scan->GetSegmentMassRange(low, high, 0);
    SetCentroids(*scan, peaks, low, high);
    std::sort(peaks.begin(), peaks.end(), [](auto& a, auto& b) { return a.intensity > b.intensity; });
    m_records.assign(kMarkedPeaks + 1, stTesPeakInfo{});
    for (int i = 0; i < kMarkedPeaks && i < static_cast<int>(peaks.size()); ++i) {
      m_records[i].apexPosition = peaks[i].position;
      m_records[i].apexIntensity = peaks[i].intensity;
      m_records[i].charge = 1;
    }
    return 1;
  }
  stTesPeakInfo* GetTesPeakInfo(int& count) override {
    count = std::max(0, static_cast<int>(m_records.size()) - 1);
    return m_records.empty() ? nullptr : m_records.data();
  }

private:
  std::vector<stTesPeakInfo> m_records;  // the last one ends the array
};

// The isotope pattern of C6 H12 O6 + H+: the element distributions
// convolved by nominal mass offset, as sticks scaled to the sample's peaks.
class DemoIsotopePattern : public CExternalProcessingBase {
public:
  void Serialize(CArchive&) override {}
  int ProcessData(CRawScan* scan) override {
    if (!scan) return 0;
    std::vector<double> abundance(kPatternPeaks, 0.0), mass(kPatternPeaks, 0.0);
    abundance[0] = 1.0;
    for (auto [symbol, atoms] : {std::pair{L"C", 6}, std::pair{L"H", 12}, std::pair{L"O", 6}})
      for (int n = 0; n < atoms; ++n) AddAtom(symbol, abundance, mass);
    const double top = *std::max_element(abundance.begin(), abundance.end());
    std::vector<_vx_data_peak> peaks;
    for (int k = 0; k < kPatternPeaks; ++k)
      if (abundance[k] > 0.0)
        peaks.push_back(_vx_data_peak{kPatternHeight * abundance[k] / top, mass[k] / abundance[k] + kProtonMass, 0.0f,
                                      0, 0, {}});
    SetCentroids(*scan, peaks, peaks.front().position - 2.0, peaks.back().position + 2.0);
    return 1;
  }
  CString* GetMSnDescriptiveString(int) override { return &m_text; }

private:
  // Convolves the distribution with one atom of the element.
  static void AddAtom(const wchar_t* symbol, std::vector<double>& abundance, std::vector<double>& mass) {
    const IsotopeData* light = FindIsotope(symbol, 0);
    std::vector<double> a(kPatternPeaks, 0.0), m(kPatternPeaks, 0.0);
    for (const IsotopeData& isotope : AllIsotopes()) {
      if (std::wstring_view(isotope.symbol) != symbol) continue;
      const int shift = isotope.massNumber - light->massNumber;
      for (int k = 0; k + shift < kPatternPeaks; ++k) {
        if (abundance[k] <= 0.0 || shift < 0) continue;
        const double p = abundance[k] * isotope.abundance;
        a[k + shift] += p;
        m[k + shift] += p * (mass[k] / abundance[k] + isotope.mass);
      }
    }
    abundance = a;
    mass = m;
  }

  CString m_text{L"C6 H13 O6 (+)"};
};

// The first profile scan of the run (the caller owns it), null when none.
CRawScan* FirstProfileScan(const CRawfile& file) {
  const runheader& header = file.GetRunHeader();
  for (int n = header.firstScan; n <= header.lastScan && n > 0; ++n) {
    std::unique_ptr<CRawScan> scan(file.GetScan(n));
    if (scan && scan->IsProfile()) return scan.release();
  }
  return nullptr;
}

}  // namespace

void DrawProcessedSpectrumPage(CDC& dc) {
  SampleFile sample;
  if (!sample.ok()) return;
  CRawfile file(sample.path().c_str(), 0);
  if (file.IsError()) return;
  DemoCentroiding centroiding;
  DemoIsotopePattern pattern;
  {
    CspecProcDisplay display;
    display.SetRect(RECT{0, 0, 1000, 700});
    display.SetProcessingFunctionClassPointer(&centroiding, 0);
    display.SetDataArray(FirstProfileScan(file), 0);
    display.SetProcessingFunctionClassPointer(&pattern, 1);
    display.SetDataArray(new CRawScan(1, nullptr), 1);
    for (int slot = 2; slot < CspecProcDisplay::kSlots; ++slot) display.SetDataArray(nullptr, slot);
    display.SetProcessingFunctionClassPointer(&centroiding, 0);  // the heading's peaks come from slot 0
    display.SetLabelling(1, 4, 0, 0, 0, 1, 2.0, 0, 5.0, false, false, false, false, false);
    display.SetMassRange(100.0, 700.0);
    display.Draw(&dc);
  }
}
