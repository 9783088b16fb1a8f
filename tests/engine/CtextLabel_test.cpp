#include "engine/CtextLabel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/Camplify.h"
#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"

namespace {

using L = CtextLabel;

// Adds a label of the given lines at pixel point (px, py), centred above it.
int AddAt(CtextLabel& labels, std::vector<CString> lines, int px, int py, double priority, const void* key,
          int trace = 0, int justAbove = 0, bool* formula = nullptr, bool* bracket = nullptr) {
  return labels.Add(lines.data(), static_cast<int>(lines.size()), px, py, priority, L::xCentre, L::yBottom,
                    L::alignCentre, justAbove, 0, 0, px / 10.0, py / 10.0, 0, 0.0, 0.0, trace, formula, bracket, key);
}

std::vector<const void*> Keys(const CtextLabel& labels) {
  std::vector<const void*> keys;
  for (const auto& l : labels.Labels()) keys.push_back(l.key);
  return keys;
}

// The boxes a clash box holds, newest first.
struct Box {
  int left, right, top, bottom;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << ".." << b.right << " x " << b.top << ".." << b.bottom << "]";
}
std::vector<Box> Boxes(const Cclashbox& boxes) {
  std::vector<Box> out;
  for (Cclashbox::Box* b = boxes.FirstBox(); b; b = boxes.GetNext(b)) out.push_back({b->left, b->right, b->top, b->bottom});
  return out;
}

const int kKeys[8] = {};

}  // namespace

TEST(CtextLabel, KeptInDescendingPriorityNewestFirstAmongEquals) {
  CtextLabel labels;
  AddAt(labels, {L"a"}, 0, 0, 5, &kKeys[0]);
  AddAt(labels, {L"b"}, 0, 0, 10, &kKeys[1]);
  AddAt(labels, {L"c"}, 0, 0, 5, &kKeys[2]);
  AddAt(labels, {L"d"}, 0, 0, 1, &kKeys[3]);
  EXPECT_EQ(Keys(labels), (std::vector<const void*>{&kKeys[1], &kKeys[2], &kKeys[0], &kKeys[3]}));
  const CtextLabel copy(labels);
  EXPECT_EQ(Keys(copy), (std::vector<const void*>{&kKeys[1], &kKeys[0], &kKeys[2], &kKeys[3]}))
      << "copying through Add reverses equal priorities";
}

TEST(CtextLabel, BracketLinesAreWrappedOnceAndListOperations) {
  CtextLabel labels;
  bool bracket[2] = {false, true};
  AddAt(labels, {L"C6H6", L"M+H"}, 0, 0, 3, &kKeys[0], 1, 1, nullptr, bracket);
  AddAt(labels, {L"longest line"}, 0, 0, 2, &kKeys[1], 2);
  AddAt(labels, {L"x"}, 0, 0, 1, &kKeys[2], -1);
  EXPECT_EQ(labels.Labels()[0].lines[1], L"<M+H>");
  const CtextLabel copy(labels);
  EXPECT_EQ(copy.Labels()[0].lines[1], L"<M+H>") << "not wrapped again";
  EXPECT_EQ(labels.MaxLineLength(), 12);
  EXPECT_EQ(labels.MaxLinesAbove(), 2);
  EXPECT_TRUE(labels.Flagged(&kKeys[1]));
  EXPECT_FALSE(labels.Flagged(&kKeys[5]));

  labels.SwapLabels(1, 2);
  std::vector<int> traces;
  for (const auto& l : labels.Labels()) traces.push_back(l.trace);
  EXPECT_EQ(traces, (std::vector<int>{2, 1, -1})) << "labels of every trace stay so";
  EXPECT_EQ(labels.ReName(7, 8), 0);
  EXPECT_EQ(labels.ReName(1, 3), 1);
  labels.DeleteLabelsInXrange(-1.0, 1.0, 2);
  EXPECT_EQ(Keys(labels), (std::vector<const void*>{&kKeys[1], &kKeys[2]}));
  labels.DeleteLabelsInTrace(3);
  EXPECT_EQ(Keys(labels), (std::vector<const void*>{&kKeys[2]}));
  EXPECT_FALSE(labels.Remove(&kKeys[0]));
  EXPECT_TRUE(labels.Remove(&kKeys[2]));
  EXPECT_TRUE(labels.IsEmpty());
  EXPECT_EQ(labels.MaxLineLength(), 0);
  AddAt(labels, {L"y"}, 0, 0, 1, &kKeys[0], 4);
  labels.DeleteLabelsInTrace(-1);
  EXPECT_TRUE(labels.IsEmpty());
}

