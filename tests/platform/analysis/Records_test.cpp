/*
 * Checks the memory layout and default values of the analysis records, and how the event list
 * answers for a given time. The layout tests read raw bytes at fixed offsets instead of going
 * through the members, so moving, resizing or reordering a field fails here even though the code
 * still compiles. The event test builds a small list and queries it before, at and after each
 * change.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/analysis/CCorvidEventList.h"
#include "platform/analysis/Options.h"
#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/analysis/PeakInfo.h"
#include "platform/analysis/PeakPurityInfo.h"

namespace {

// Copies the bytes out with memcpy, which is valid at any alignment and for any trivially copyable
// T. The offset plus the size of T must stay inside the record; nothing here checks that.
template <class T, class R>
T ReadAt(const R& record, size_t offset) {
  T v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof v);
  return v;
}

}  // namespace

TEST(AnalysisRecords, PeakDetectionInfoDefaultsByOffset) {
  const PeakDetectionInfo info;
  struct IntAt {
    size_t offset;
    int32_t value;
  };
  struct DoubleAt {
    size_t offset;
    double value;
  };
  const IntAt ints[] = {{0, 0},    {4, 1},    {40, 0},   {44, 15},  {48, 0},   {64, 5},   {68, 3},
                        {72, 1},   {88, 0},   {224, -1}, {228, 0},  {232, 3},  {236, 10}, {240, 40},
                        {244, 10}, {248, 5},  {252, 5},  {256, 0},  {260, 0},  {280, 1},  {296, 0},
                        {300, 0},  {304, 0},  {328, 0}};
  const DoubleAt doubles[] = {{8, 0.0},    {16, 0.3},   {24, 10.0},  {32, 10.0},  {56, 5.0},   {80, 2.0},
                              {96, 5.0},   {104, 1.0},  {112, 1.1},  {120, 1.0},  {128, 0.005}, {136, 0.0},
                              {144, 45.0}, {152, 0.5},  {160, 0.0},  {264, 5.0},  {272, 1.0},  {288, 500.0},
                              {312, 0.0},  {320, 0.0},  {336, 0.0},  {344, 0.0}};
  // Collects every byte covered by the two tables, for instance 4 to 7 for the int at 4. The last
  // loop requires all other bytes to be zero, such as 168 to 223, so a new field with a nonzero
  // default has to be added to a table.
  std::set<size_t> listed;
  for (const auto& c : ints) {
    EXPECT_EQ(ReadAt<int32_t>(info, c.offset), c.value) << "int at " << c.offset;
    for (size_t b = 0; b < 4; ++b) listed.insert(c.offset + b);
  }
  for (const auto& c : doubles) {
    EXPECT_EQ(ReadAt<double>(info, c.offset), c.value) << "double at " << c.offset;
    for (size_t b = 0; b < 8; ++b) listed.insert(c.offset + b);
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(&info);
  for (size_t b = 0; b < sizeof info; ++b) {
    if (!listed.count(b)) {
      EXPECT_EQ(bytes[b], 0) << "byte " << b;
    }
  }
}

// The options are compared byte by byte, so a field added with a nonzero default fails without
// being named here.
TEST(AnalysisRecords, OptionsStartZeroAndPurityDefaults) {
  const _options options;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&options);
  for (size_t b = 0; b < sizeof options; ++b) EXPECT_EQ(bytes[b], 0) << "byte " << b;

  const PeakPurityInfo purity;
  EXPECT_EQ(purity.m_bEnabled, 0);
  EXPECT_EQ(purity.m_nScanThreshold, 3000);
  EXPECT_EQ(purity.m_dPeakCoverage, 95.0);
  EXPECT_EQ(purity.m_bLimitScanWavelength, 0);
  EXPECT_EQ(purity.m_dWavelengthLow, 190.0);
  EXPECT_EQ(purity.m_dWavelengthHigh, 800.0);
}

TEST(AnalysisRecords, PeakInfoOffsetsTheReportReads) {
  _peak_info p;
  p.m_dStartTime = 1;
  p.m_dStartHeight = 2;
  p.m_dStartBase = 3;
  p.m_dApexTime = 4;
  p.m_dApexHeight = 5;
  p.m_dApexBase = 6;
  p.m_dEndTime = 7;
  p.m_dEndHeight = 8;
  p.m_dEndBase = 9;
  p.m_dArea = 10;
  p.m_dBasePeakMass = 11;
  p.m_dNoise = 12;
  p.m_dPurity = 13;
  p.m_dLeftWidth = 14;
  p.m_dRightWidth = 15;
  // The first eleven doubles lie back to back from offset 0 and each holds its position plus one,
  // so two swapped fields show up as wrong values: m_dArea, the tenth, must read 10 at offset 72.
  for (size_t i = 0; i < 11; ++i) EXPECT_EQ(ReadAt<double>(p, 8 * i), double(i + 1));
  EXPECT_EQ(ReadAt<double>(p, 96), 12.0);
  EXPECT_EQ(ReadAt<double>(p, 120), 13.0);
  EXPECT_EQ(ReadAt<double>(p, 152), 14.0);
  EXPECT_EQ(ReadAt<double>(p, 160), 15.0);
  p.m_nFillDirection = eFillBelow;
  p.m_bNoiseIsRMS = 1;
  EXPECT_EQ(ReadAt<int16_t>(p, 246), 1);
  EXPECT_EQ(ReadAt<int32_t>(p, 248), 1);
}

// A threshold holds from its own time until the next threshold event: 5.0 from exactly 1.0, then
// 8.0 from 3.0 onwards. Before the first event the caller's fallback is returned, 10.0 at t = 0.5.
TEST(CorvidEvents, ValuesAndSwitchesOverTime) {
  CCorvidEventList events;
  events.Add({eCorvidThreshold, 1, 1.0, 5.0, 0.0});
  events.Add({eCorvidThreshold, 1, 3.0, 8.0, 0.0});
  events.Add({eCorvidInhibit, 1, 2.0, 0.0, 2.5});  // on from 2.0 to 2.5 only
  struct Case {
    double t;
    double threshold;
    bool inhibit;
  };
  const Case cases[] = {{0.5, 10.0, false}, {1.0, 5.0, false}, {2.2, 5.0, true},
                        {2.6, 5.0, false},  {3.0, 8.0, false}, {9.0, 8.0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(events.ValueAt(eCorvidThreshold, c.t, 10.0), c.threshold) << c.t;
    EXPECT_EQ(events.SwitchAt(eCorvidInhibit, c.t, false), c.inhibit) << c.t;
  }
  // Three events were added, so index 3 is one past the end and yields null.
  EXPECT_EQ(events.GetAt(3), nullptr);
  events.RemoveAt(0);
  EXPECT_EQ(events.GetSize(), 2);
  CCorvidEventList copy = events;
  EXPECT_TRUE(copy == events);
}
