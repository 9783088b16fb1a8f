// The small sample run in a temporary folder of its own, removed again with
// the object; the demo pages that show raw-file displays read it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/rawfile/SampleRunGenerator.h"

class SampleFile {
public:
  SampleFile() {
    std::string folder = (std::filesystem::temp_directory_path() / "kstrl-demo-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return;
    m_folder = folder;
    m_path = m_folder / "sample-run.rawdb";  // the name appears in titles and headings
    m_ok = WriteSampleRun(m_path.wstring(), SmallSampleRunSettings());
  }
  ~SampleFile() {
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
  }
  SampleFile(const SampleFile&) = delete;
  SampleFile& operator=(const SampleFile&) = delete;

  bool ok() const { return m_ok; }
  std::wstring path() const { return m_path.wstring(); }

private:
  std::filesystem::path m_folder;
  std::filesystem::path m_path;
  bool m_ok = false;
};
