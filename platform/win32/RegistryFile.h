// The registry's text file. One section per key, values below it:
//
//   ; kstrl registry 1
//   [HKEY_CURRENT_USER\Global]
//   "Kstrl_ProporPitchFontName"=sz:"Arial"
//   "Kstrl_ProporPitchFontMinSize"=double:0.111
//   "WithNewAveraging"=dword:00000001
//   "Mass Range"=hex:00,00,00,00,00,00,24,40,...
//
// Names and texts are quoted UTF-8 with the escapes \\ \" \n \r \t and
// \uXXXX for other control characters; "@" names a key's unnamed value.
// Lines starting with ';' or '#' are comments. Doubles are written so that
// they read back exactly.
#pragma once

#include <filesystem>

#include "platform/win32/RegNode.h"

namespace win32 {

enum class RegFileLoad {
  Missing,    // no file: both trees empty
  Read,       // every line understood
  Malformed,  // read, but some lines were not understood and were skipped
  Failed,     // the file exists and could not be read; trees untouched
};

RegFileLoad LoadRegistryFile(const std::filesystem::path& file, RegNode& currentUser, RegNode& localMachine);
// Writes a temporary file beside the target and renames it over the target,
// so the file is always either the old or the new registry. False on failure.
bool SaveRegistryFile(const std::filesystem::path& file, const RegNode& currentUser, const RegNode& localMachine);

}  // namespace win32
