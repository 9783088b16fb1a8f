/*
 * Matches the first word against a table of commands and passes the match the whole argument list,
 * so a handler finds its own words from argv[2] on. The demo handler is defined here and goes on
 * to the remaining pages after one fails. The handler's status is returned unchanged.
 */
#include "host/HostMain.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/CommandLine.h"
#include "host/DemoPages.h"
#include "host/DemoRenderer.h"
#include "host/HostExit.h"
#include "host/RunCommands.h"

namespace {

int Demo(int argc, char** argv) {
  if (argc != 3) return UsageError("usage: " + UsageOf("demo"));
  const char* directory = argv[2];
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // A directory that already exists sets no error, so the demo can be repeated into the same
  // place.
  if (error) return Refused(std::string("cannot create ") + directory + ": " + error.message());
  int failures = 0;
  for (const DemoPage& page : DemoPages()) {
    if (RenderDemoPage(page, directory)) {
      std::printf("%s/%s.png .pdf .svg\n", directory, page.name);
    } else {
      ++failures;
    }
  }
  return failures ? kExitRefused : kExitDone;
}

}  // namespace

int HostMain(int argc, char** argv) {
  // A write beyond the file-size limit then fails with EFBIG.
  std::signal(SIGXFSZ, SIG_IGN);
  static const struct {
    const char* name;
    int (*run)(int argc, char** argv);
  } kCommands[] = {{"demo", Demo}, {"render", RenderCommand}, {"layout", LayoutCommand}, {"filters", FiltersCommand}};
  if (argc < 2) {
    std::fputs(Usage().c_str(), stderr);
    return kExitUsage;
  }
  // The comparison is exact, so "Demo" is an unknown command.
  for (const auto& command : kCommands)
    if (std::strcmp(argv[1], command.name) == 0) return command.run(argc, argv);
  return UsageError(std::string("unknown command: ") + argv[1] + " (demo, render, layout or filters)");
}
