/*
 * Checks the record-based part of a peak trace without drawing: window, labelling settings, colour
 * table, extremes and assignment. Probe derives from CsymbolTrace to have a concrete class and
 * opens protected members to the tests. The trace works on the caller's record array, which
 * several tests change in place to see whether an answer is cached or measured again. SetPeaks
 * drops both cached maxima, SetRange only the window's, so the order of these calls decides what
 * GetMaxYData returns.
 */
#include "engine/CpeaksTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/CsymbolTrace.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/composition/CIsotopeList.h"
#include "support/PeakTraceFixture.h"

namespace {

// A concrete peak trace with its state in view.
class Probe : public CsymbolTrace {
public:
  using CpeaksTrace::m_bSecondRange;
  using CpeaksTrace::m_dOffsetFactor;
  using CpeaksTrace::m_dSecondFrom;
  using CpeaksTrace::m_dSecondTo;
  using CpeaksTrace::m_elemComp;
  using CpeaksTrace::m_labelling;
  using CpeaksTrace::m_pLabelStream;
};

}  // namespace

// A window whose end lies before its start collapses onto the start: 5..2 becomes 5..5. The last
// two arguments are the second range; 0, 0 switches it off but leaves the stored bounds alone.
TEST(CpeaksTrace, SetRangeOrdersTheWindowAndKeepsTheSecondRange) {
  Probe t;
  t.SetRange(5.0, 2.0, 0.0, 0.0);
  double from = 0.0, to = 0.0;
  t.GetRange(&from, &to);
  EXPECT_EQ(from, 5.0);
  EXPECT_EQ(to, 5.0);
  EXPECT_EQ(t.m_bSecondRange, 0);
  t.SetRange(1.0, 2.0, 0.0, 7.0);
  EXPECT_EQ(t.m_bSecondRange, 1);
  EXPECT_EQ(t.m_dSecondTo, 7.0);
  t.SetRange(1.0, 2.0, 0.0, 0.0);
  EXPECT_EQ(t.m_bSecondRange, 0);
  EXPECT_EQ(t.m_dSecondTo, 7.0) << "the stored second range stays";
}

// Decimals are held to 0..10 and a negative offset becomes 0, so -3 is stored as 0 and 25 as 10,
// while an offset of 3.0 passes unchanged.
TEST(CpeaksTrace, SetLabellingHoldsDecimalsAndOffsetInRange) {
  Probe t;
  struct Case {
    int decimals;
    double offset;
    int storedDecimals;
    double storedOffset;
  };
  const Case cases[] = {{-3, -1.5, 0, 0.0}, {25, 3.0, 10, 3.0}, {4, 0.0, 4, 0.0}};
  for (const Case& c : cases) {
    t.SetLabelling(1, c.decimals, 0, 0, 0, 0, c.offset, 0, 0, 0.0, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.m_labelling.decimals, c.storedDecimals);
    EXPECT_EQ(t.m_dOffsetFactor, c.storedOffset);
  }
}

TEST(CpeaksTrace, TesPeakColourIndexesOutsideTheTableAreRefused) {
  Probe t;
  EXPECT_EQ(t.TesPeakColor(2), RGB(255, 0, 0));
  // Index 15 is the last entry and black by default, which equals the 0 returned for a refused
  // index; the result alone does not tell the two apart.
  EXPECT_EQ(t.TesPeakColor(15), RGB(0, 0, 0));
  // With a colour the call is a setter that returns 1 when stored and 0 when refused; without one
  // it reads the entry.
  EXPECT_EQ(t.TesPeakColor(16, RGB(1, 1, 1)), 0);
  EXPECT_EQ(t.TesPeakColor(-1), 0u);
  EXPECT_EQ(t.TesPeakColor(16), 0u);
  EXPECT_EQ(t.TesPeakColor(3, 0xFFFFFFFF), 1);
  EXPECT_EQ(t.TesPeakColor(3), 0xFFFFFFFFu);
}

