/*
 * Checks what the display interface answers by default, how the class-wide mass limits are read
 * from the registry, and how annotation and marker records become labels and markers. BareDisplay
 * supplies an object to call the interface on. Constructing a display is what triggers the
 * registry read, so a test must store its mass range before it creates one. The limits and their
 * "already read" flag are static and shared by all displays, which is why the fixture resets and
 * restores them. Labels are inspected directly, while markers are read back from the bytes their
 * list serializes.
 */
#include "charts/CrawDisplay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "BareDisplay.h"
#include "engine/CInfoString.h"
#include "engine/CMarker.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"

using win32::RegRoot;

namespace {

// Each test starts with the registry limits not read and an empty registry.
class DisplayInterface : public RegistrySandbox {
protected:
  // The base fixture comes first, so that its sandbox is in place before a display can read the
  // registry. The class-wide values are saved before they are overwritten, as TearDown needs the
  // old ones.
  void SetUp() override {
    RegistrySandbox::SetUp();
    m_savedInitialized = CrawDisplay::m_bInitialized;
    m_savedLimits = CrawDisplay::m_RegLimits;
    // Zero makes the next constructed display read the registry.
    CrawDisplay::m_bInitialized = 0;
    // No test expects -1, so limits that a constructor failed to fill in stand out.
    CrawDisplay::m_RegLimits = {-1.0, -1.0};
  }
  // The class-wide limits go back to what the other tests of the program see.
  void TearDown() override {
    // Without this, a later test in the same program would find the flag at 1 and keep the limits
    // of a sandbox that is gone.
    CrawDisplay::m_bInitialized = m_savedInitialized;
    CrawDisplay::m_RegLimits = m_savedLimits;
    RegistrySandbox::TearDown();
  }
  // Writes the range as one 16-byte value, the low limit in bytes 0 to 7 and the high one in bytes
  // 8 to 15, both as raw doubles. A second call replaces the first range.
  static void StoreMassRange(double low, double high) {
    std::vector<BYTE> bytes(16);
    std::memcpy(bytes.data(), &low, 8);
    std::memcpy(bytes.data() + 8, &high, 8);
    Store().CreateKey(RegRoot::CurrentUser, kMassSpecDefaultsPath);
    Store().SetValue(RegRoot::CurrentUser, kMassSpecDefaultsPath, L"Mass Range", bytes);
  }
  // Exact comparison of doubles is right here because the limits are copied bit for bit and never
  // calculated.
  static void ExpectLimits(double low, double high) {
    EXPECT_EQ(CrawDisplay::m_RegLimits.low, low);
    EXPECT_EQ(CrawDisplay::m_RegLimits.high, high);
  }

private:
  int m_savedInitialized = 0;
  decltype(CrawDisplay::m_RegLimits) m_savedLimits{};
};

// The local variables start with recognisable values (7, 8, 5 and 9), so a refused operation that
// still wrote to its output would be noticed at the end.
TEST_F(DisplayInterface, EveryOperationADisplayNeedNotAnswerIsRefusedByTheInterface) {
  BareDisplay bare;
  // Calling through the base reference makes the compiler use the interface's own declarations and
  // default arguments.
  CrawDisplay& d = bare;
  CInfoString info;
  double value = 7.0, other = 8.0;
  int count = 5;
  CrawDisplay::SubtractSettings settings;
  settings.useRegion1 = 9;
  // Each lambda turns its result into a long long, so flags, enums, sizes and a pointer test fit
  // one table. The axis rows add the answers for both axes. Two rows do not expect 0: the
  // normalization mode is percent of base, and panning up counts as valid.
  const struct {
    const char* slot;
    std::function<long long()> call;
    long long expected;
  } cases[] = {
      {"GetTraceDescription", [&] { return d.GetTraceDescription(0, info); }, 0},
      {"IsAnnotation", [&] { return d.IsAnnotation(); }, 0},
      {"IsExpandY", [&] { return d.IsExpandY(CrawDisplay::XAxis) + d.IsExpandY(CrawDisplay::YAxis); }, 0},
      {"IsExpandX", [&] { return d.IsExpandX(CrawDisplay::XAxis) + d.IsExpandX(CrawDisplay::YAxis); }, 0},
      {"IsPanDrag", [&] { return d.IsPanDrag(); }, 0},
      {"IsPanScan", [&] { return d.IsPanScan(); }, 0},
      {"IsAmplify", [&] { return d.IsAmplify(); }, 0},
      {"IsSubtractReg", [&] { return d.IsSubtractReg(); }, 0},
      {"IsAutoFilter", [&] { return d.IsAutoFilter(); }, 0},
      {"IsOther", [&] { return d.IsOther(); }, 0},
      {"IsRange", [&] { return d.IsRange(); }, 0},
      {"GetNormMode", [&] { return d.GetNormMode(); }, Ctrace::PercentOfBase},
      {"IsPercent0To100", [&] { return d.IsPercent0To100(); }, 0},
      {"ExpandVertical", [&] { return d.ExpandVertical(); }, 0},
      {"ContractVertical", [&] { return d.ContractVertical(); }, 0},
      {"ResetVertical", [&] { return d.ResetVertical(); }, 0},
      {"VScroll", [&] { return d.VScroll(1, 0, nullptr, &count); }, 0},
      {"HitTestMarker", [&] { return d.HitTestMarker(nullptr, CPoint(1, 1), nullptr, nullptr, nullptr); }, 0},
      {"HitTestDetectedMarker",
       [&] { return d.HitTestDetectedMarker(nullptr, CPoint(1, 1), nullptr, nullptr, nullptr, 0); }, 0},
      {"AutoFilter", [&] { return d.AutoFilter(); }, 0},
      {"SubtractReg", [&] { return d.SubtractReg(1, 1.0, 2.0); }, 0},
      {"ClearSubtract", [&] { return d.ClearSubtract(1); }, 0},
      {"GetSubtractSettings", [&] { return d.GetSubtractSettings(&settings); }, 0},
      {"GetHighestPeakInRange", [&] { return d.GetHighestPeakInRange(1.0, 2.0, value); }, 0},
      {"GetProcessedPeakLabelData", [&] { return d.GetProcessedPeakLabelData(count) != nullptr; }, 0},
      {"GetCalculatedMassAndStdDeviation", [&] { return d.GetCalculatedMassAndStdDeviation(value, other); }, 0},
      {"LabelMassPeakWithCharge", [&] { d.LabelMassPeakWithCharge(); return 0LL; }, 0},
      {"GetProcessingFiltersFlag", [&] { return d.GetProcessingFiltersFlag(); }, 0},
      {"GetProcessingFilters", [&] { return d.GetProcessingFilters()->GetSize(); }, 0},
      {"PanUpValid", [&] { return d.PanUpValid(); }, 1},
  };
  // The slot name is printed on failure, since the loop gives every row the same source line.
  for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.slot;
  EXPECT_EQ(bare.UseLimits(), 1);
  // Nothing handed in is written.
  EXPECT_EQ(value, 7.0);
  EXPECT_EQ(other, 8.0);
  EXPECT_EQ(count, 5);
  // The settings structure was passed by pointer, and its 9 shows that the refusal left it alone.
  EXPECT_EQ(settings.useRegion1, 9);
}

// The list passed in is changed after the call, and the display must still return the old text. A
// display that merely kept the pointer would return "changed".
TEST_F(DisplayInterface, ProcessingFiltersAreACopyOwnedByTheDisplay) {
  BareDisplay d;
  CStringArray filters;
  filters.Add(L"ms2");
  filters.Add(L"+ c Full ms");
  d.SetProcessingFiltersFlag(3);
  d.SetProcessingFilters(&filters);
  filters.SetAt(0, L"changed");
  EXPECT_EQ(d.GetProcessingFiltersFlag(), 3);
  ASSERT_EQ(d.GetProcessingFilters()->GetSize(), 2);
  ASSERT_NE(d.GetProcessingFilters(), nullptr);
  EXPECT_EQ(d.GetProcessingFilters()->GetAt(0), L"ms2");
  EXPECT_EQ(d.GetProcessingFilters()->GetAt(1), L"+ c Full ms");

  // A copied display starts afresh.
  d.UseLimitsFromFile(0);
  // The source now has its limits switched off, flag 3 and two filters, so the 1, the 0 and the
  // empty list seen in the copy cannot have been copied.
  const BareDisplay copy(d);
  EXPECT_EQ(copy.UseLimits(), 1);
  EXPECT_EQ(const_cast<BareDisplay&>(copy).GetProcessingFiltersFlag(), 0);
  EXPECT_EQ(const_cast<BareDisplay&>(copy).GetProcessingFilters()->GetSize(), 0);

  // Null is a valid argument that empties the list. The getter still returns a list object, so
  // callers can ask for its size without a null test.
  d.SetProcessingFilters(nullptr);
  ASSERT_NE(d.GetProcessingFilters(), nullptr);
  EXPECT_EQ(d.GetProcessingFilters()->GetSize(), 0);
}

// Without the key, a constructor sets 10 to 2000 but leaves the flag at 0, so each later display
// tries the registry again until the key exists.
TEST_F(DisplayInterface, MissingDefaultsKeyGivesTheDefaultLimitsAndIsTriedAgain) {
  { BareDisplay first; }
  ExpectLimits(10.0, 2000.0);
  EXPECT_EQ(CrawDisplay::m_bInitialized, 0);
  // Spoiling the limits shows that the second display writes the defaults itself instead of
  // leaving what the first one set.
  CrawDisplay::m_RegLimits = {1.0, 2.0};
  { BareDisplay second; }
  ExpectLimits(10.0, 2000.0);
  EXPECT_EQ(CrawDisplay::m_bInitialized, 0);

  // The key appears only now. The third display finds it, takes 50 to 650 and sets the flag.
  StoreMassRange(50.0, 650.0);
  { BareDisplay third; }
  ExpectLimits(50.0, 650.0);
  EXPECT_EQ(CrawDisplay::m_bInitialized, 1);
}

TEST_F(DisplayInterface, MassRangeIsReadOnceByTheFirstDisplay) {
  StoreMassRange(50.0, 650.0);
  { BareDisplay first; }
  // The flag is already 1, so this new range has no effect on the second display.
  StoreMassRange(100.0, 200.0);
  { BareDisplay second; }
  ExpectLimits(50.0, 650.0);
  EXPECT_EQ(CrawDisplay::m_bInitialized, 1);
}

// The limits are the same 10 to 2000 as without the key, but here the flag becomes 1, so the read
// counts as done and is not repeated.
TEST_F(DisplayInterface, ExistingKeyWithoutTheValueTakesWhatTheRegistryLibraryGives) {
  Store().CreateKey(RegRoot::CurrentUser, kMassSpecDefaultsPath);
  { BareDisplay d; }
  ExpectLimits(10.0, 2000.0);
  EXPECT_EQ(CrawDisplay::m_bInitialized, 1);
}

// Labels and markers.

struct LineCase {
  const wchar_t* text;
  // The expected lines in order; an empty list means a label without lines, which differs from one
  // empty line.
  std::vector<const wchar_t*> lines;
};

TEST_F(DisplayInterface, AnnotationTextIsSplitAtCarriageReturnsIntoAtMostTwentyLines) {
  CString many;
  // Builds L0 to L24, each with its own separator, which is five lines more than a label takes.
  for (int i = 0; i < 25; ++i) many += CString(L"L") + CString(std::to_wstring(i).c_str()) + L"\r\n";
  const LineCase cases[] = {
      {L"a\r\nb\rc\n", {L"a", L"b", L"c\n"}},  // an LF not after a CR stays in the line
      {L"", {}},
      {L"one", {L"one"}},
      {L"a\r\n", {L"a"}},         // a final separator makes no empty line
      {L"\r", {L""}},
      {L"a\r\rb", {L"a", L"", L"b"}},
      {L"a\r\n\nb", {L"a", L"\nb"}},  // only one LF belongs to the separator
  };
  BareDisplay d;
  for (const LineCase& c : cases) {
    CtextLabel labels;
    CrawDisplay::Annotation a;
    a.text = c.text;
    d.AddAnnotation(a, labels, 1.0, 2.0, 3.0, 4.0, 0);
    // Even empty text yields one label. The check is fatal because the next line indexes the first
    // label.
    ASSERT_EQ(labels.Labels().size(), 1u);
    const std::vector<CString>& got = labels.Labels()[0].lines;
    // The sizes must agree before the loop, which uses the same index on both lists.
    ASSERT_EQ(got.size(), c.lines.size()) << WideToUtf8(c.text);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.lines[i]);
  }

