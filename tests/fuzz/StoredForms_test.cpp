// Every class stored in layouts keeps what it loads: the saved fuzz corpus
// holds each one as it stores itself ("stored-NAME"), and each gives the
// same bytes through load, store, load, store, as does each layout of the
// host's corpus, whose display sets were bound to a run and set up. (The
// corpus replay checks the same of every other saved input, refused ones
// aside.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "StoredRoundTrip.h"
#include "support/RegistrySandbox.h"

namespace {

namespace fs = std::filesystem;

const fs::path kArchiveInputs = fs::path(KSTRL_SOURCE_DIR) / "tests" / "fuzz";

std::vector<BYTE> Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}

const char* Name(fuzzing::RoundTripResult result) {
  switch (result) {
    case fuzzing::RoundTripResult::Refused:
      return "refused";
    case fuzzing::RoundTripResult::Kept:
      return "kept";
    case fuzzing::RoundTripResult::NotReloaded:
      return "stored what it cannot load";
    case fuzzing::RoundTripResult::Changed:
      return "stored other bytes the second time";
  }
  return "?";
}

using StoredForms = RegistrySandbox;

}  // namespace

TEST_F(StoredForms, EveryStoredClassGivesTheSameBytesThroughLoadStoreLoadStore) {
  for (const char* name : fuzzing::kStoredClasses) {
    SCOPED_TRACE(name);
    const fs::path input = kArchiveInputs / "corpus" / "archive" / (std::string("stored-") + name);
    ASSERT_TRUE(fs::is_regular_file(input)) << "the corpus holds every stored class";
    const std::vector<BYTE> bytes = Contents(input);
    ASSERT_FALSE(bytes.empty());
    const fuzzing::Pick pick = fuzzing::ReadPick(bytes[0]);
    ASSERT_NE(pick.stored, nullptr);
    EXPECT_STREQ(pick.stored->m_lpszClassName, name);
    EXPECT_TRUE(pick.currentSchema);
    EXPECT_STREQ(Name(fuzzing::RoundTrip(bytes.data(), bytes.size())), "kept");
  }
}

TEST_F(StoredForms, EverySavedLayoutGivesTheSameBytesThroughLoadStoreLoadStore) {
  // Each layout written by the host (NAME.lay), read as the grid it holds
  // from an archive named as a layout file.
  const BYTE gridInLayoutFile = 1 | 0x40 | 0x80;
  int layouts = 0;
  for (const auto& entry : fs::directory_iterator(kArchiveInputs / "corpus" / "layout")) {
    if (entry.path().extension() != ".lay") continue;  // inputs the fuzzer kept: they need not load
    SCOPED_TRACE(entry.path().filename().string());
    std::vector<BYTE> bytes = Contents(entry.path());
    bytes.insert(bytes.begin(), gridInLayoutFile);
    EXPECT_STREQ(Name(fuzzing::RoundTrip(bytes.data(), bytes.size())), "kept");
    ++layouts;
  }
  EXPECT_GT(layouts, 0);
}
