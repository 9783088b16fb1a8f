// The processed display's draws: the message without processing objects,
// the slots' scans with the host's peak labels, and the heading's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/CspecProcDisplay.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"
#include "support/ScanRun.h"
#include "support/TestProcessing.h"
#include "tests/charts/SpecScans.h"

namespace {

class ProcDisplayDraw : public RegistrySandbox {
protected:
  void SetUp() override {
    RegistrySandbox::SetUp();
    display.SetRect(RECT{0, 0, 600, 400});
  }

  // Each call draws into a metafile of its own, so the result holds the texts of one draw in the
  // order they were recorded, which After depends on. EXPECT_TRUE is used because the ASSERT
  // macros need a function that returns void.
  std::vector<std::wstring> DrawnTexts() {
    CMetaFileDC dc;
    EXPECT_TRUE(dc.Create());
    display.Draw(&dc);
    std::vector<std::wstring> texts;
    for (const recorded::Text& t : recorded::Texts(dc)) texts.push_back(t.text);
    return texts;
  }
  static bool Has(const std::vector<std::wstring>& texts, const std::wstring& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The text drawn right after `label`, empty when there is none.
  static std::wstring After(const std::vector<std::wstring>& texts, const std::wstring& label) {
    // Only the first occurrence of the label counts. A label that is the last text also gives an
    // empty string, and it + 1 is formed only after the label was found, because end() must not be
    // advanced.
    auto it = std::find(texts.begin(), texts.end(), label);
    return it != texts.end() && it + 1 != texts.end() ? *(it + 1) : std::wstring();
  }

  CspecProcDisplay display;
  TestProcessing first, second;
};

TEST_F(ProcDisplayDraw, WithoutProcessingObjectsOnlyTheMessageIsDrawn) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  display.Draw(&dc);
  const auto texts = recorded::Texts(dc);
  // The size is asserted, not just expected, because texts[0] is read next.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], (recorded::Text{70, 20, L"No processed data"}));
  const auto drawn = recorded::Of(dc, gdi::RecordOp::TextOut);
  ASSERT_EQ(drawn.size(), 1u);
  // The font comes from the state recorded with the text call, so it is the one in force when the
  // message was drawn.
  const LOGFONT& font = drawn[0]->state.font;
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  EXPECT_EQ(static_cast<int>(font.lfPitchAndFamily), 0x24);
  EXPECT_EQ(std::wstring(font.lfFaceName), L"Arial");
  EXPECT_EQ(display.GetNumScans(), 0);
}

TEST_F(ProcDisplayDraw, TwoSlotsAreDrawnWithTheHostsPeakLabels) {
  display.SetProcessingFunctionClassPointer(&first, 0);
  display.SetProcessingFunctionClassPointer(&second, 3);
  // release() gives the scan away: the test no longer deletes it once the display has it.
  display.SetDataArray(specscans::Centroids(1, 100.0, 300.0, {{150.0, 500.0}, {175.0, 800.0}}).release(), 3);
  const auto texts = DrawnTexts();
  EXPECT_EQ(After(texts, L"#"), L"1");
  EXPECT_TRUE(Has(texts, L"NL:")) << "eight scans always reach the report";
  EXPECT_TRUE(Has(texts, L"Avg MW:"));
  EXPECT_EQ(After(texts, L"Avg MW:"), L"1000.25 +- 0.50") << "decimals 2 reach the report first";
  EXPECT_TRUE(Has(texts, L"T:"));
  EXPECT_EQ(After(texts, L"-1"), L"       175.0") << "a host record's charge over its mass";
  EXPECT_EQ(display.GetNumScans(), 0) << "the copies go with the draw";
  // The slots' own scans are processed in place and kept.
  EXPECT_EQ(display.GetProcessedNumDataPoints(3), 2);
  // The peak went in with 800.0 and reads 1600.0 after the draw, so the processing changed the
  // slot's own scan and not just a copy.
  EXPECT_EQ(display.GetProcessedData(3)[1].intensity, 1600.0);
}

TEST_F(ProcDisplayDraw, HeadingEntries) {
  display.SetProcessingFunctionClassPointer(&first, 0);
  display.SetDataArray(specscans::Centroids(7, 100.0, 300.0, {{150.0, 500.0}}).release(), 0);
  display.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  display.SetNumSmoothingPoints(7);
  // The heading turns the arguments round: 3 and 6.0 are shown as "6.00,3", the last one first and
  // with two decimals.
  display.SetRefineUsage(1, 3, 6.0);
  auto texts = DrawnTexts();
  EXPECT_TRUE(Has(texts, L"RT:"));
  EXPECT_FALSE(Has(texts, L"P:")) << "no mass-spectrometer object: no time and no polarity";
  EXPECT_FALSE(Has(texts, L"SM:")) << "a centroid first scan is not smoothed";
  EXPECT_EQ(After(texts, L"RF:"), L"6.00,3");

  // Only the scan is replaced. The smoothing settings from above still hold, so the entry "7G" (7
  // points, Gaussian) appears because the scan is now a profile.
  display.SetDataArray(specscans::Profile(7, 100.0, 300.0, {{150.0, 500.0}, {151.0, 200.0}}).release(), 0);
  texts = DrawnTexts();
  EXPECT_EQ(After(texts, L"SM:"), L"7G");
}

}  // namespace

namespace {

TEST_F(ProcDisplayDraw, AScanOfAMassSpectrometerShowsTheTimeAndItsPolarity) {
  // Declared before the file, so the file is destroyed first and the directory after it.
  rawfixture::TempDir dir;
  auto file = rawfixture::OpenRun(
      dir, L"run.rawdb",
      {rawfixture::RunScan(1.5, PACKET_CENTROID, {{200.0, 10.0}}, 50.0, 1000.0, rawfixture::Event(POLARITY_NEGATIVE, 1))});
  ASSERT_NE(file, nullptr);
  display.SetProcessingFunctionClassPointer(&first, 0);
  display.SetDataArray(file->GetScan(1), 0);
  const auto texts = DrawnTexts();
  EXPECT_EQ(After(texts, L"RT:"), L"0.00") << "the stored processing time, 0 for a new display";
  EXPECT_EQ(After(texts, L"P:"), L"-");
  // substr(0, 1) of an empty string is empty, so a missing "T:" fails the comparison and does not
  // throw.
  EXPECT_EQ(After(texts, L"T:").substr(0, 1), L"-") << "the scan's own filter";
}

}  // namespace
