// kstrl-host: the command-line host of the library.
//   kstrl-host demo OUTDIR   renders the demo pages into OUTDIR as PNG, PDF and SVG
//   kstrl-host render RUN.rawdb OUT.(png|pdf|svg) [--layout FILE] [--size WxH] [--page PAPER]
//                            draws a grid of display sets bound to the run: the
//                            default two by two grid, or the layout in FILE;
//                            PNG and SVG at WxH pixels (1600x1000), PDF on the
//                            paper named (A4 landscape; A3, A5, letter, legal,
//                            NAME-portrait)
//   kstrl-host layout RUN.rawdb FILE
//                            writes the default grid as a layout file
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/DemoPages.h"
#include "host/DemoRenderer.h"
#include "host/RunCommands.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: kstrl-host demo OUTDIR\n"
               "       kstrl-host render RUN.rawdb OUT.(png|pdf|svg) [--layout FILE] [--size WxH] [--page PAPER]\n"
               "       kstrl-host layout RUN.rawdb FILE\n");
  return 2;
}

int Demo(const char* directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    std::fprintf(stderr, "kstrl-host: cannot create %s: %s\n", directory, error.message().c_str());
    return 1;
  }
  int failures = 0;
  for (const DemoPage& page : DemoPages()) {
    if (RenderDemoPage(page, directory)) {
      std::printf("%s/%s.png .pdf .svg\n", directory, page.name);
    } else {
      ++failures;
    }
  }
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "demo") == 0) return Demo(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "render") == 0) return RenderCommand(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "layout") == 0) return LayoutCommand(argc, argv);
  return Usage();
}
