// A chromatogram page to PNG, SVG and PDF: one trace of a million or ten
// million points as the only trace of a 1000 x 600 graph page (axes, levels
// and layout), drawn into a raster and saved as a PNG file, recorded and
// written as SVG (as the host writes SVG), or printed into a PDF file on an
// A4 landscape page at printer resolution, with the raster drawing and the
// encoding also timed apart.  The first-page cases make a new trace and a
// new device every iteration, as a process's first page does.  The data
// are those of the matplotlib peer figure: a Gaussian peak of 1e6 over
// 0..60 minutes with noise up to 1e4.  The float trace draws one polyline;
// the chromatogram trace walks its records a pixel column at a time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <cairo.h>
#include <unistd.h>

#include "engine/Cchro.h"
#include "engine/CfloatTrace.h"
#include "engine/CgraphReport.h"
#include "engine/CindexToData.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/win32/gdi/Device.h"
#include "platform/win32/gdi/PngFile.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
constexpr double kMinutes = 60.0;

double MinuteOf(int index, int count) { return index * (kMinutes / (count - 1)); }

class EvenMinutes : public CindexToData {
public:
  explicit EvenMinutes(int count) : m_dStep(kMinutes / (count - 1)) { SetLimits(0, count - 1); }
  double DataAt(int index) const override { return index * m_dStep; }
  void DataRange(int first, int count, double* values) const override {
    for (int k = 0; k < count; ++k) values[k] = (first + k) * m_dStep;
  }

private:
  double m_dStep;
};

double Intensity(double minute, std::mt19937& random) {
  return std::exp(-(minute - 30.0) * (minute - 30.0) / 0.5) * 1e6 +
         std::uniform_real_distribution<double>(0.0, 1e4)(random);
}

const std::vector<float>& FloatData(int count) {
  static std::map<int, std::vector<float>> made;
  std::vector<float>& d = made[count];
  if (d.empty()) {
    std::mt19937 random(1);
    d.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) d[static_cast<size_t>(i)] = static_cast<float>(Intensity(MinuteOf(i, count), random));
  }
  return d;
}

const std::vector<_vx_data_peak>& Records(int count) {
  static std::map<int, std::vector<_vx_data_peak>> made;
  std::vector<_vx_data_peak>& d = made[count];
  if (d.empty()) {
    std::mt19937 random(1);
    d.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      _vx_data_peak& r = d[static_cast<size_t>(i)];
      r = _vx_data_peak{};
      r.position = MinuteOf(i, count);
      r.intensity = Intensity(r.position, random);
      r.scanNumber = i + 1;
    }
  }
  return d;
}

// The page of one trace over the whole run.
class Page : public CgraphReport {
public:
  Page(Ctrace** traces, CindexToData* index) {
    m_Graph.SetTrace(traces, 1);
    m_Graph.SetIndexToData(index);
    SetRange(0.0, kMinutes);
    SetRect(RECT{0, 0, kWidth, kHeight});
  }
};

// A file of this process's own for the output in `extension`.
std::string TempFile(const char* extension) {
  return (std::filesystem::temp_directory_path() / ("kstrl_page_bench_" + std::to_string(getpid()) + extension))
      .string();
}

// A page of the float trace or of the chromatogram trace over `count` points.
class Fixture {
public:
  Fixture(int count, bool records) : m_index(count) {
    if (records) {
      m_chro.SetPeaks(Records(count).data(), count, nullptr, 0, nullptr);
      m_chro.SetColor(RGB(0, 0, 160));
      m_trace = &m_chro;
    } else {
      m_float.SetData(FloatData(count).data(), count);
      m_float.SetIndexToData(&m_index);
      m_trace = &m_float;
    }
    m_page = std::make_unique<Page>(&m_trace, &m_index);
  }
  void Draw(CDC* dc) { m_page->Draw(dc); }
  void SetRect(const RECT& r) { m_page->SetRect(r); }

private:
  EvenMinutes m_index;
  CfloatTrace m_float;
  Cchro m_chro;
  Ctrace* m_trace = nullptr;
  std::unique_ptr<Page> m_page;
};

const gdi::BitmapData& PixelsOf(const CRasterDC& dc) { return *gdi::Device::FromHandle(dc.GetSafeHdc())->Pixels(); }

void PointsPerSecond(benchmark::State& state) {
  state.counters["points_per_second"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PageDraw(benchmark::State& state, bool records) {
  Fixture page(static_cast<int>(state.range(0)), records);
  CRasterDC dc(kWidth, kHeight);
  for (auto _ : state) {
    page.Draw(&dc);
    benchmark::ClobberMemory();
  }
  PointsPerSecond(state);
}

void BM_PageEncodePng(benchmark::State& state, bool records) {
  Fixture page(static_cast<int>(state.range(0)), records);
  CRasterDC dc(kWidth, kHeight);
  page.Draw(&dc);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<unsigned char> png = gdi::EncodePng(PixelsOf(dc));
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}

// The general-purpose encoder of the graphics library, for comparison.
void BM_PageEncodePngWithCairo(benchmark::State& state, bool records) {
  Fixture page(static_cast<int>(state.range(0)), records);
  CRasterDC dc(kWidth, kHeight);
  page.Draw(&dc);
  const gdi::BitmapData& b = PixelsOf(dc);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.pixels.data())), CAIRO_FORMAT_RGB24, b.width, b.height,
      b.width * 4);
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* total, const unsigned char*, unsigned int length) {
          *static_cast<size_t*>(total) += length;
          return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
  }
  cairo_surface_destroy(surface);
  state.counters["png_bytes"] = static_cast<double>(bytes);
}