TEST(CpeaksTrace, GetMaxYDataPerBaseModeWithItsCache) {
  // Not const, because the cache checks further down edit records while the trace still points at
  // them.
  auto r = PeakRecords({{1.0, 10.0}, {2.0, 50.0}, {3.0, 30.0}, {4.0, 90.0}, {5.0, 20.0}});
  Probe t;
  t.SetPeaks(r.data(), 5, nullptr, 0, nullptr);
  struct Case {
    Ctrace::BaseMode mode;
    double x0, x1, second0, second1;
    double expected;
  };
  const Case cases[] = {
      {Ctrace::DisplayedWindow, 1.5, 3.5, 0.0, 0.0, 50.0},
      {Ctrace::DisplayedWindow, 2.2, 2.8, 0.0, 0.0, 0.0},   // no record in the window
      {Ctrace::DisplayedWindow, 6.0, 9.0, 0.0, 0.0, 0.0},   // beyond the records
      {Ctrace::WholeTrace, 1.5, 2.5, 0.0, 0.0, 90.0},       // ignores the window
      {Ctrace::SecondRange, 1.5, 2.5, 3.0, 5.0, 90.0},
      {Ctrace::SecondRange, 1.5, 2.5, 0.0, 0.0, 50.0},      // no second range: the window
      {static_cast<Ctrace::BaseMode>(7), 0.0, 9.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    t.SetBaseMode(c.mode);
    t.SetRange(c.x0, c.x1, c.second0, c.second1);
    // Needed in each round: SetRange alone would leave a whole-trace maximum from an earlier case
    // in place.
    t.SetPeaks(r.data(), 5, nullptr, 0, nullptr);
    EXPECT_EQ(t.GetMaxYData(), c.expected) << "mode " << c.mode << " window " << c.x0 << ".." << c.x1;
  }

  // The caches hold until SetPeaks (both) or SetRange (the window's).
  t.SetBaseMode(Ctrace::DisplayedWindow);
  t.SetRange(2.2, 2.8, 0.0, 0.0);
  EXPECT_EQ(t.GetMaxYData(), 0.0);
  // The new position keeps the records in ascending order, between 2.0 and 4.0.
  r[2].position = 2.5;  // now inside, but the empty window is cached
  EXPECT_EQ(t.GetMaxYData(), 0.0);
  // The same bounds as before still drop the cached window maximum, so the moved record is found
  // now.
  t.SetRange(2.2, 2.8, 0.0, 0.0);
  EXPECT_EQ(t.GetMaxYData(), 30.0);
  t.SetBaseMode(Ctrace::WholeTrace);
  EXPECT_EQ(t.GetMaxYData(), 90.0);
  // Changed behind the trace's back: the whole-trace maximum stays at 90 through SetRange and
  // becomes 95 only after SetPeaks.
  r[3].intensity = 95.0;
  t.SetRange(0.0, 9.0, 0.0, 0.0);
  EXPECT_EQ(t.GetMaxYData(), 90.0) << "SetRange keeps the whole-trace maximum";
  t.SetPeaks(r.data(), 5, nullptr, 0, nullptr);
  EXPECT_EQ(t.GetMaxYData(), 95.0);
}

TEST(CpeaksTrace, MinimaAndExtentsOfTheWindow) {
  const auto r = PeakRecords({{1.0, -5.0}, {2.0, 50.0}, {3.0, 30.0}});
  Probe t;
  // Without records the extremes answer 0 and nothing is dereferenced.
  EXPECT_EQ(t.GetMinYData(), 0.0);
  EXPECT_EQ(t.GetMaxXData(), 0.0);
  t.SetPeaks(r.data(), 3, nullptr, 0, nullptr);
  t.SetRange(1.5, 3.0, 0.0, 0.0);
  EXPECT_EQ(t.GetMinYData(), 30.0);
  t.SetRange(0.0, 3.0, 0.0, 0.0);
  EXPECT_EQ(t.GetMinYData(), -5.0);
  // No record lies in 2.2..2.8, so the minimum intensity is 0. The x extents still come from all
  // the records, 1.0 and 3.0, whatever the window.
  t.SetRange(2.2, 2.8, 0.0, 0.0);
  EXPECT_EQ(t.GetMinYData(), 0.0);
  EXPECT_EQ(t.GetMinXData(), 1.0);
  EXPECT_EQ(t.GetMaxXData(), 3.0);
  EXPECT_EQ(t.GetYType(), CURSOR_INTENSITY);
  ASSERT_NE(t.FindPeak(2.6), nullptr);
  EXPECT_EQ(t.FindPeak(2.6)->position, 3.0);
  ASSERT_NE(t.FindFirstPeak(), nullptr);
  // The answer is the record at 3.0 although it lies past the window's end at 2.8, so callers must
  // check the position themselves.
  EXPECT_EQ(t.FindFirstPeak()->position, 3.0);
}

TEST(CpeaksTrace, AssignmentCopiesTheRecordLabellingButNotTheStreamOrCompositions) {
  const auto r = PeakRecords({{1.0, 1.0}});
  LabelPeak stream[1] = {};
  CIsotopeList isotopes;
  Probe a;
  a.SetPeaks(r.data(), 1, stream, 1, &isotopes);
  a.SetRange(3.0, 4.0, 0.0, 0.0);
  a.SetLabelling(0, 3, 1, 1, 1, 1, 1.0, 1, 1, 5.0, 4, 1, 1, 1, 1, 1);
  a.SetExtraLabelling(1, 100.0);
  // Acts on the isotope list handed over by SetPeaks, so it has to come after that call.
  a.SetElemCompLabelling(3, 1, 1, 1, 2, 2);
  a.SetMassLabelOffset(1.5);
  // Constructed first and assigned afterwards, so that the assignment operator runs and not the
  // copy constructor.
  Probe b;
  b = a;
  int count = 0;
  // The pointer is copied, not the records: both traces read the same array, which must outlive
  // them.
  EXPECT_EQ(b.GetPeaks(&count), r.data());
  EXPECT_EQ(count, 1);
  double from = 0.0;
  b.GetRange(&from, nullptr);
  EXPECT_EQ(from, 3.0);
  EXPECT_EQ(b.m_labelling.decimals, 3);
  EXPECT_EQ(b.m_labelling.width, 1);
  EXPECT_EQ(b.m_labelling.massDecimals, 4);
  EXPECT_EQ(b.m_labelling.labelX, 0);
  EXPECT_EQ(b.m_labelling.extraLabel, 1) << "a copy labels as the original does";
  EXPECT_EQ(b.m_labelling.extraMode, 1);
  EXPECT_EQ(b.m_labelling.extraReference, 100.0);
  EXPECT_EQ(b.m_labelling.massLabelOffset, 1.5);
  EXPECT_EQ(b.m_pLabelStream, nullptr);
  EXPECT_EQ(b.m_elemComp.count, 0);
  EXPECT_EQ(isotopes.COMP_GetKeepBest(), 3) << "SetElemCompLabelling trims the engine";
}

// Compares the trace with a plain walk over 20 starts and 40 lengths, 800 windows, some of them
// running past the last record. Any faster search must give the same result as the walk, down to
// the sign of a zero.
TEST(CpeaksTrace, WindowExtremesAreThoseOfAWalkInOrder) {
  // Intensities with not-a-number and zeros of both signs, over windows of
  // every length up to a few dozen records and from every start.
  std::vector<_vx_data_peak> r;
  for (int i = 0; i < 60; ++i) r.push_back(_vx_data_peak{double((i * 37) % 23) - 11.0, double(i), 0.0f, 0, 0, {}});
  // A comparison with not-a-number is false, so the walk passes over this record. The window 9..9
  // holds nothing else and must answer 0.
  r[9].intensity = std::nan("");
  r[20].intensity = -0.0;
  r[22].intensity = 0.0;
  auto walked = [&r](double x0, double x1, bool maximum) {
    // These start values survive when no usable record is met, and the checks below turn them into
    // 0.
    double m = maximum ? -1e50 : 1e50;
    for (const _vx_data_peak& p : r)
      if (p.position >= x0 && p.position <= x1) m = maximum ? std::max(m, p.intensity) : std::min(m, p.intensity);
    return m;
  };
  // 0.0 == -0.0 is true, so the sign bit has to be compared separately.
  auto same = [](double a, double b) { return a == b && std::signbit(a) == std::signbit(b); };
  Probe t;
  t.SetPeaks(r.data(), static_cast<int>(r.size()), nullptr, 0, nullptr);
  for (int from = 0; from < 60; from += 3)
    for (int length = 0; length < 40; ++length) {
      const double x0 = from, x1 = from + length;
      t.SetRange(x0, x1, 0.0, 0.0);
      const double maximum = walked(x0, x1, true), minimum = walked(x0, x1, false);
      EXPECT_TRUE(same(t.GetMaxYData(), maximum == -1e50 ? 0.0 : maximum)) << x0 << ".." << x1;
      EXPECT_TRUE(same(t.GetMinYData(), minimum == 1e50 ? 0.0 : minimum)) << x0 << ".." << x1;
    }
  // Only zeros: the first one is kept, whatever its sign.
  for (int i = 0; i < 60; ++i) r[static_cast<size_t>(i)].intensity = i % 3 == 1 ? -0.0 : 0.0;
  t.SetPeaks(r.data(), static_cast<int>(r.size()), nullptr, 0, nullptr);
  // Record 1 holds -0.0 and is the first in the window; the later zeros compare equal and do not
  // replace it. Starting at record 2 gives 0.0 instead.
  t.SetRange(1.0, 50.0, 0.0, 0.0);
  EXPECT_TRUE(same(t.GetMaxYData(), -0.0));
  EXPECT_TRUE(same(t.GetMinYData(), -0.0));
  t.SetRange(2.0, 50.0, 0.0, 0.0);
  EXPECT_TRUE(same(t.GetMaxYData(), 0.0));
  EXPECT_TRUE(same(t.GetMinYData(), 0.0));
}