TEST(CtextLabel, ConvertTakesTheAmplificationAtEachPoint) {
  CtextLabel labels;
  CString line(L"p");
  labels.Add(&line, 1, 0, 0, 1.0, L::xLeft, L::yTop, L::alignLeft, 0, 0, 0, 10.0, 50.0, 1, 30.0, 50.0, 0, nullptr,
             nullptr, nullptr);
  Camplify amplify;
  amplify.Add(10.0, 0.0, 20.0);
  labels.Convert(-0.1, 0.0, 300, 2.0, 5.0, 7, &amplify);
  const auto& l = labels.Labels()[0];
  EXPECT_EQ(l.px, 17);
  EXPECT_EQ(l.py, 250);
  EXPECT_EQ(l.pointerPx, 57);
  EXPECT_EQ(l.pointerPy, 295);
  labels.Convert(-0.1, 0.0, 300, 2.0, 5.0, 7, nullptr);
  EXPECT_EQ(labels.Labels()[0].py, 295);
}

TEST(CtextLabel, StoredFormIsA128ByteRecordAndItsLines) {
  CtextLabel labels;
  labels.SetRect(RECT{0, 0, 400, 300});
  CString lines[2] = {L"first", L"C6H6"};
  bool formula[2] = {false, true};
  labels.Add(lines, 2, 11, 12, 42.5, L::xRight, L::yMiddle, L::alignRight, 1, 1, 1, 1.5, 2.5, 1, 3.5, 4.5, 6,
             formula, nullptr, &kKeys[0]);
  const Bytes base = StoreToBytes([](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(CdrawnRect)); });
  Bytes bytes = StoreToBytes([&](CArchive& ar) { labels.Serialize(ar); });
  const Bytes strings = StoreToBytes([&](CArchive& ar) { ar << lines[0] << lines[1]; });
  const size_t at = base.size() + 16 + 1;
  ASSERT_EQ(bytes.size(), at + 128 + strings.size());
  EXPECT_EQ(bytes[at - 1], 0) << "not empty";
  const auto word = [&](size_t offset) {
    int32_t v;
    std::memcpy(&v, bytes.data() + at + offset, 4);
    return v;
  };
  const auto real = [&](size_t offset) {
    double v;
    std::memcpy(&v, bytes.data() + at + offset, 8);
    return v;
  };
  EXPECT_EQ(word(0), 0) << "the last record";
  EXPECT_EQ(real(8), 42.5);
  const std::pair<size_t, int32_t> words[] = {{16, 11}, {20, 12}, {36, 2}, {40, 2}, {44, 1}, {48, 1}, {52, 2},
                                              {56, 1},  {60, 1},  {80, 1}, {112, 6}};
  for (const auto& [offset, value] : words) EXPECT_EQ(word(offset), value) << "offset " << offset;
  const std::pair<size_t, double> reals[] = {{64, 1.5}, {72, 2.5}, {88, 3.5}, {96, 4.5}};
  for (const auto& [offset, value] : reals) EXPECT_EQ(real(offset), value) << "offset " << offset;
  EXPECT_EQ(bytes[at + 116], 1) << "drawn";
  for (size_t offset : {4u, 24u, 28u, 32u, 84u, 117u, 118u, 119u, 120u, 124u}) EXPECT_EQ(bytes[at + offset], 0) << offset;
  EXPECT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at + 128), bytes.end()), strings);

  CtextLabel loaded;
  AddAt(loaded, {L"old"}, 0, 0, 1, nullptr);
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              ar.SetObjectSchema(1);
              loaded.Serialize(ar);
            }),
            0u);
  ASSERT_EQ(loaded.Labels().size(), 1u);
  const auto& l = loaded.Labels()[0];
  EXPECT_EQ(l.priority, 42.5);
  EXPECT_EQ(l.lines, (std::vector<CString>{L"first", L"C6H6"}));
  EXPECT_EQ(l.xAnchor, L::xRight);
  EXPECT_EQ(l.yAnchor, L::yMiddle);
  EXPECT_EQ(l.align, L::alignRight);
  EXPECT_EQ(l.trace, 6);
  EXPECT_EQ(l.pointerY, 4.5);
  EXPECT_EQ(l.key, nullptr);
  EXPECT_TRUE(l.formula.empty()) << "formula lines load as plain text";
  EXPECT_EQ(loaded.GetRect().right, 400);

  // A line count that is negative or more than the archive holds is corrupt.
  for (int32_t count : {-1, 3, 0x7FFFFFFF}) {
    Bytes corrupt = bytes;
    std::memcpy(corrupt.data() + at + 36, &count, 4);
    EXPECT_TRUE(Raises<CArchiveException>([&] {
      LoadFromBytes(corrupt, [&](CArchive& ar) {
        ar.SetObjectSchema(1);
        loaded.Serialize(ar);
      });
    })) << count;
  }
  EXPECT_EQ(loaded.Labels().size(), 1u) << "a refused load leaves the list";
}

