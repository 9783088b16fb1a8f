// A fixture for display-set tests: an empty registry and the standard run,
// opened twice so that a test can tell which file a display was given.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lists/CrawDisplaySet.h"
#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"
#include "support/RegistrySandbox.h"

namespace displayset {

using Kind = CrawDisplaySet::Report;

class DisplaySetTest : public RegistrySandbox {
protected:
  static void SetUpTestSuite() {
    s_dir = std::make_unique<rawfixture::TempDir>();
    s_path = s_dir->File(L"standard.rawdb");
    ASSERT_TRUE(rawfixture::WriteStandardRun(s_path));
  }
  static void TearDownTestSuite() { s_dir.reset(); }
  void SetUp() override {
    RegistrySandbox::SetUp();
    file = std::make_unique<CRawfile>(s_path.c_str(), 0);
    other = std::make_unique<CRawfile>(s_path.c_str(), 0);
    ASSERT_FALSE(file->IsError());
    ASSERT_FALSE(other->IsError());
  }

  // The display of a kind, through its interface.
  static CrawDisplay& Display(CrawDisplaySet& set, Kind kind) {
    switch (kind) {
      case Kind::RawSpectrum:
        return set.RawSpectrumDisplay();
      case Kind::Chromatogram:
        return set.ChromatogramDisplay();
      case Kind::Map:
        return set.MapDisplay();
      case Kind::IonMap:
        return set.IonMapDisplay();
      case Kind::MassList:
        return set.MassListDisplay();
      case Kind::ScanHeader:
        return set.ScanHeaderDisplay();
      case Kind::TuneMethod:
        return set.TuneMethodDisplay();
      case Kind::StatusLog:
        return set.StatusLogDisplay();
      case Kind::ScanTypes:
        return set.ScanTypesDisplay();
      case Kind::RunHeader:
        return set.RunHeaderDisplay();
      case Kind::InstrumentMethod:
        return set.InstrumentMethodDisplay();
      case Kind::ErrorLog:
        return set.ErrorLogDisplay();
      case Kind::ProcessedSpectrum:
        break;
    }
    return set.ProcessedSpectrumDisplay();
  }

  static inline std::unique_ptr<rawfixture::TempDir> s_dir;
  static inline std::wstring s_path;
  std::unique_ptr<CRawfile> file;
  std::unique_ptr<CRawfile> other;  // the same run, another file object
};

}  // namespace displayset
