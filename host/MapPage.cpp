// The map page: the map displays of the sample run, as a host shows them in
// its cells: the mass spectra of the full scans as a density map over
// retention time, the PDA spectra as a shaded 3-D overlay, and the ion map
// of the MS2 scans (product ions against their precursors).
#include <filesystem>
#include <memory>
#include <string>

#include "charts/CionmapDisplay.h"
#include "charts/CmapDisplay.h"
#include "data/CDataObj.h"
#include "host/DemoPages.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/SampleRunGenerator.h"

namespace {

// The small sample run, written once into the temporary folder and removed
// when the host ends.
class SampleRunFile {
public:
  SampleRunFile() {
    m_path = std::filesystem::temp_directory_path() / "kstrl-map-page.rawdb";
    m_written = WriteSampleRun(m_path.wstring(), SmallSampleRunSettings());
  }
  ~SampleRunFile() {
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
  }
  std::unique_ptr<CRawfile> Open() const {
    if (!m_written) return nullptr;
    auto file = std::make_unique<CRawfile>(m_path.wstring().c_str(), 0);
    return file->IsError() ? nullptr : std::move(file);
  }

private:
  std::filesystem::path m_path;
  bool m_written = false;
};

const SampleRunFile& SampleRun() {
  static const SampleRunFile run;
  return run;
}

void DrawCell(CDC& dc, CchroMapReport& display, const RECT& cell) {
  display.SetRect(cell);
  display.Draw(&dc);
}

}  // namespace

void DrawMapPage(CDC& dc) {
  const std::unique_ptr<CRawfile> file = SampleRun().Open();
  if (!file) {
    dc.TextOut(10, 10, CString(L"The sample run could not be written."));
    return;
  }

  CmapDisplay spectra;
  CDataObj ms(file.get(), MS_DEVICE);
  spectra.SetTheDataObj(ms);
  spectra.RangeFull();
  spectra.SetMassRange(100.0, 800.0);
  CFilter fullScans;
  spectra.StrToFilter(CString(L"+ ms"), &fullScans);
  spectra.SetFilter(&fullScans);
  spectra.SetStyles(30.0, 30.0, 1, CchroMapReport::Density, CchroMapReport::Shaded);
  DrawCell(dc, spectra, RECT{0, 0, 1200, 440});

  CmapDisplay absorbance;
  CDataObj pda(file.get(), PDA_DEVICE);
  absorbance.SetTheDataObj(pda);
  absorbance.RangeFull();
  absorbance.SetMassRange(200.0, 400.0);
  absorbance.SetStyles(35.0, 25.0, 1, CchroMapReport::Overlay, CchroMapReport::ShadedFramed);
  DrawCell(dc, absorbance, RECT{0, 440, 700, 900});

  CionmapDisplay ions;
  ions.SwitchToANewRawfile(CDataObj(file.get()));
  DrawCell(dc, ions, RECT{700, 440, 1200, 900});
}