namespace {

// Labels on a 400 x 300 plot, drawn on a recording context without an
// attribute context with a 15-pixel font: 10 x 15 per character, so the
// sideways step is 3, the upward step 7, the text gap 3 (with sideways
// moves) and the lead-in 1.  A label "abcd" is 48 x 15 (margins of 4).
class CtextLabelDraw : public testing::Test {
protected:
  void SetUp() override {
    labels.SetRect(RECT{0, 0, 400, 300});
    labels.SetRotate(0, &font);
    labels.SetMaxShift(10);
    labels.SetClashbox(&boxes);
    labels.SetProtection(0, 1);
  }

  CfontAttributes font = TestFont(-15);
  RecordingWithFont dc{font};
  CtextLabel labels;
  Cclashbox boxes;
};

}  // namespace

TEST_F(CtextLabelDraw, SidewaysSearchOrder) {
  // The label centred above (200, 100) spans 176..224 by 85..100 at offset s.
  struct Case {
    Box blocker;
    int offset;  // the one taken; 99 when none is free
  };
  const Case cases[] = {
      {{390, 400, 0, 10}, 0},
      {{177, 181, 85, 100}, 6},    // 0 and 3 blocked: right before left
      {{0, 187, 85, 100}, 12},     // up to 9 and every left offset blocked: 12 is still tried
      {{223, 240, 85, 100}, -3},   // every right offset blocked
      {{212, 300, 85, 100}, -12},  // all but the last
      {{209, 300, 85, 100}, 99},   // all
  };
  for (const auto& c : cases) {
    boxes.Clear();
    boxes.Add(c.blocker.left, c.blocker.right, c.blocker.top, c.blocker.bottom, nullptr);
    labels.Clear();
    AddAt(labels, {L"abcd"}, 200, 100, 1.0, &kKeys[0]);
    RecordingWithFont out(font);
    labels.Draw(&out);
    SCOPED_TRACE(testing::Message() << "blocked " << c.blocker);
    EXPECT_EQ(labels.Flagged(&kKeys[0]), c.offset != 99);
    if (c.offset == 99) {
      EXPECT_TRUE(recorded::Texts(out).empty());
      continue;
    }
    const int s = c.offset;
    std::vector<Box> expected;
    if (s != 0) expected.push_back({std::min(200, 200 + s), std::max(200, 200 + s), 98, 99});  // the leader
    expected.push_back({176 + s, 224 + s, 85, 100});
    expected.push_back(c.blocker);
    EXPECT_EQ(Boxes(boxes), expected);
    EXPECT_EQ(recorded::Texts(out), (std::vector<recorded::Text>{{200 + s, 97, L"abcd"}}));
    const auto segments = recorded::Segments(out);
    if (s == 0)
      EXPECT_TRUE(segments.empty());
    else
      EXPECT_EQ(segments, (std::vector<recorded::Segment>{{200, 99, 200 + s, 98}}));
  }
}

