// kstrl-host: the command-line host of the library.
//   kstrl-host demo OUTDIR   renders the demo pages into OUTDIR as PNG, PDF and SVG
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/DemoPages.h"
#include "host/DemoRenderer.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: kstrl-host demo OUTDIR\n");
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
  return Usage();
}
