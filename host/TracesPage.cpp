// The traces page: a graph page of three float traces over one time axis, a
// synthetic chromatogram of 100,000 points, its smoothed copy and a second
// detector's trace, stacked with their normalisation levels and titles and
// an amplified range over the small late peaks.
#include <cmath>
#include <random>
#include <vector>

#include "engine/CfloatTrace.h"
#include "engine/CgraphReport.h"
#include "engine/CindexToData.h"
#include "host/DemoPages.h"
#include "platform/afx/CDC.h"

namespace {

constexpr int kPoints = 100000;
constexpr double kMinutesPerPoint = 0.0003;  // a 30-minute run

// Retention time of a point.
class RunTime : public CindexToData {
public:
  RunTime() { SetLimits(0, kPoints - 1); }
  double DataAt(int index) const override { return index * kMinutesPerPoint; }
};

// A float trace drawn in a colour of its own.
class ColouredTrace : public CfloatTrace {
public:
  explicit ColouredTrace(COLORREF colour) : m_Colour(colour) {}
  COLORREF GetColor() const override { return m_Colour; }
  using CfloatTrace::Draw;
  void Draw(CDC* dc) override {
    CPen pen(PS_SOLID, 0, m_Colour);
    CPen* old = dc->SelectObject(&pen);
    CfloatTrace::Draw(dc);
    dc->SelectObject(old);
  }

private:
  COLORREF m_Colour;
};

struct Peak {
  double apex, height, sigma;  // minutes, counts, minutes
};

std::vector<float> Chromatogram(const std::vector<Peak>& peaks, double baseline, double noise, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> jitter(0.0, noise);
  std::vector<float> data(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    const double t = i * kMinutesPerPoint;
    double v = baseline * (1.0 + 0.2 * t / 30.0);
    for (const Peak& p : peaks) v += p.height * std::exp(-0.5 * (t - p.apex) * (t - p.apex) / (p.sigma * p.sigma));
    data[static_cast<size_t>(i)] = static_cast<float>(v + jitter(random));
  }
  return data;
}

// A moving average over `width` points.
std::vector<float> Smoothed(const std::vector<float>& data, int width) {
  std::vector<float> out(data.size());
  double sum = 0.0;
  const int half = width / 2;
  const int n = static_cast<int>(data.size());
  for (int i = 0; i < n + half; ++i) {
    if (i < n) sum += data[static_cast<size_t>(i)];
    if (i - width >= 0) sum -= data[static_cast<size_t>(i - width)];
    const int centre = i - half;
    if (centre < 0 || centre >= n) continue;
    const int count = std::min(i, n - 1) - std::max(0, i - width + 1) + 1;
    out[static_cast<size_t>(centre)] = static_cast<float>(sum / count);
  }
  return out;
}

// The page: its graph gets the traces, the time mapping and a title column.
class TracesPage : public CgraphReport {
public:
  TracesPage(Ctrace** traces, int count, CindexToData* time) {
    m_Graph.SetTrace(traces, count);
    m_Graph.SetIndexToData(time);
    m_Graph.SetRightOfTrace(Cgraph::RightLevelTitle, 0.0, 0.0, nullptr, CURSOR_TIME, 0);
    m_Graph.SetRightTitleSplit(L" ", 2);
    m_Heading.SetSize(80.0, 1.0);
    m_Heading.Add(L"Synthetic run: 100,000 points over 30 minutes", 0.0, 0.0, PALETTERGB(0, 0, 120), true);
  }
};

}  // namespace

void DrawTracesPage(CDC& dc) {
  const std::vector<Peak> peaks = {{3.2, 8.0e5, 0.05}, {6.8, 2.4e6, 0.08}, {7.3, 1.1e6, 0.06},
                                   {12.5, 4.0e6, 0.10}, {16.0, 9.0e5, 0.07}, {20.1, 6.0e4, 0.06},
                                   {21.4, 9.0e4, 0.05}, {22.8, 4.5e4, 0.08}, {26.5, 1.5e6, 0.12}};
  const std::vector<float> raw = Chromatogram(peaks, 2.0e4, 4.0e3, 11);
  const std::vector<float> smooth = Smoothed(raw, 101);
  const std::vector<float> second =
      Chromatogram({{6.8, 120.0, 0.09}, {12.5, 45.0, 0.11}, {18.2, 80.0, 0.2}, {26.5, 200.0, 0.13}}, 3.0, 0.4, 5);

  RunTime time;
  ColouredTrace traces[3] = {ColouredTrace(PALETTERGB(200, 0, 0)), ColouredTrace(PALETTERGB(0, 0, 160)),
                             ColouredTrace(PALETTERGB(0, 120, 0))};
  const std::vector<float>* data[3] = {&raw, &smooth, &second};
  const wchar_t* titles[3] = {L"TIC raw", L"TIC smoothed (101 points)", L"UV 254 nm (mAU)"};
  Ctrace* pointers[3];
  // Stacked upwards: the raw trace at the top, the UV trace at the bottom.
  for (int i = 0; i < 3; ++i) {
    ColouredTrace& trace = traces[2 - i];
    trace.SetData(data[i]->data(), kPoints);
    trace.SetIndexToData(&time);
    trace.SetTitle(titles[i], false);
    pointers[2 - i] = &trace;
  }

  TracesPage page(pointers, 3, &time);
  CString xName(L"Time (min)"), yName(L"Relative Abundance");
  page.SetXAxis(1, xName, CgraphReport::AlwaysNamed);
  for (int i = 0; i < 3; ++i) page.SetYAxis(1, yName, CgraphReport::AlwaysNamed, i);
  page.SetNormalization(Ctrace::PercentOfBase, Ctrace::DisplayedWindow, 0, 0.0, 100.0);
  page.SetPercentYScale(0, 0);  // the UV trace in absorbance units
  page.SetRange(0.0, 30.0);
  page.Amplifiers().Add(10.0, 19.0, 24.0);
  page.SetRect(RECT{0, 0, 1000, 700});
  page.Draw(&dc);
}
