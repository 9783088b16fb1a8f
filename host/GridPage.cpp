// The grid page: a view of two by two cells as the host lays it out, with a
// page of two chromatograms, a retention-time map drawn as a shaded 3-D
// stack, a text table of peaks and a centroid spectrum, all from synthetic
// arrays.  The table's text export is written beside the pictures.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/C3DMap.h"
#include "engine/CchroMapTrace.h"
#include "engine/Cchro.h"
#include "engine/Cgrid.h"
#include "engine/CgraphReport.h"
#include "engine/CindexToData.h"
#include "engine/ClistReport.h"
#include "engine/CspecTrace.h"
#include "host/DemoPages.h"
#include "platform/afx/CDC.h"

namespace {

constexpr int kRunPoints = 3000;
constexpr double kRunMinutes = 10.0;
constexpr int kMapRows = 24;
constexpr int kMapPoints = 240;

// Retention time of point i: `points` points over a run of kRunMinutes.
class RunTime : public CindexToData {
public:
  explicit RunTime(int points) : m_dStep(kRunMinutes / (points - 1)) { SetLimits(0, points - 1); }
  double DataAt(int index) const override { return index * m_dStep; }

private:
  double m_dStep;
};

struct Peak {
  double time, height, width;  // minutes, counts, minutes
};

double Gaussians(const std::vector<Peak>& peaks, double t) {
  double v = 0.0;
  for (const Peak& p : peaks) v += p.height * std::exp(-0.5 * std::pow((t - p.time) / p.width, 2));
  return v;
}

std::vector<float> Chromatogram(const std::vector<Peak>& peaks, double baseline, int points) {
  std::vector<float> data(static_cast<size_t>(points));
  for (int i = 0; i < points; ++i) {
    const double t = i * kRunMinutes / (points - 1);
    data[static_cast<size_t>(i)] = static_cast<float>(baseline * (1.0 + 0.03 * t) + Gaussians(peaks, t));
  }
  return data;
}

// A chromatogram of `points` points as the records of a peak trace.
std::vector<_vx_data_peak> Records(const std::vector<float>& data) {
  std::vector<_vx_data_peak> records;
  const int n = static_cast<int>(data.size());
  for (int i = 0; i < n; ++i)
    records.push_back(_vx_data_peak{data[static_cast<size_t>(i)], i * kRunMinutes / (n - 1), 0.0f, i + 1, 0, {}});
  return records;
}

// A graph page of the given traces under a one-line heading.
class GraphPage : public CgraphReport {
public:
  GraphPage(Ctrace** traces, int count, CindexToData* index, const wchar_t* heading) {
    m_Graph.SetTrace(traces, count);
    m_Graph.SetIndexToData(index);
    m_Heading.SetSize(60.0, 1.0);
    m_Heading.Add(heading, 0.0, 0.0, PALETTERGB(0, 0, 120), true);
  }
  Cgraph& Graph() { return m_Graph; }
};

// A list page with its heading filled in.
class PeakTable : public ClistReport {
public:
  explicit PeakTable(const wchar_t* heading) {
    m_Heading.SetSize(50.0, 1.0);
    m_Heading.Add(heading, 0.0, 0.0, PALETTERGB(0, 0, 120), true);
  }
};

// A grid cell that shows one page (not owned).
class PageCell : public CgridClient {
public:
  explicit PageCell(CdrawnRect* page) : m_pPage(page) {}
  using CgridClient::Draw;
  void Draw(CDC* dc) override {
    m_pPage->SetRect(m_rect);
    m_pPage->Draw(dc);
  }

private:
  CdrawnRect* m_pPage;
};

// The peaks of the run, as the table lists them.
const std::vector<Peak>& RunPeaks() {
  static const std::vector<Peak> peaks = {{1.2, 3.0e5, 0.05}, {2.5, 8.0e5, 0.06}, {2.8, 4.5e5, 0.05},
                                          {4.1, 1.0e6, 0.08}, {5.6, 2.0e5, 0.05}, {6.9, 6.5e5, 0.07},
                                          {8.3, 4.0e5, 0.06}};
  return peaks;
}

void FillTable(CtextReport& table) {
  const short widths[] = {10, 14, 10};
  table.SetColumns(3, widths);
  table.SetHeadingRows(2);
  const wchar_t* names[] = {L"RT", L"Height", L"Relative"};
  const wchar_t* units[] = {L"(min)", L"(counts)", L"(%)"};
  table.AddHeading(0, names);
  table.AddHeading(1, units);
  table.SetLineBetweenCols(true);
  for (const Peak& p : RunPeaks()) {
    wchar_t time[32], height[32], relative[32];
    std::swprintf(time, 32, L"%.2f", p.time);
    std::swprintf(height, 32, L"%.0f", p.height);
    std::swprintf(relative, 32, L"%.1f", 100.0 * p.height / 1.0e6);
    const wchar_t* cells[] = {time, height, relative};
    table.AddRow(cells, nullptr, nullptr);
  }
}

// Everything the page draws, built once per drawing.
struct GridScene {
  GridScene();

