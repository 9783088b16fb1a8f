// What the tests of the chromatogram range sheet and its pages share: the
// standard fixture run opened in the host's manager and a chromatogram
// display whose plots read from it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "charts/CchroDisplay.h"
#include "data/CRawFileManager.h"
#include "dialogs/CChroRangeSheet.h"
#include "module/ModuleMain.h"
#include "platform/rawfile/CRawfile.h"
#include "resources/DialogIds.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"

class ChroRangeSheetTest : public ::testing::Test {
protected:
  using D = ScriptedUser::Dialog;

  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    ASSERT_TRUE(rawfixture::WriteStandardRun(m_path));
    m_file = m_files.Open(m_path.c_str());
    ASSERT_NE(m_file, nullptr);
  }

  // Plot i reads the trace of the detector from the fixture run.
  void Plot(int i, VirtualDeviceType device, ChroTraceTypes type, int controller = 1) {
    CchroData& trace = *m_display[i];
    trace.EnableTrace(1);
    CDataObj object(m_file, device, type, controller);
    m_display.SetTheDataObjToPlot(object, i);
    trace.SetTraceType(type);
  }
  // Plot i reads the mass range low .. high of the mass spectrometer.
  void MassPlot(int i, double low, double high) {
    Plot(i, MS_DEVICE, TRACE_MASS_RANGE);
    TraceRanges ranges;
    ranges.SetLast(low, high);
    m_display[i]->SetTraceMassRange(ranges);
  }

  rawfixture::TempDir m_dir;
  std::wstring m_path = m_dir.File(L"run.rawdb");
  CRawFileManager m_files;  // the host's
  CRawfile* m_file = nullptr;
  CchroDisplay m_display;
};
