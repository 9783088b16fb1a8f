// Raw files and helpers for the tests of the map display: small runs written
// from tables of scans, and a display drawn into a recording.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/CmapDisplay.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CRawfileWriter.h"
#include "support/RawFixture.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"

namespace maptest {

using rawfixture::Event;
using rawfixture::Peak;
using rawfixture::Scan;
using rawfixture::Segment;

// One controller of a run: its type, run-header mass range and scans.
struct Controller {
  VirtualDeviceType type;
  double lowMass = 0.0;
  double highMass = 0.0;
  std::vector<RawScanData> scans;
  int inAcquisition = 0;  // the run is still acquired
};

inline std::unique_ptr<CRawfile> OpenFile(const rawfixture::TempDir& dir, const wchar_t* name,
                                          const std::vector<Controller>& controllers) {
  const std::wstring path = dir.File(name);
  {
    CRawfileWriter writer(path.c_str());
    for (const Controller& c : controllers) {
      RawControllerSettings settings;
      settings.lowMass = c.lowMass;
      settings.highMass = c.highMass;
      settings.inAcquisition = c.inAcquisition;
      const int handle = writer.AddController(c.type, settings);
      for (const RawScanData& scan : c.scans)
        if (!writer.AddScan(handle, scan)) return nullptr;
    }
    if (!writer.Close()) return nullptr;
  }
  auto file = std::make_unique<CRawfile>(path.c_str(), 0);
  if (file->IsError()) return nullptr;
  return file;
}

// A mass-spectrometer scan over 50 .. 1000 of MS order 1, or of order 2
// after precursor 300.
inline RawScanData MsScan(double time, std::vector<Peak> peaks, bool ms2 = false) {
  const CScanEvent event = ms2 ? Event(POLARITY_POSITIVE, 2, {300.0}) : Event(POLARITY_POSITIVE, 1);
  return Scan(time, PACKET_CENTROID, {Segment(std::move(peaks), 50.0, 1000.0)}, event);
}

inline RawScanData PdaScan(double time, std::vector<Peak> points) {
  return Scan(time, PACKET_PROFILE, {Segment(std::move(points))});
}

// Six scans from 1.0 to 4.0 min, the second and the fourth of MS order 2.
inline Controller MapRunMS() {
  return {MS_DEVICE,
          50.0,
          1000.0,
          {MsScan(1.0, {{100.2, 10.0}, {100.7, 5.0}, {101.5, 7.0}, {103.0, 4.0}}),
           MsScan(1.5, {{101.2, 50.0}}, true),
           MsScan(2.0, {{100.5, 20.0}, {102.2, 30.0}}),
           MsScan(2.5, {{103.5, 60.0}}, true),
           MsScan(3.0, {{104.2, 8.0}}),
           MsScan(4.0, {{100.1, 2.0}})}};
}

// Two PDA spectra over a run of 180 .. 220 nm: the first every 2 nm from
// 190 nm, the second with two points in 199 .. 201 nm.
inline Controller MapRunPDA() {
  std::vector<Peak> first;
  for (double w = 190.0; w <= 220.0; w += 2.0) first.push_back({w, w - 189.0});
  return {PDA_DEVICE, 180.0, 220.0, {PdaScan(1.0, first), PdaScan(2.0, {{199.0, 4.0}, {200.0, 6.0}, {203.0, 10.0}})}};
}

// A map or ion map display drawn into a fresh recording of a cell of the
// given size.
struct Drawing {
  CMetaFileDC dc;
  Drawing(CchroMapReport& display, int width = 400, int height = 300) {
    dc.Create();
    display.SetRect(RECT{0, 0, width, height});
    display.Draw(&dc);
  }
  bool Shows(const wchar_t* text) const {
    for (const recorded::Text& t : recorded::Texts(dc))
      if (t.text == text) return true;
    return false;
  }
};

// Each test with an empty registry and a folder for its runs.
class MapDisplayTest : public RegistrySandbox {
protected:
  rawfixture::TempDir dir;
};

}  // namespace maptest