void FileBytes(benchmark::State& state, const std::string& path) {
  std::error_code error;
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
  std::filesystem::remove(path, error);
}

// The page as the host writes a PNG file.
bool WritePng(Fixture& page, const std::string& path) {
  CRasterDC dc(kWidth, kHeight);
  page.Draw(&dc);
  return dc.SavePng(path);
}

// The page as the host writes an SVG file: recorded at the screen's
// resolution, then played into the SVG.
bool WriteSvg(Fixture& page, const std::string& path) {
  CRasterDC reference(kWidth, kHeight);
  CMetaFileDC mf;
  if (!mf.CreateEnhanced(&reference, nullptr, nullptr, nullptr)) return false;
  page.Draw(&mf);
  HENHMETAFILE recording = mf.CloseEnhanced();
  const bool ok = gdi::SaveSvg(reinterpret_cast<HMETAFILE>(recording), kWidth, kHeight, path);
  DeleteEnhMetaFile(recording);
  return ok;
}

// The page printed on A4 landscape at printer resolution, filling the page
// within margins of 10 mm, as the host prints it.
bool WritePdf(Fixture& page, const std::string& path) {
  DEVMODE paper{};
  paper.dmSize = sizeof paper;
  paper.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
  paper.dmPaperSize = DMPAPER_A4;
  paper.dmOrientation = DMORIENT_LANDSCAPE;
  CDC dc;
  if (!dc.CreateDC(L"WINSPOOL", L"PDF", nullptr, &paper)) return false;
  const std::wstring output(path.begin(), path.end());
  const DOCINFO info{sizeof(DOCINFO), L"kstrl", output.c_str(), nullptr, 0};
  if (dc.StartDoc(&info) <= 0 || dc.StartPage() <= 0) return false;
  const int mx = static_cast<int>(10.0 / 25.4 * dc.GetDeviceCaps(LOGPIXELSX));
  const int my = static_cast<int>(10.0 / 25.4 * dc.GetDeviceCaps(LOGPIXELSY));
  page.SetRect(RECT{mx, my, dc.GetDeviceCaps(HORZRES) - 1 - mx, dc.GetDeviceCaps(VERTRES) - 1 - my});
  page.Draw(&dc);
  return dc.EndPage() > 0 && dc.EndDoc() > 0;
}

using Writer = bool (*)(Fixture&, const std::string&);

// A new device every iteration; with `first`, a new trace as well.
void BM_PageTo(benchmark::State& state, bool records, Writer write, const char* extension, bool first) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = TempFile(extension);
  std::unique_ptr<Fixture> page = first ? nullptr : std::make_unique<Fixture>(count, records);
  // The data exist before the page, as the peer's do.
  if (first && records) Records(count);
  if (first && !records) FloatData(count);
  for (auto _ : state) {
    if (first) page = std::make_unique<Fixture>(count, records);
    if (!write(*page, path)) state.SkipWithError("the file could not be written");
    if (first) page.reset();
  }
  PointsPerSecond(state);
  FileBytes(state, path);
}

void BM_PageToPng(benchmark::State& state, bool records) { BM_PageTo(state, records, WritePng, ".png", false); }
void BM_PageToSvg(benchmark::State& state, bool records) { BM_PageTo(state, records, WriteSvg, ".svg", false); }
void BM_PageToPdf(benchmark::State& state, bool records) { BM_PageTo(state, records, WritePdf, ".pdf", false); }
void BM_FirstPageToPng(benchmark::State& state, bool records) { BM_PageTo(state, records, WritePng, ".png", true); }
void BM_FirstPageToSvg(benchmark::State& state, bool records) { BM_PageTo(state, records, WriteSvg, ".svg", true); }
void BM_FirstPageToPdf(benchmark::State& state, bool records) { BM_PageTo(state, records, WritePdf, ".pdf", true); }

BENCHMARK_CAPTURE(BM_PageDraw, FloatTrace, false)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageEncodePng, FloatTrace, false)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageEncodePngWithCairo, FloatTrace, false)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageToPng, FloatTrace, false)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageToSvg, FloatTrace, false)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageToPdf, FloatTrace, false)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageToPng, FloatTrace, false)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageToSvg, FloatTrace, false)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageToPdf, FloatTrace, false)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageDraw, Chromatogram, true)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageToPng, Chromatogram, true)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageToSvg, Chromatogram, true)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageToPdf, Chromatogram, true)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageToPng, Chromatogram, true)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace
