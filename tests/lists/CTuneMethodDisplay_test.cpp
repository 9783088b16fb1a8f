/*
 * Checks a tune method display, which shows the labels and values of one segment of a run and
 * steps through the segments by pans, times or a direct choice. GetSegment counts from 0, while
 * the heading and ApplySegmentChoice count from 1. The run used by most tests has three segments
 * whose values rise with the segment (275, 280, 285), so the text tells which one was read. Files
 * without tune data and files without a mass spectrometer stream are kept apart, since they behave
 * differently.
 */
#include "lists/CTuneMethodDisplay.h"

#include "TextDisplayTesting.h"

using namespace texttest;

namespace {

class TuneMethod : public TextRunTest {};

}  // namespace

TEST_F(TuneMethod, ShowsTheSegmentsLabelsAndValues) {
  CTuneMethodDisplay display;
  display.SetDataFile(File());
  const Drawing drawing = Draw(display);
  EXPECT_EQ(Export(display), L"\r\nCapillary Temp (C):\t275\r\nSheath Gas:\t40\r\n");
  EXPECT_EQ(display.BaseTextReport()->GetWidth(0), 34);
  EXPECT_EQ(display.BaseTextReport()->GetWidth(1), 7);
  EXPECT_EQ(FirstTexts(drawing, 3), (std::vector<std::wstring>{L"RUN", L"Segment:", L"1"}));
}

TEST_F(TuneMethod, PansStepThroughTheThreeSegments) {
  // A new display starts at segment 0, so panning below fails at once. Two pans above reach index
  // 2, the third is refused and leaves the segment alone, and the heading then says 3.
  CTuneMethodDisplay display;
  display.SetDataFile(File());
  EXPECT_EQ(display.IsPanScan(), 1);
  EXPECT_EQ(display.PanBelow(), 0);
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(display.PanAbove(), 0);
  EXPECT_EQ(display.GetSegment(), 2);
  const Drawing drawing = Draw(display);
  EXPECT_EQ(FirstTexts(drawing, 3), (std::vector<std::wstring>{L"RUN", L"Segment:", L"3"}));
  EXPECT_EQ(Export(display), L"\r\nCapillary Temp (C):\t285\r\nSheath Gas:\t42\r\n");
}

TEST_F(TuneMethod, ATimeShowsTheSegmentOfTheScanThen) {
  CTuneMethodDisplay display;
  display.SetDataFile(File());
  // Only the start matters: the end of 0.0 lies before it and the call still succeeds. The segment
  // is all that is kept, so GetTimeRange goes on giving 0 to 200 and not the 2.0 passed in.
  EXPECT_EQ(display.SetTimeRange(2.0, 0.0), 1);  // scan 4, the second segment
  EXPECT_EQ(display.GetSegment(), 1);
  double start = -1.0, end = -1.0;
  display.GetTimeRange(&start, &end);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 200.0);
  display.GetTimeLimits(&start, &end);
  EXPECT_EQ(start, 0.5);
  EXPECT_EQ(end, 3.0);
  display.GetMassLimits(&start, &end);
  EXPECT_EQ(start, 100.0);
  EXPECT_EQ(end, 1500.0);

  CTuneMethodDisplay none;
  // Choice 3 is index 2. The failed SetTimeRange returns 0 but still changes the segment, so a
  // failure does not mean the display is as it was.
  none.ApplySegmentChoice(3);
  EXPECT_EQ(none.SetTimeRange(2.0, 0.0), 0);
  EXPECT_EQ(none.GetSegment(), 0) << "without a stream the segment goes back to 0";
}

TEST_F(TuneMethod, AttachingKeepsASegmentWithinTheFile) {
  CTuneMethodDisplay display;
  // The choice is made without a file, so 9 cannot be checked yet and index 8 waits for the
  // attach, which limits it to 2. That happens on the first attach only; the next one resets it to
  // 0.
  display.ApplySegmentChoice(9);
  display.SetDataFile(File());
  EXPECT_EQ(display.GetSegment(), 2) << "beyond the file: its last segment";
  display.SetDataFile(File());
  EXPECT_EQ(display.GetSegment(), 0) << "attaching again starts at the first";
}

