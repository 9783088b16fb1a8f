// The exit statuses of `kstrl-host` and the one line on stderr that goes
// with a failure ("kstrl-host: ..."):
//   0 done; 1 a run, layout, picture or value refused; 2 a usage error.
#pragma once

#include <string>

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Each writes the line and returns its status.
int Refused(const std::string& message);
int UsageError(const std::string& message);
