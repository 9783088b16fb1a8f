// The spectrum report page: above, three successive centroid scans of one
// spectrum, stacked with the scan axis on the right and their peaks labelled
// with mass, charge and resolution from the label streams; below, one
// profile scan drawn point to point with its apexes labelled.
#include <cmath>
#include <memory>
#include <vector>

#include "charts/CspecReport.h"
#include "host/DemoPages.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/RawTypes.h"

namespace {

struct Centroid {
  double mass, intensity;
  signed char charge;
};

// A report with a one-line heading of its own.
class DemoSpectrumPage : public CspecReport {
public:
  explicit DemoSpectrumPage(const wchar_t* title) : m_sTitle(title) {}
  void ConstructHeading(CtextBlock& heading, int first, int last, int, const CRawScan* const*) override {
    heading.SetSize(60.0, 1.0);
    CString scans;
    scans.Format(L"scans %d-%d", first, last);
    heading.Add(m_sTitle, 0.0, 0.0, PALETTERGB(0, 0, 0), true);
    heading.Append(scans, 1.0, PALETTERGB(0, 0, 150), true);
  }

private:
  CString m_sTitle;
};

std::unique_ptr<CRawScan> MakeScan(int number, int packetType, double low, double high,
                                   const std::vector<_vx_data_peak>& peaks) {
  auto scan = std::make_unique<CRawScan>(1, nullptr);
  scan->SetReadings(peaks.data(), static_cast<int>(peaks.size()), 0);
  scan->SetSegmentMassRange(low, high, 0);
  _vx_scan_index index{};
  index.scanNumber = number;
  index.packetType = packetType;
  index.numSegments = 1;
  scan->SetScanIndex(index);
  return scan;
}

// The upper report: a protonated molecule, its isotopes and fragments,
// slightly different in each scan.
void DrawCentroidStack(CDC& dc) {
  const Centroid ions[] = {{110.0713, 18.0, 1}, {138.0662, 42.0, 1}, {163.0615, 12.0, 1},
                           {195.0877, 100.0, 1}, {196.0911, 9.0, 1}, {217.0696, 26.0, 1},
                           {389.1680, 7.0, 2}};
  std::vector<std::unique_ptr<CRawScan>> scans;
  std::vector<std::vector<LabelPeak>> streams(3);
  std::vector<const CRawScan*> pointers;
  for (int s = 0; s < 3; ++s) {
    std::vector<_vx_data_peak> peaks;
    for (const Centroid& c : ions) {
      const double intensity = c.intensity * (1.0 + 0.15 * std::sin(c.mass + s)) * 1.0e5;
      peaks.push_back(_vx_data_peak{intensity, c.mass, 0.0f, 12 + s, 0, {}});
      streams[s].push_back(LabelPeak{c.mass, static_cast<float>(intensity), static_cast<float>(c.mass * 180.0),
                                     0.0f, 0.0f, c.charge, 0});
    }
    scans.push_back(MakeScan(12 + s, PACKET_CENTROID, 100.0, 400.0, peaks));
    pointers.push_back(scans.back().get());
  }
  LabelPeak* labelPeaks[3] = {streams[0].data(), streams[1].data(), streams[2].data()};
  int labelCounts[3] = {7, 7, 7};

  DemoSpectrumPage page(L"Centroid scans with label streams:");
  page.SetRect(RECT{0, 0, 800, 330});
  page.SetLabelling(1, 4, 0, 0, 0, 1, 2.0, 0, 5.0, false, true, false, true, false);
  page.SetPerTraceColors(0, PALETTERGB(160, 0, 0), 0);
  page.SetPerTraceColors(1, PALETTERGB(0, 110, 0), 0);
  page.SetPerTraceColors(2, PALETTERGB(0, 0, 170), 0);
  page.SetScans(3, 12, 14, pointers.data(), 1, 0, nullptr, nullptr, nullptr, 0, labelCounts, labelPeaks, nullptr);
  page.Heading();
  page.Draw(&dc);
}

// The lower report: Gaussian profile peaks on a low baseline.
void DrawProfileScan(CDC& dc) {
  struct Peak {
    double mass, height, width;
  };
  const Peak profile[] = {{138.07, 40.0, 0.15}, {195.09, 100.0, 0.18}, {196.09, 11.0, 0.18}, {217.07, 24.0, 0.2}};
  std::vector<_vx_data_peak> points;
  for (int i = 0; i <= 12000; ++i) {
    const double mass = 120.0 + i * 0.01;
    double y = 0.6;
    for (const Peak& p : profile) y += p.height * std::exp(-0.5 * std::pow((mass - p.mass) / p.width, 2));
    points.push_back(_vx_data_peak{y * 1.0e4, mass, 0.0f, 20, 0, {}});
  }
  const auto scan = MakeScan(20, PACKET_PROFILE, 120.0, 240.0, points);
  const CRawScan* pointers[1] = {scan.get()};

  DemoSpectrumPage page(L"A profile scan:");
  page.SetRect(RECT{0, 330, 800, 600});
  page.SetLabelling(1, 2, 0, 0, 1, 1, 2.0, 0, 10.0, false, false, false, false, false);
  page.SetPerTraceColors(0, 0, PALETTERGB(0, 0, 150));
  page.SetScans(1, 20, 20, pointers, 1, -1, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
  page.Heading();
  page.Draw(&dc);
}

}  // namespace

void DrawSpectrumReportPage(CDC& dc) {
  DrawCentroidStack(dc);
  DrawProfileScan(dc);
}
