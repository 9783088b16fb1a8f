/*
 * Checks the text lines that AddApexLabelLines builds for one peak label. Each test sets options,
 * passes a label and either a stream record or null, and compares the lines in order. Stream
 * supplies records whose baseline and noise stay fixed, so only the varied values change the text.
 */
#include "engine/ApexLabelLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Lines(const ApexLabelText& t) {
  std::vector<std::wstring> out;
  for (int i = 0; i < t.count; ++i) out.push_back(t.lines[i].str());
  return out;
}

LabelPeak Stream(double mass, float resolution, signed char charge, BYTE flags) {
  return LabelPeak{mass, 100.0f, resolution, 1.5f, 0.25f, charge, flags};
}

}  // namespace

TEST(ApexLabelLines, EveryLineInItsOrder) {
  ApexLabelling o;
  o.labelX = 1;
  o.decimals = 2;
  o.scanNumber = 1;
  o.flags = 1;
  o.resolution = o.width = o.charge = o.baseline = o.noise = 1;
  o.extraLabel = 1;
  o.extraMode = 1;
  o.extraReference = 600.0;
  o.basePeak = 1;
  o.massDecimals = 3;
  o.massLabelOffset = 0.5;
  PeakLabel c;
  c.position = 500.0;
  c.scanNumber = 42;
  c.basePeak = 1.5f;
  // The width is mass over resolution: 500 / 1000000 = 0.0005, shown as 0.500mmu. The two flags
  // give the letters SE.
  const LabelPeak s = Stream(500.0, 1000000.0f, -2, kLabelSaturated | kLabelException);
  ApexLabelText t;
  AddApexLabelLines(t, o, c, &s, L"%.2f");
  // The offset lowers only the position line, 500 - 0.5 = 499.50. The extra line uses the
  // unshifted position, 600 - 500 = 100.00.
  const std::vector<std::wstring> expected = {L"42",  L"499.50",   L"SE",     L"R=1000000", L"W=0.500mmu",
                                              L"z=-2", L"B=1.50",  L"N=0.25", L"(100.00)",  L"1.500"};
  EXPECT_EQ(Lines(t), expected);
  EXPECT_TRUE(t.flag[2]) << "the flag letters are a flag line";
  EXPECT_FALSE(t.flag[1]);
  EXPECT_FALSE(t.formula[2]);
}

TEST(ApexLabelLines, StreamLinesByResolutionChargeAndFlags) {
  ApexLabelling o;
  // With the position line off, only lines from the stream record remain.
  o.labelX = 0;
  o.flags = o.resolution = o.width = o.charge = 1;
  struct Case {
    float resolution;
    signed char charge;
    BYTE flags;
    std::vector<std::wstring> lines;
  };
  // Charge 0 prints as a question mark. The reference flag gives a bare R, apart from the R= line,
  // while the fragmented flag adds no line. In the second case 500 / 250000 is 0.002, hence
  // 2.0mmu.
  const Case cases[] = {
      {0.0f, 0, 0, {L"R=0", L"z=?"}},                          // no width line for resolution 0
      {250000.0f, 3, kLabelReference, {L"R", L"R=250000", L"W=2.0mmu", L"z=3"}},
      {505051.0f, 1, kLabelFragmented, {L"R=505051", L"W=0.990mmu", L"z=1"}},  // W 0.98999: three decimals
  };
  for (const Case& k : cases) {
    const LabelPeak s = Stream(500.0, k.resolution, k.charge, k.flags);
    ApexLabelText t;
    AddApexLabelLines(t, o, PeakLabel{}, &s, L"%.1f");
    EXPECT_EQ(Lines(t), k.lines) << "resolution " << k.resolution;
  }
}

TEST(ApexLabelLines, StreamLinesNeedAStreamRecordAndExtraNeedsAMode) {
  ApexLabelling o;
  o.labelX = 1;
  o.resolution = o.charge = o.flags = 1;
  o.extraLabel = 1;
  o.extraMode = 0;
  PeakLabel c;
  c.position = 12.345;
  ApexLabelText t;
  // Without a record the resolution, charge and flag lines drop out although their options are on,
  // and mode 0 suppresses the extra line.
  AddApexLabelLines(t, o, c, nullptr, L"%.1f");
  EXPECT_EQ(Lines(t), std::vector<std::wstring>{L"12.3"});
  o.extraMode = 2;  // position - reference
  o.extraReference = 10.0;
  ApexLabelText u;
  AddApexLabelLines(u, o, c, nullptr, L"%.1f");
  EXPECT_EQ(Lines(u), (std::vector<std::wstring>{L"12.3", L"(2.3)"}));
}
