/*
 * Carries out a command as a chain of steps, each giving 0 to go on or the exit status to return.
 * Options, size and paper are settled before the run is opened, so a wrong command line costs no
 * reading. The render and layout commands ask twice what the reader refused: before writing, to
 * produce no output for a run with nothing to show, and after it, to report parts refused by then.
 * A non-zero status can therefore come with a finished output file. The grid refers to the run, so
 * it is destroyed first.
 */
#include "host/RunCommands.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "host/CommandLine.h"
#include "host/HostExit.h"
#include "host/PageOutput.h"
#include "host/RunDamage.h"
#include "host/RunFilter.h"
#include "host/RunView.h"

namespace {

constexpr int kDefaultWidth = 1600;
constexpr int kDefaultHeight = 1000;
// The largest side of a PNG or SVG the host draws (a PNG this size takes a
// gigabyte while it is drawn).
constexpr int kLargestSide = 16384;

std::string Extension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  // A dot before the last slash belongs to a folder: "out.d/page" has no extension, while
  // "out.d/page.PDF" gives "pdf".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which bytes of a UTF-8 name can be.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// 0 with the size read, or the status after its line.
int ReadSize(const std::string& text, int& width, int& height) {
  char extra = 0;
  // The trailing %c catches leftovers: "800x600" converts two items and passes, "800x600px"
  // converts three and "800x" one, so both are refused.
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &extra) != 2 || width <= 0 || height <= 0)
    return Refused("not a size (WxH): " + text);
  if (width > kLargestSide || height > kLargestSide)
    return Refused("the size " + text + " is larger than the largest picture the host draws, " +
                   std::to_string(kLargestSide) + "x" + std::to_string(kLargestSide));
  return kExitDone;
}

// Options that do not belong to the output are a usage error.
int CheckOptionsFit(const RunArguments& args, const std::string& ext) {
  if (args.page && ext != "pdf") return UsageError("--page applies to a PDF only, not to ." + ext);
  if (args.size && ext == "pdf") return UsageError("--size applies to a PNG or SVG only: a PDF takes --page");
  // Refusing the pair here lets RenderCommand ignore the filter when it loads a layout.
  if (args.layout && args.filter)
    return UsageError("--filter applies to the default grid only: a layout keeps the filters it was saved with");
  return kExitDone;
}

// The run opened, with the filter of --filter read for it: 0, or the
// status after its line.
int OpenRunWithFilter(const RunArguments& args, std::unique_ptr<CRawfile>& run, CFilter& filter) {
  // The run must be open before the filter is read, as the filter takes its mass precision from
  // the run. Without --filter the caller's filter stays untouched, so a default one passes every
  // scan.
  std::string error;
  run = OpenRun(args.run, error);
  if (!run) return Refused(error);
  if (args.filter && !ReadScanFilter(*run, *args.filter, filter))
    return Refused("not a scan filter: \"" + *args.filter + "\" (docs/raw-file-format.md gives the grammar)");
  return kExitDone;
}

// 0, or the status after a line naming the run and what its reader refused.
int CheckRun(const std::string& path, CRawfile& run, std::string (*reason)(CRawfile&)) {
  const std::string refused = reason(run);
  return refused.empty() ? kExitDone : Refused(path + ": " + refused);
}

// The grid is captured by reference and must outlive the returned function. Its rectangle is set
// only when the writer calls with the area to fill.
PageDrawing GridDrawing(Cgrid& grid) {
  return [&grid](CDC& dc, const RECT& area) {
    grid.SetRect(area);
    grid.Draw(&dc);
  };
}

bool WritePicture(const std::string& path, const std::string& ext, int width, int height, const DEVMODE& page,
                  Cgrid& grid, std::string& error) {
  const PageDrawing draw = GridDrawing(grid);
  if (ext == "png") return WritePng(path, width, height, draw, error);
  if (ext == "svg") return WriteSvg(path, width, height, draw, error);
  // RenderCommand admits three extensions, so what is left is "pdf"; its size comes from the page,
  // not from width and height.
  return WritePdf(path, page, draw, error);
}

}  // namespace

int RenderCommand(int argc, char** argv) {
  RunArguments args;
  if (const int status = ReadRunArguments(argc, argv, args)) return status;
  const std::string ext = Extension(args.output);
  if (ext != "png" && ext != "pdf" && ext != "svg")
    return Refused("the output must end in .png, .pdf or .svg: " + args.output);
  if (const int status = CheckOptionsFit(args, ext)) return status;
  int width = kDefaultWidth, height = kDefaultHeight;
  if (args.size)
    if (const int status = ReadSize(*args.size, width, height)) return status;
  DEVMODE page = DefaultPrinterPage();
  if (args.page && !PrinterPageByName(*args.page, page))
    return Refused("unknown paper: " + *args.page + " (A3, A4, A5, letter, legal, or NAME-portrait)");

  std::unique_ptr<CRawfile> run;
  CFilter filter;
  if (const int status = OpenRunWithFilter(args, run, filter)) return status;
  std::string error;
  std::unique_ptr<Cgrid> grid = args.layout ? LoadRunGrid(*args.layout, *run, error) : DefaultRunGrid(*run, filter);
  if (!grid) return Refused(error);
  int status = CheckRun(args.run, *run, UndrawableReason);
  // Skipped when the run is undrawable, so no picture is written then.
  if (status == kExitDone && !WritePicture(args.output, ext, width, height, page, *grid, error))
    status = Refused("cannot write " + args.output + ": " + error);
  // Asked again because drawing may have read further parts of the run; an earlier failure keeps
  // its own status.
  if (status == kExitDone) status = CheckRun(args.run, *run, RefusedPart);
  // The displays point into data read from the run: they go first.
  grid.reset();
  return status;
}

int LayoutCommand(int argc, char** argv) {
  RunArguments args;
  if (const int status = ReadRunArguments(argc, argv, args)) return status;
  std::unique_ptr<CRawfile> run;
  CFilter filter;
  if (const int status = OpenRunWithFilter(args, run, filter)) return status;
  std::unique_ptr<Cgrid> grid = DefaultRunGrid(*run, filter);
  std::string error;
  // Checked before saving, so a run with nothing to show writes no layout.
  int status = CheckRun(args.run, *run, UndrawableReason);
  if (status == kExitDone && !SaveRunGrid(*grid, args.output, error)) status = Refused(error);
  if (status == kExitDone) status = CheckRun(args.run, *run, RefusedPart);
  grid.reset();
  return status;
}

int FiltersCommand(int argc, char** argv) {
  // The three are the program, the command and the run.
  if (argc != 3) return UsageError("usage: " + UsageOf("filters"));
  std::string error;
  std::unique_ptr<CRawfile> run = OpenRun(argv[2], error);
  if (!run) return Refused(error);
  for (const std::string& text : FilterTexts(*run)) std::printf("%s\n", text.c_str());
  // Flushed so that the filter texts come out ahead of a refusal line on stderr, even when stdout
  // is buffered.
  std::fflush(stdout);
  return CheckRun(argv[2], *run, RefusedPart);
}
