#include "host/CommandLine.h"

#include <cstring>

#include "host/HostExit.h"

namespace {

struct CommandUsage {
  const char* command;
  const char* rest;  // what follows the command
};

const CommandUsage kUsages[] = {
    {"demo", "OUTDIR"},
    {"render", "RUN.rawdb OUT.(png|pdf|svg) [--layout FILE | --filter TEXT] [--size WxH] [--page PAPER]"},
    {"layout", "RUN.rawdb FILE [--filter TEXT]"},
    {"filters", "RUN.rawdb"},
};

// An option of `render` or `layout` and the value that must follow it.
struct OptionRule {
  const char* name;
  const char* value;  // what the value is, as the usage writes it
  bool layoutTakesIt;  // render takes every option
  std::optional<std::string> RunArguments::*field;
};

const OptionRule kOptions[] = {
    {"--layout", "FILE", false, &RunArguments::layout},
    {"--filter", "TEXT", true, &RunArguments::filter},
    {"--size", "WxH", false, &RunArguments::size},
    {"--page", "PAPER", false, &RunArguments::page},
};

const OptionRule* FindOption(const char* word) {
  for (const OptionRule& rule : kOptions)
    if (std::strcmp(word, rule.name) == 0) return &rule;
  return nullptr;
}

}  // namespace

std::string UsageOf(const std::string& command) {
  for (const CommandUsage& usage : kUsages)
    if (command == usage.command) return std::string("kstrl-host ") + usage.command + " " + usage.rest;
  return {};
}

std::string Usage() {
  std::string text;
  for (const CommandUsage& usage : kUsages) text += (text.empty() ? "usage: " : "       ") + UsageOf(usage.command) + "\n";
  return text;
}

int ReadRunArguments(int argc, char** argv, RunArguments& out) {
  const std::string command = argv[1];
  int i = 2;
  // The two paths come first; a word that is an option is none of them.
  for (std::string* path : {&out.run, &out.output}) {
    if (i >= argc || FindOption(argv[i]) != nullptr) return UsageError("usage: " + UsageOf(command));
    *path = argv[i++];
  }
  for (; i < argc; ++i) {
    const OptionRule* rule = FindOption(argv[i]);
    if (rule == nullptr) return UsageError(std::string("unknown option: ") + argv[i]);
    if (command == "layout" && !rule->layoutTakesIt)
      return UsageError(std::string(rule->name) + " does not apply to layout");
    // The next word is the value, unless there is none or it is an option.
    if (i + 1 >= argc || FindOption(argv[i + 1]) != nullptr)
      return UsageError(std::string(rule->name) + " needs a value " + rule->value);
    out.*(rule->field) = argv[++i];
  }
  return kExitDone;
}
