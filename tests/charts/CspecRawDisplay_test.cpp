#include <gtest/gtest.h>

#include "charts/CspecRawDisplay.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"
#include "support/SpecDataRunTest.h"

namespace {

class RawSpecDisplay : public rawfixture::SpecDataRunTest {};

TEST_F(RawSpecDisplay, EightTracesWithTraceZeroEnabled) {
  CspecRawDisplay d;
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(d[i], nullptr);
    EXPECT_EQ(d.IsTraceEnabled(i), i == 0 ? 1 : 0);
    EXPECT_EQ(d[i]->Rawfile(), nullptr);
  }
  EXPECT_NE(d[0], d[7]);
  EXPECT_EQ(d.GetHighLight(), 0);
  EXPECT_EQ(d.EnableHighlight(1), 0);
  EXPECT_EQ(d.GetFirstUnusedTrace(), 1);
}

TEST_F(RawSpecDisplay, ShownTraceNumbering) {
  CspecRawDisplay d;
  d.EnableTrace(2, 1);
  d.EnableTrace(5, 1);
  EXPECT_EQ(d.GetShownTraceNumFromDataTraceNum(5), 2);
  EXPECT_EQ(d.GetShownTraceNumFromDataTraceNum(3), 0);
  EXPECT_EQ(d.GetDataTraceNumFromShownTraceNum(1), 2);
  EXPECT_EQ(d.GetDataTraceNumFromShownTraceNum(3), 0);
  EXPECT_EQ(d.GetTotalShownTrace(), 3);
}

TEST_F(RawSpecDisplay, DataObjectToAllTracesOrOne) {
  file = Open(dir, L"run.rawdb", Scans(3));
  ASSERT_NE(file, nullptr);
  CspecRawDisplay d;
  d.EnableTrace(3, 1);
  d.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), -1, 1);
  EXPECT_EQ(d[0]->Rawfile(), file.get());
  EXPECT_EQ(d[3]->Rawfile(), file.get());
  EXPECT_EQ(d[1]->Rawfile(), nullptr);  // disabled traces lose their file
  d.SetTheDataObjToPlot(CDataObj(), 3, 0);
  EXPECT_EQ(d[0]->Rawfile(), file.get());
  EXPECT_EQ(d.IsTraceEnabled(3), 1);  // a failed binding without insure keeps the trace
  d.SetTheDataObjToPlot(CDataObj(), 3, 1);
  EXPECT_EQ(d.IsTraceEnabled(3), 0);
  EXPECT_EQ(d.DetectorType(), MS_DEVICE);
}

TEST_F(RawSpecDisplay, DrawsARunOrTheMessageOfAStreamItCannotShow) {
  CspecRawDisplay empty;
  empty.SetRect(RECT{0, 0, 400, 300});
  CMetaFileDC dc1;
  ASSERT_TRUE(dc1.Create());
  empty.Draw(&dc1);
  const auto texts = recorded::Texts(dc1);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], (recorded::Text{10, 10, L"This detector stream doesn't contain any scan data."}));

  file = Open(dir, L"run.rawdb", Scans(3));
  ASSERT_NE(file, nullptr);
  CspecRawDisplay d;
  d.SetRect(RECT{0, 0, 400, 300});
  d.SetDataFile(file.get());
  d[0]->SetScanRange(1, 3, 0, 0);
  EXPECT_EQ(d[0]->IsDataValid(), 0);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  d.Draw(&dc);
  EXPECT_FALSE(recorded::Texts(dc).empty());
  EXPECT_EQ(d.GetNumScans(), 0);  // the spectra are released after the draw
}

}  // namespace