  CtextLabel labels;
  CrawDisplay::Annotation a;
  a.text = many;
  d.AddAnnotation(a, labels, 0.0, 0.0, 0.0, 0.0, 0);
  const std::vector<CString>& got = labels.Labels()[0].lines;
  // The first 20 lines are kept, so index 19 holds L19. L20 to L24 are dropped and not appended to
  // the last line.
  ASSERT_EQ(got.size(), 20u);
  EXPECT_EQ(got[19], L"L19");
}

TEST_F(DisplayInterface, AnnotationRecordBecomesOneLabelWithItsPlacement) {
  // Mode 0 anchors the label's bottom and places it just above the graph, 1 anchors the bottom
  // only, and 2 anchors the top. The unknown mode -1 is treated like 1.
  const struct {
    int heightMode;
    CtextLabel::YAnchor yAnchor;
    int justAboveGraph;
  } modes[] = {{0, CtextLabel::yBottom, 1}, {1, CtextLabel::yBottom, 0}, {2, CtextLabel::yTop, 0},
               {-1, CtextLabel::yBottom, 0}};
  BareDisplay d;
  for (const auto& m : modes) {
    CtextLabel labels;
    CrawDisplay::Annotation a;
    a.xAnchor = CtextLabel::xRight;
    a.heightMode = m.heightMode;
    a.align = CtextLabel::alignCentre;
    a.text = L"peak";
    a.boxed = TRUE;
    a.rotated = TRUE;
    a.pointer = TRUE;
    // The numbers all differ, so swapped arguments would show: 1.5 and 20 are the label's
    // position, 3.5 and 40 the pointer's, and 3 is the trace.
    d.AddAnnotation(a, labels, 1.5, 20.0, 3.5, 40.0, 3);
    ASSERT_EQ(labels.Labels().size(), 1u);
    const CtextLabel::Label& l = labels.Labels()[0];
    EXPECT_EQ(l.yAnchor, m.yAnchor) << m.heightMode;
    EXPECT_EQ(l.justAboveGraph, m.justAboveGraph) << m.heightMode;
    EXPECT_EQ(l.xAnchor, CtextLabel::xRight);
    EXPECT_EQ(l.align, CtextLabel::alignCentre);
    EXPECT_EQ(l.priority, 0.0);
    EXPECT_EQ(l.px, 0);
    EXPECT_EQ(l.py, 0);
    EXPECT_EQ(l.boxed, 1);
    EXPECT_EQ(l.rotated, 1);
    EXPECT_EQ(l.pointer, 1);
    EXPECT_EQ(l.x, 1.5);
    EXPECT_EQ(l.y, 20.0);
    EXPECT_EQ(l.pointerX, 3.5);
    EXPECT_EQ(l.pointerY, 40.0);
    EXPECT_EQ(l.trace, 3);
    // An annotation has no source for these fields, so they must stay empty.
    EXPECT_TRUE(l.formula.empty());
    EXPECT_TRUE(l.bracket.empty());
    EXPECT_EQ(l.key, nullptr);
  }
}

