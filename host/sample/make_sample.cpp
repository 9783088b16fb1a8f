// kstrl-make-sample: writes the sample run as a raw file.
//   kstrl-make-sample FILE [--small] [--seed N]
//     --small   the short run the tests use (3 minutes, 4 compounds)
//     --seed N  another run of the same kind (default: the standard one)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/afx/CString.h"
#include "platform/rawfile/SampleRunGenerator.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: kstrl-make-sample FILE [--small] [--seed N]\n");
  return 2;
}

bool ParseSeed(const char* text, uint64_t& seed) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (!end || *end != '\0' || end == text) return false;
  seed = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  SampleRunSettings settings;
  bool small = false;
  uint64_t seed = settings.seed;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--small") == 0) {
      small = true;
    } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc && ParseSeed(argv[i + 1], seed)) {
      ++i;
    } else {
      return Usage();
    }
  }
  if (small) settings = SmallSampleRunSettings();
  settings.seed = seed;
  CString error;
  if (!WriteSampleRun(Utf8ToWide(argv[1]), settings, &error)) {
    std::fprintf(stderr, "kstrl-make-sample: cannot write %s: %s\n", argv[1], error.ToUtf8().c_str());
    return 1;
  }
  std::printf("%s\n", argv[1]);
  return 0;
}
