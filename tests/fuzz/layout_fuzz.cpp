// Fuzz target: a layout file as kstrl-host reads it. The input is the file;
// it is loaded through the host's own path, its display sets are bound to
// the sample run and the grid is drawn, so that every stored value reaches
// the arithmetic and the drawing it feeds. A layout the loader refuses is
// fine; a crash, a leak, undefined behaviour or a draw that does not finish
// is not.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzTarget.h"
#include "host/RunView.h"
#include "host/SampleFile.h"
#include "platform/afx/CRasterDC.h"

namespace {

namespace fs = std::filesystem;

// A small page: the draw's work follows its pixels.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

const fs::path& Folder() {
  static const fs::path folder = [] {
    auto dir = fs::temp_directory_path() / ("kstrl-fuzz-layout-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::atexit([] { fs::remove_all(Folder()); });
    return dir;
  }();
  return folder;
}

// The sample run, written once for the whole run of the target.
const SampleFile& Sample() {
  static const SampleFile sample;
  if (!sample.ok()) std::abort();
  return sample;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeepRegistryInMemory();
  const SampleFile& sample = Sample();
  // Named as a layout file: the display sets store more there.
  const fs::path layout = Folder() / "layout.lay";
  std::ofstream(layout, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  std::unique_ptr<CRawfile> run = OpenRun(fs::path(sample.path()).string(), error);
  if (!run) std::abort();
  // The host refuses a layout it cannot read with one line; attaching and
  // drawing raise nothing.
  std::unique_ptr<Cgrid> grid = LoadRunGrid(layout.string(), *run, error);
  if (!grid) return 0;
  CRasterDC dc(kWidth, kHeight);
  grid->SetRect(RECT{0, 0, kWidth - 1, kHeight - 1});
  grid->Draw(&dc);
  grid.reset();  // the displays point into the run
  return 0;
}