// The markers of a list, read back from its stored records (128 bytes each
// after the list's empty flag).
std::vector<CMarker> StoredMarkers(CmarkerList& list) {
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar); });
  std::vector<CMarker> out;
  // Starts at 1 to step over the flag. With one marker there are 129 bytes: offset 1 fits because
  // 1 + 128 = 129, and the next offset, 129, ends the loop. A remainder shorter than a record is
  // ignored.
  for (size_t at = 1; at + 128 <= bytes.size(); at += 128) {
    const BYTE* r = bytes.data() + at;
    CMarker m;
    // The enum fields are read as 4-byte integers and cast afterwards, so the copy does not depend
    // on the size of the enum types.
    LONG style = 0, symbol = 0, direction = 0;
    // Records start at an odd offset, so the fields are copied with memcpy and not read through a
    // cast pointer. Bytes 0 to 3 and everything from byte 92 on are not looked at.
    std::memcpy(&style, r + 4, 4);
    std::memcpy(&m.layer, r + 8, 4);
    std::memcpy(&m.outline, r + 12, 4);
    std::memcpy(&m.fill, r + 16, 4);
    std::memcpy(&m.dropLines, r + 20, 4);
    std::memcpy(&m.penColour, r + 24, 4);
    std::memcpy(&m.fillColour, r + 28, 4);
    // The record keeps both y values before both x values, unlike the x, y, x, y order of the
    // arguments to AddMarker.
    std::memcpy(&m.y1, r + 32, 8);
    std::memcpy(&m.y2, r + 40, 8);
    std::memcpy(&m.x1, r + 48, 8);
    std::memcpy(&m.x2, r + 56, 8);
    std::memcpy(&m.base1, r + 64, 8);
    std::memcpy(&m.base2, r + 72, 8);
    std::memcpy(&symbol, r + 80, 4);
    std::memcpy(&m.traceNumber, r + 84, 4);
    std::memcpy(&direction, r + 88, 4);
    m.style = static_cast<CmarkerList::Style>(style);
    m.symbol = static_cast<Csymbol::SymbolType>(symbol);
    m.fillDirection = static_cast<eFillDirection>(direction);
    out.push_back(m);
  }
  return out;
}

