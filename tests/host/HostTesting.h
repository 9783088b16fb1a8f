// The host's tests: the small sample run in a folder of the test program's
// own, and `kstrl-host` commands run in-process on it with their standard
// streams captured.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/HostMain.h"
#include "platform/rawfile/SampleRunGenerator.h"
#include "support/RawFixture.h"
#include "support/RegistrySandbox.h"

class HostTest : public RegistrySandbox {
protected:
  static void SetUpTestSuite() {
    s_dir = std::make_unique<rawfixture::TempDir>();
    ASSERT_TRUE(WriteSampleRun(s_dir->File(L"run.rawdb"), SmallSampleRunSettings()));
  }
  static void TearDownTestSuite() { s_dir.reset(); }

  static std::string Path(const std::string& name) { return (s_dir->Path() / name).string(); }
  static std::string SampleRun() { return Path("run.rawdb"); }

  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The names in a folder.
  static std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  static int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

  // The words as a command line: argv[argc] is null and nothing lies beyond
  // it, so a read past the arguments is caught.
  struct CommandLine {
    explicit CommandLine(std::vector<std::string> words) : m_words(std::move(words)) {
      m_words.insert(m_words.begin(), "kstrl-host");
      for (std::string& w : m_words) m_argv.push_back(w.data());
      m_argv.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(m_words.size()); }
    char** argv() { return m_argv.data(); }

  private:
    std::vector<std::string> m_words;
    std::vector<char*> m_argv;
  };

  // Runs `kstrl-host WORDS`; `error` and `output` get what it wrote on
  // stderr and stdout.
  static int Run(std::vector<std::string> words, std::string* error = nullptr, std::string* output = nullptr) {
    CommandLine line(std::move(words));
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int status = HostMain(line.argc(), line.argv());
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    if (error) *error = err;
    if (output) *output = out;
    return status;
  }

  static inline std::unique_ptr<rawfixture::TempDir> s_dir;
};