TEST_F(TuneMethod, NoSegmentsShowTheMessageAndAnEmptyHeading) {
  textrun::Options options;
  options.withTuneData = false;
  const auto file = OtherRun(L"notune.raw", options);
  CTuneMethodDisplay display;
  display.SetDataFile(file.get());
  const Drawing drawing = Draw(display);
  // The message is a label with an empty value, hence the tab after it. The second column shrinks
  // to 0 to match.
  EXPECT_EQ(Export(display), L"\r\nNo tune method present.\t\r\n");
  EXPECT_EQ(display.BaseTextReport()->GetWidth(0), 35);
  EXPECT_EQ(display.BaseTextReport()->GetWidth(1), 0);
  ASSERT_FALSE(drawing.texts.empty());
  EXPECT_EQ(drawing.texts[0].text, L"No tune method present.");
  EXPECT_EQ(display.IsPanScan(), 0);
  EXPECT_EQ(display.OptionsRanges(0, nullptr, 0), 0);
}

TEST_F(TuneMethod, LongTextsAreCutTo79Characters) {
  // The label and value arrays are filled through a derived class, so the cut can be tested
  // without a file. Each text is cut on its own: 100 characters become 79 on both sides of the
  // tab.
  class Filled : public CTuneMethodReport {
  public:
    void Fill(const CString& label, const CString& value) {
      m_Labels.Add(label);
      m_Values.Add(value);
    }
  } report;
  report.Fill(CString(L'L', 100), CString(L'V', 100));
  report.Create();
  EXPECT_EQ(Export(report), L"\r\n" + std::wstring(79, L'L') + L"\t" + std::wstring(79, L'V') + L"\r\n");
}

TEST_F(TuneMethod, WithoutAStreamNothingIsDrawn) {
  textrun::Options options;
  options.withMS = false;
  const auto file = OtherRun(L"noms.raw", options);
  CTuneMethodDisplay display;
  display.SetDataFile(file.get());
  EXPECT_EQ(Draw(display).records, 0u);
  // Panning counts as possible here although every pan fails, unlike a file with a stream but no
  // segments, where IsPanScan gives 0.
  EXPECT_EQ(display.IsPanScan(), 1);
  EXPECT_EQ(display.PanAbove(), 0);
  EXPECT_EQ(display.Options(), 0);
  EXPECT_EQ(display.IsRange(), 1);
}

TEST_F(TuneMethod, StoresTheSegmentAndItsReservedBytes) {
  CTuneMethodDisplay display;
  display.ApplySegmentChoice(2);
  const Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &display; });
  EXPECT_EQ(stored, Concat({BaseRecords("CTuneMethodDisplay", 1, "CTuneMethodReport"), Ints({1, 0})}));

  Bytes reserved = stored;
  // The second byte from the end belongs to the last number, the reserved one. Changing it must
  // not disturb the segment before it, and storing again has to give the same bytes.
  reserved[reserved.size() - 2] = 0x5A;
  CTuneMethodDisplay* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(reserved, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetSegment(), 1);
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << loaded; }), reserved) << "reserved bytes written back";
  delete loaded;
}

TEST_F(TuneMethod, ACopyKeepsTheSegmentAndTheStream) {
  CTuneMethodDisplay display;
  display.SetDataFile(File());
  display.PanAbove();
  Draw(display);
  // The copy is drawn by itself, and 280 and 41 are the values of index 1, so both the segment and
  // the file came across.
  CTuneMethodDisplay copy(display);
  EXPECT_EQ(copy.GetSegment(), 1);
  EXPECT_EQ(copy.GetDataFile(), File());
  Draw(copy);
  EXPECT_EQ(Export(copy), L"\r\nCapillary Temp (C):\t280\r\nSheath Gas:\t41\r\n");
}