TEST_F(CtextLabelDraw, WithoutSidewaysMovesAClashSkipsTheLabelAndPriorityWins) {
  labels.SetMaxShift(0);
  labels.SetBoxed(1);
  AddAt(labels, {L"abcd"}, 200, 100, 1.0, &kKeys[0]);
  AddAt(labels, {L"wxyz"}, 205, 100, 2.0, &kKeys[1]);
  labels.Draw(&dc);
  EXPECT_TRUE(labels.Flagged(&kKeys[1]));
  EXPECT_FALSE(labels.Flagged(&kKeys[0]));
  // Text gap trunc(15 x 0.2) = 3; a frame inside the box.
  EXPECT_EQ(recorded::Texts(dc), (std::vector<recorded::Text>{{205, 97, L"wxyz"}}));
  const std::vector<recorded::Segment> frame = {{182, 85, 228, 85}, {228, 85, 228, 100}, {228, 100, 182, 100},
                                                {182, 100, 182, 85}};
  EXPECT_EQ(recorded::Segments(dc), frame);
}

TEST_F(CtextLabelDraw, TestDrawRecordsNothingAndDrawFlaggedDrawsWhatFitted) {
  labels.SetMaxShift(0);
  boxes.Add(0, 10, 0, 10, nullptr);
  AddAt(labels, {L"abcd"}, 200, 100, 1.0, &kKeys[0]);  // clashes with the label placed before it
  AddAt(labels, {L"efgh"}, 205, 100, 2.0, &kKeys[1]);
  labels.TestDraw(&dc);
  EXPECT_TRUE(recorded::Texts(dc).empty());
  EXPECT_EQ(Boxes(boxes), (std::vector<Box>{{0, 10, 0, 10}})) << "the given clash box is unchanged";
  EXPECT_FALSE(labels.Flagged(&kKeys[0]));
  EXPECT_TRUE(labels.Flagged(&kKeys[1]));
  boxes.Clear();
  labels.DrawFlagged(&dc);
  EXPECT_EQ(recorded::Texts(dc), (std::vector<recorded::Text>{{205, 97, L"efgh"}}));
  EXPECT_EQ(Boxes(boxes), (std::vector<Box>{{181, 229, 85, 100}}));
  EXPECT_FALSE(labels.Flagged(&kKeys[0])) << "flagged mode leaves the flags";
}

TEST_F(CtextLabelDraw, JustAboveTheGraphSitsOnTheTracesAndMovesUp) {
  Ccollision skyline(0, 399, 300);
  labels.SetCollision(&skyline);
  labels.SetProtection(1, 1);
  // The point's column is the highest under the box: no leader.
  skyline.TraceHeight(200, 150);
  AddAt(labels, {L"abcd"}, 200, 150, 1.0, &kKeys[0], 0, 1);
  labels.Draw(&dc);
  EXPECT_EQ(recorded::Texts(dc), (std::vector<recorded::Text>{{200, 146, L"abcd"}}));
  EXPECT_TRUE(recorded::Segments(dc).empty());

  // A higher trace left of it keeps the shifted boxes off, and labels on
  // both sides keep it off its place: it moves up by 7 twice and is joined
  // to the point from 1 pixel above the trace top.
  skyline.TraceHeight(170, 50);
  boxes.Clear();
  boxes.Add(100, 199, 140, 150, nullptr);
  boxes.Add(201, 300, 140, 150, nullptr);
  RecordingWithFont moved(font);
  labels.Draw(&moved);
  EXPECT_EQ(recorded::Texts(moved), (std::vector<recorded::Text>{{200, 132, L"abcd"}}));
  EXPECT_EQ(recorded::Segments(moved), (std::vector<recorded::Segment>{{200, 148, 200, 133}}));
}

