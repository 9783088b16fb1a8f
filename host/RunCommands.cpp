#include "host/RunCommands.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/PageOutput.h"
#include "host/RunView.h"

namespace {

constexpr int kDefaultWidth = 1600;
constexpr int kDefaultHeight = 1000;
constexpr int kLargestSide = 16384;

int Fail(const std::string& message) {
  std::fprintf(stderr, "kstrl-host: %s\n", message.c_str());
  return 1;
}

std::string Extension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

bool ParseSize(const char* text, int& width, int& height) {
  char extra = 0;
  if (std::sscanf(text, "%dx%d%c", &width, &height, &extra) != 2) return false;
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

PageDrawing GridDrawing(Cgrid& grid) {
  return [&grid](CDC& dc, const RECT& area) {
    grid.SetRect(area);
    grid.Draw(&dc);
  };
}

}  // namespace

int RenderCommand(int argc, char** argv) {
  if (argc < 4) return Fail("usage: kstrl-host render RUN.rawdb OUT.(png|pdf|svg) [--layout FILE] [--size WxH] [--page PAPER]");
  const std::string runPath = argv[2], outPath = argv[3];
  std::string layoutPath;
  int width = kDefaultWidth, height = kDefaultHeight;
  DEVMODE page = DefaultPrinterPage();
  for (int i = 4; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--layout") == 0 && hasValue) {
      layoutPath = argv[++i];
    } else if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
      if (!ParseSize(argv[++i], width, height)) return Fail(std::string("not a size (WxH): ") + argv[i]);
    } else if (std::strcmp(argv[i], "--page") == 0 && hasValue) {
      if (!PrinterPageByName(argv[++i], page)) return Fail(std::string("unknown paper: ") + argv[i]);
    } else {
      return Fail(std::string("unknown option: ") + argv[i]);
    }
  }
  const std::string ext = Extension(outPath);
  if (ext != "png" && ext != "pdf" && ext != "svg") return Fail("the output must end in .png, .pdf or .svg: " + outPath);

  std::string error;
  std::unique_ptr<CRawfile> run = OpenRun(runPath, error);
  if (!run) return Fail(error);
  std::unique_ptr<Cgrid> grid = layoutPath.empty() ? DefaultRunGrid(*run) : LoadRunGrid(layoutPath, *run, error);
  if (!grid) return Fail(error);
  const PageDrawing draw = GridDrawing(*grid);
  bool ok = false;
  if (ext == "png") ok = WritePng(outPath, width, height, draw);
  if (ext == "svg") ok = WriteSvg(outPath, width, height, draw);
  if (ext == "pdf") ok = WritePdf(outPath, page, draw);
  // The displays point into data read from the run: they go first.
  grid.reset();
  return ok ? 0 : 1;
}

int LayoutCommand(int argc, char** argv) {
  if (argc != 4) return Fail("usage: kstrl-host layout RUN.rawdb FILE");
  std::string error;
  std::unique_ptr<CRawfile> run = OpenRun(argv[2], error);
  if (!run) return Fail(error);
  std::unique_ptr<Cgrid> grid = DefaultRunGrid(*run);
  const bool ok = SaveRunGrid(*grid, argv[3], error);
  grid.reset();
  return ok ? 0 : Fail(error);
}
