// Fuzz target: the registry file. The input is read as the file; what was
// read is saved and read again, and the second save must equal the first:
// nothing read is renamed or lost on the way back.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzTarget.h"
#include "platform/win32/RegNode.h"
#include "platform/win32/RegistryFile.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto dir = std::filesystem::temp_directory_path() / ("kstrl-fuzz-registry-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return dir;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto input = Folder() / "input.reg";
  const auto first = Folder() / "first.reg";
  const auto second = Folder() / "second.reg";
  std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  win32::RegNode user, machine;
  if (win32::LoadRegistryFile(input, user, machine) == win32::RegFileLoad::Failed) return 0;
  if (!win32::SaveRegistryFile(first, user, machine)) std::abort();
  win32::RegNode user2, machine2;
  if (win32::LoadRegistryFile(first, user2, machine2) != win32::RegFileLoad::Read) std::abort();
  if (!win32::SaveRegistryFile(second, user2, machine2)) std::abort();
  if (Contents(first) != Contents(second)) std::abort();
  return 0;
}
