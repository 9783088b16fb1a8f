// The command lines of `kstrl-host`: the usage of each command, and the
// words of `render` and `layout` (two paths, then options, each option
// followed by its value) read into RunArguments.
#pragma once

#include <optional>
#include <string>

// Every command's usage, one line each.
std::string Usage();
// The usage line of one command ("render", ...); empty for another word.
std::string UsageOf(const std::string& command);

struct RunArguments {
  std::string run;                    // RUN.rawdb
  std::string output;                 // the picture (render) or layout file (layout)
  std::optional<std::string> layout;  // --layout FILE
  std::optional<std::string> filter;  // --filter TEXT
  std::optional<std::string> size;    // --size WxH
  std::optional<std::string> page;    // --page PAPER
};

// Reads argv[2] .. argv[argc - 1] of `render` or `layout` (argv[1]): 0, or
// the usage-error status after its line (a path missing, an option the
// command does not take or one without its value).
int ReadRunArguments(int argc, char** argv, RunArguments& out);