TEST_F(DisplayInterface, MarkerKindGivesStyleAndFillAndTheRecordTheRest) {
  // Kinds 0 to 2 become filled lines, 3 an unfilled box and 4 a filled box. Kinds outside 0 to 4
  // add nothing, so their style and fill columns are never compared.
  const struct {
    int kind;
    bool added;
    CmarkerList::Style style;
    int fill;
  } cases[] = {{0, true, CmarkerList::Line, 1}, {1, true, CmarkerList::Line, 1}, {2, true, CmarkerList::Line, 1},
               {3, true, CmarkerList::Box, 0},  {4, true, CmarkerList::Box, 1},  {5, false, CmarkerList::Line, 0},
               {-1, false, CmarkerList::Line, 0}};
  BareDisplay d;
  for (const auto& c : cases) {
    CmarkerList list;
    CrawDisplay::Marker m;
    m.kind = c.kind;
    m.lineColour = RGB(1, 2, 3);
    m.fillColour = RGB(4, 5, 6);
    m.behindGraph = TRUE;
    m.endSymbol = Csymbol::diamond;
    d.AddMarker(m, list, 10.0, 1.0, 20.0, 2.0, 4);
    const std::vector<CMarker> got = StoredMarkers(list);
    ASSERT_EQ(got.size(), c.added ? 1u : 0u) << c.kind;
    // The list is empty for a refused kind, so reading its first marker must be skipped.
    if (!c.added) continue;
    const CMarker& k = got[0];
    EXPECT_EQ(k.style, c.style) << c.kind;
    EXPECT_EQ(k.fill, c.fill) << c.kind;
    EXPECT_EQ(k.outline, 1);
    // Layer 1 is the result of behindGraph being TRUE.
    EXPECT_EQ(k.layer, 1);
    EXPECT_EQ(k.penColour, RGB(1, 2, 3));
    EXPECT_EQ(k.fillColour, RGB(4, 5, 6));
    EXPECT_EQ(k.symbol, Csymbol::diamond);
    EXPECT_EQ(k.x1, 10.0);
    EXPECT_EQ(k.y1, 1.0);
    EXPECT_EQ(k.x2, 20.0);
    EXPECT_EQ(k.y2, 2.0);
    EXPECT_EQ(k.traceNumber, 4);
    // Drop lines, bases and fill direction have no counterpart set in the record, so AddMarker has
    // to supply these values itself.
    EXPECT_EQ(k.dropLines, 0);
    EXPECT_EQ(k.base1, 0.0);
    EXPECT_EQ(k.base2, 0.0);
    EXPECT_EQ(k.fillDirection, eFillAbove);
  }
}

}  // namespace