  // Cell (0, 0): two chromatograms of one run.
  std::vector<_vx_data_peak> tic, uv;
  Cchro runTraces[2];
  Ctrace* runPointers[2] = {};
  GraphPage runPage{runPointers, 2, nullptr, L"Run: TIC and UV 254 nm"};

  // Cell (0, 1): a map of mass rows over the run.
  RunTime mapTime{kMapPoints};
  std::vector<std::vector<float>> mapData;
  CchroMapTrace mapRows[kMapRows];
  Ctrace* mapPointers[kMapRows] = {};
  C3DMap map;
  GraphPage mapPage{mapPointers, kMapRows, &mapTime, L"Map: m/z 100 to 560 over the run"};

  // Cell (1, 0): the peak table.
  PeakTable table{L"Peaks of the run"};

  // Cell (1, 1): a centroid spectrum.
  std::vector<_vx_data_peak> centroids;
  Cspec spectrum;
  Ctrace* spectrumPointer[1] = {&spectrum};
  GraphPage spectrumPage{spectrumPointer, 1, nullptr, L"Spectrum at 4.10 min"};
};

GridScene::GridScene() {
  tic = Records(Chromatogram(RunPeaks(), 2.0e4, kRunPoints));
  uv = Records(Chromatogram({{2.5, 90.0, 0.07}, {4.1, 40.0, 0.09}, {6.9, 120.0, 0.08}}, 4.0, kRunPoints));
  const std::vector<_vx_data_peak>* data[2] = {&uv, &tic};  // the TIC on top
  const wchar_t* titles[2] = {L"UV 254 nm", L"TIC"};
  const COLORREF colours[2] = {PALETTERGB(0, 120, 0), PALETTERGB(0, 0, 160)};
  for (int i = 0; i < 2; ++i) {
    runTraces[i].SetPeaks(data[i]->data(), static_cast<int>(data[i]->size()), nullptr, 0, nullptr);
    runTraces[i].SetColor(colours[i]);
    runTraces[i].SetTitle(titles[i], false);
    runPointers[i] = &runTraces[i];
  }
  runPage.Graph().SetRightOfTrace(Cgraph::RightLevelTitle, 0.0, 0.0, nullptr, CURSOR_TIME, 0);
  CString time(L"Time (min)"), abundance(L"Relative Abundance");
  runPage.SetXAxis(1, time, CgraphReport::AlwaysNamed);
  for (int i = 0; i < 2; ++i) runPage.SetYAxis(1, abundance, CgraphReport::AlwaysNamed, i);
  runPage.SetNormalization(Ctrace::PercentOfBase, Ctrace::DisplayedWindow, 0, 0.0, 100.0);
  runPage.SetPercentYScale(0, 0);  // the UV trace in absorbance units
  runPage.SetRange(0.0, kRunMinutes);

  // Each mass row carries the peaks that elute at it.
  mapData.resize(kMapRows);
  for (int r = 0; r < kMapRows; ++r) {
    std::vector<Peak> here;
    for (size_t k = 0; k < RunPeaks().size(); ++k) {
      const double strength = std::exp(-0.5 * std::pow((r - 3.0 * static_cast<double>(k) - 2.0) / 1.5, 2));
      Peak p = RunPeaks()[k];
      p.height *= strength;
      p.width *= 2.0;
      here.push_back(p);
    }
    mapData[r] = Chromatogram(here, 0.0, kMapPoints);
    mapRows[r].SetData(mapData[r].data(), kMapPoints);
    mapRows[r].SetIndexToData(&mapTime);
    mapRows[r].SetXType(CURSOR_TIME);
    mapPointers[r] = &mapRows[r];
  }
  map.SetStyle(C3DMap::Shades);
  map.SetLineColor(RGB(128, 0, 0));
  map.SetEdgeColor(RGB(192, 192, 192));
  map.SetFillEdges(true);
  mapPage.Graph().SetTracesScaledSame(1);
  mapPage.Graph().SetBackdrop(1, RGB(192, 192, 192));
  mapPage.Graph().SetSuperTrace(&map, Cgraph::GroupAll, 5);
  mapPage.Graph().SetOverlay(1, 30.0, 20.0);
  mapPage.SetXAxis(1, time, CgraphReport::AlwaysNamed);
  mapPage.SetRange(0.0, kRunMinutes);

  FillTable(*table.BaseTextReport());

  const double masses[][2] = {{91.05, 35.0}, {119.05, 18.0}, {136.06, 100.0}, {163.04, 42.0},
                              {181.07, 76.0}, {195.09, 12.0}, {223.08, 28.0}};
  for (const auto& m : masses) centroids.push_back(_vx_data_peak{m[1], m[0], 0.0f, 0, 0, {}});
  spectrum.SetPeaks(centroids.data(), static_cast<int>(centroids.size()), nullptr, 0, nullptr);
  spectrum.SetColor(PALETTERGB(160, 0, 0));
  spectrum.SetLabelling(1, 2, 0, 0, 0, 0, 2.0, 0, 0, 5.0, 2, 0, 0, 0, 0, 0);
  CString mz(L"m/z");
  spectrumPage.SetXAxis(1, mz, CgraphReport::AlwaysNamed);
  spectrumPage.SetYAxis(1, abundance, CgraphReport::AlwaysNamed, 0);
  spectrumPage.SetRange(80.0, 240.0);
}

}  // namespace

void DrawGridPage(CDC& dc) {
  GridScene scene;
  Cgrid grid(2, 2);
  grid.SetClient(0, 0, new PageCell(&scene.runPage));
  grid.SetClient(0, 1, new PageCell(&scene.mapPage));
  grid.SetClient(1, 0, new PageCell(&scene.table));
  grid.SetClient(1, 1, new PageCell(&scene.spectrumPage));
  grid.SetCellSize(0, 0, 1.2, 1.1);
  grid.SetRect(RECT{0, 0, 1599, 999});
  grid.Draw(&dc);
}

bool WriteGridTableText(const std::string& directory) {
  PeakTable table(L"Peaks of the run");
  FillTable(*table.BaseTextReport());
  wchar_t* text = nullptr;
  table.BaseTextReport()->GetReportAsString(text);
  const std::wstring all(text);
  delete[] text;
  const std::string path = directory + "/grid-table.txt";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // UTF-16, little-endian, with its byte-order mark.
  std::fputc(0xFF, file);
  std::fputc(0xFE, file);
  for (wchar_t c : all) {
    std::fputc(static_cast<int>(c & 0xFF), file);
    std::fputc(static_cast<int>((c >> 8) & 0xFF), file);
  }
  return std::fclose(file) == 0;
}