TEST_F(CtextLabelDraw, FormulaLinesUseTheFormulaWriterUntilStored) {
  labels.SetMaxShift(0);
  bool formula[1] = {true};
  AddAt(labels, {L"C6H6"}, 200, 100, 1.0, &kKeys[0], 0, 0, formula);
  labels.Draw(&dc);
  EXPECT_GT(recorded::Texts(dc).size(), 1u) << "written run by run";

  CtextLabel loaded;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { labels.Serialize(ar); });
  LoadFromBytes(bytes, [&](CArchive& ar) {
    ar.SetObjectSchema(1);
    loaded.Serialize(ar);
  });
  loaded.SetRotate(0, &font);
  RecordingWithFont plain(font);
  loaded.Draw(&plain);
  const auto texts = recorded::Texts(plain);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"C6H6");
}

TEST_F(CtextLabelDraw, ACentredFormulaLineStartsInsideItsBox) {
  // One line: the box is as wide as the line, so centred and left-aligned
  // lines start at the same place; a shorter formula line under a wider
  // plain one starts half the difference further right.
  labels.SetMaxShift(0);
  const auto firstRunX = [&](L::TextAlign align, std::vector<CString> lines, bool* formula) {
    labels.Clear();
    boxes.Clear();
    labels.Add(lines.data(), static_cast<int>(lines.size()), 200, 100, 1.0, L::xCentre, L::yBottom, align, 0, 0,
               0, 20.0, 10.0, 0, 0.0, 0.0, 0, formula, nullptr, &kKeys[0]);
    RecordingWithFont out(font);
    labels.Draw(&out);
    // The formula line is the last; its first run follows the plain lines.
    const auto texts = recorded::Texts(out);
    const size_t plain = lines.size() - 1;
    return texts.size() > plain ? texts[plain].x : -1;
  };
  bool one[1] = {true};
  const int left = firstRunX(L::alignLeft, {L"C6H6"}, one);
  EXPECT_EQ(firstRunX(L::alignCentre, {L"C6H6"}, one), left);
  bool second[2] = {false, true};
  const int wide = firstRunX(L::alignLeft, {L"abcdefgh", L"CO"}, second);
  EXPECT_EQ(firstRunX(L::alignCentre, {L"abcdefgh", L"CO"}, second), wide + (8 - 2) * 10 / 2);
}

TEST_F(CtextLabelDraw, TurnedLabelsReadUpwards) {
  labels.SetMaxShift(0);
  labels.SetRotate(1, &font);
  AddAt(labels, {L"abcd"}, 200, 100, 1.0, &kKeys[0]);
  labels.Draw(&dc);
  // A box one line (15) wide and 40 + 2 x 3 high; the line sits a third of
  // a line right of the centre, 3 above the bottom.
  EXPECT_EQ(Boxes(boxes), (std::vector<Box>{{193, 208, 54, 100}}));
  const auto texts = recorded::Of(dc, gdi::RecordOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(CPoint(texts[0]->points[0]), CPoint(205, 97));
  EXPECT_EQ(texts[0]->state.font.lfEscapement, 900);
  EXPECT_EQ(texts[0]->state.textAlign, TA_BASELINE | TA_LEFT);
}
