/*
 * Prints a prefixed failure line and hands back its status, so callers can report and return in
 * one statement.
 */
#include "host/HostExit.h"

#include <cstdio>

namespace {

int Say(const std::string& message, int status) {
  std::fprintf(stderr, "kstrl-host: %s\n", message.c_str());
  return status;
}

}  // namespace

int Refused(const std::string& message) { return Say(message, kExitRefused); }

int UsageError(const std::string& message) { return Say(message, kExitUsage); }
