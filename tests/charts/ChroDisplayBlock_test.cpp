#include "charts/ChroDisplayBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/StoredFields.h"

namespace {

template <class T>
T At(const Bytes& bytes, size_t offset) {
  T v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

template <class T>
void Put(Bytes& bytes, size_t offset, T v) {
  std::memcpy(bytes.data() + offset, &v, sizeof v);
}

Bytes Stored(const ChroDisplayBlock& block) {
  return StoreToBytes([&](CArchive& ar) { block.Store(ar); });
}

ChroDisplayBlock Loaded(const Bytes& bytes, UINT schema) {
  ChroDisplayBlock block;
  LoadFromBytes(bytes, [&](CArchive& ar) { block.Load(ar, schema); });
  return block;
}

TEST(ChroDisplayBlock, NewBlockAnswersItsDefaults) {
  const ChroDisplayBlock block;
  int enabled = -1, points = -1;
  SmoothingTypes type = SMOOTHING_GAUSSIAN;
  block.GetSmoothingParameters(enabled, type, points);
  EXPECT_EQ(enabled, 0);
  EXPECT_EQ(type, SMOOTHING_BOXCAR);
  EXPECT_EQ(points, 7);

  int on = -1, order = -1, below = -1, flatten = -1, overlay = -1;
  double tolerance = -1.0;
  block.GetBackgroundSubtractionParameters(&on, &order, &below, &tolerance, &flatten, &overlay);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(order, 2);
  EXPECT_EQ(below, 10);
  EXPECT_DOUBLE_EQ(tolerance, 0.01);
  EXPECT_EQ(flatten, 0);
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(block.FixScale(), 0);
}

// The stored block, field by field, with the defaults in place.
TEST(ChroDisplayBlock, StoredDefaultsLieAtTheirOffsets) {
  const Bytes b = Stored(ChroDisplayBlock());
  ASSERT_EQ(b.size(), 280u);
  struct IntField {
    size_t offset;
    int32_t value;
  };
  for (const IntField f : {IntField{0, 0}, {4, 0}, {8, 0}, {12, 7}, {16 + 48, 16}, {120, 0}, {124, 2},
                           {128, 10}, {132, 0}, {144, 0}, {148, 1}, {152, 0}, {156, 0}, {168, 0}, {172, 0}})
    EXPECT_EQ(At<int32_t>(b, f.offset), f.value) << "offset " << f.offset;
  EXPECT_DOUBLE_EQ(At<double>(b, 16 + 64), 0.1);
  EXPECT_DOUBLE_EQ(At<double>(b, 16 + 80), 2.0);
  EXPECT_DOUBLE_EQ(At<double>(b, 136), 0.01);
  EXPECT_DOUBLE_EQ(At<double>(b, 160), 500.0);
  // The rest of the options record and the reserved tail are zero.
  for (size_t i = 16; i < 120; ++i) {
    const size_t o = i - 16;
    const bool fixed = (o >= 48 && o < 52) || (o >= 64 && o < 72) || (o >= 80 && o < 88);
    if (!fixed) {
      EXPECT_EQ(b[i], 0) << "options byte " << o;
    }
  }
  for (size_t i = 176; i < 280; ++i) EXPECT_EQ(b[i], 0) << "tail byte " << i;
}

// Every field of the block its own value, at its offset: fixed scale,
// smoothing on, its type (Gaussian) and points; the detection options
// (peak-count limit, rank by height, start and end time, and the three the
// display fixes); the baseline subtraction, its order, points below the
// curve, tolerance, flat edges, overlay; the user tolerance, its value,
// unit and reference peaks.
const StoredFields kDistinctBlock = {
    {0, 4, 11},  {4, 4, 12},  {8, 4, SMOOTHING_GAUSSIAN}, {12, 4, 13},
    {16, 4, 14}, {20, 4, 15}, StoredField::Real(24, 1.5), StoredField::Real(32, 2.25),
    {64, 4, 16}, StoredField::Real(80, 0.1), StoredField::Real(96, 2.0),
    {120, 4, 17}, {124, 4, 18}, {128, 4, 19}, StoredField::Real(136, 0.125), {144, 4, 20}, {148, 4, 21},
    {152, 4, 22}, StoredField::Real(160, 20.5), {168, 4, 23}, {172, 4, 24},
};

TEST(ChroDisplayBlock, EveryFieldIsStoredInAndLoadedFromItsOwnPlace) {
  ASSERT_EQ(FixtureFaults(kDistinctBlock), "");
  ChroDisplayBlock block;
  block.m_bFixScale = 11, block.m_bSmoothingEnabled = 12, block.m_nSmoothingType = SMOOTHING_GAUSSIAN;
  block.m_nSmoothingPoints = 13;
  _options& o = block.GetOptionsInfo();
  o.m_bLimitPeakCount = 14, o.m_bRankByHeight = 15, o.m_dStartTime = 1.5, o.m_dEndTime = 2.25;
  block.m_bBaselineSubtraction = 17, block.m_nPolynomialOrder = 18, block.m_nBelowCurve = 19;
  block.m_dBaselineTolerance = 0.125, block.m_bFlattenEdges = 20, block.m_bOverlayPolynomial = 21;
  block.m_bUserDefinedTolerance = 22, block.m_dMassTolerance = 20.5, block.m_nToleranceUnit = 23;
  block.m_bIncludeRefPeaks = 24;
  block.m_nReserved132 = block.m_nReserved156 = 99;  // stored as zeros
  const Bytes b = Stored(block);
  EXPECT_EQ(b, LayOut(ChroDisplayBlock::kStoredSize, kDistinctBlock)) << FieldDifferences(b, 0, kDistinctBlock);

  const ChroDisplayBlock back = Loaded(LayOut(ChroDisplayBlock::kStoredSize, kDistinctBlock), 4);
  const Bytes again = Stored(back);
  EXPECT_EQ(FieldDifferences(again, 0, kDistinctBlock), "");
  EXPECT_EQ(back.m_nSmoothingType, SMOOTHING_GAUSSIAN);
  EXPECT_EQ(back.m_nSmoothingPoints, 13);
  EXPECT_EQ(back.GetOptionsInfo().m_dEndTime, 2.25);
  EXPECT_EQ(back.m_nToleranceUnit, 23);
}

TEST(ChroDisplayBlock, CountsBeyondWhatTheProcessingOffersLoadAsTheLargest) {
  // The smoothing window (offset 12) and the baseline's polynomial order
  // (offset 124): more only costs time, or overflows the fit's count of
  // coefficients.
  constexpr int kMax = std::numeric_limits<int>::max();
  const struct {
    size_t offset;
    int32_t stored, loaded;
  } cases[] = {{12, kMax, 999}, {12, 1000, 999}, {12, 999, 999}, {12, 5, 5},   {12, -1, -1},
               {124, kMax, 99}, {124, 100, 99},  {124, 99, 99},   {124, 3, 3}, {124, -1, -1}};
  for (const auto& c : cases) {
    Bytes bytes = Stored(ChroDisplayBlock());
    Put(bytes, c.offset, c.stored);
    const ChroDisplayBlock loaded = Loaded(bytes, 4);
    EXPECT_EQ(c.offset == 12 ? loaded.m_nSmoothingPoints : loaded.m_nPolynomialOrder, c.loaded)
        << "offset " << c.offset << ", stored " << c.stored;
  }
}

TEST(ChroDisplayBlock, StoreAndLoadKeepTheSettings) {
  ChroDisplayBlock block;
  EXPECT_EQ(block.FixScale(1), 1);
  block.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  block.SetNumSmoothingPoints(11);
  block.m_bBaselineSubtraction = 1;
  block.m_dBaselineTolerance = 0.5;
  block.m_bUserDefinedTolerance = 1;
  block.m_dMassTolerance = 20.0;
  block.m_nToleranceUnit = 1;
  block.m_bIncludeRefPeaks = 1;
  block.GetOptionsInfo().m_dStartTime = 1.5;

  const Bytes b = Stored(block);
  EXPECT_EQ(At<int32_t>(b, 0), 1);
  EXPECT_EQ(At<int32_t>(b, 8), SMOOTHING_GAUSSIAN);
  EXPECT_EQ(At<int32_t>(b, 12), 11);
  EXPECT_DOUBLE_EQ(At<double>(b, 160), 20.0);

  const ChroDisplayBlock back = Loaded(b, 4);
  EXPECT_EQ(std::memcmp(&back, &block, sizeof block), 0);
}

// Schemas 2 and 3 predate the mass-tolerance fields; 0 and 1 hold no block.
TEST(ChroDisplayBlock, OlderSchemasLoadWithFixedDefaults) {
  ChroDisplayBlock block;
  block.SetNumSmoothingPoints(9);
  block.m_bUserDefinedTolerance = 1;
  block.m_dMassTolerance = 20.0;
  block.m_nToleranceUnit = 1;
  block.m_bIncludeRefPeaks = 1;
  const Bytes b = Stored(block);

  for (UINT schema : {2u, 3u}) {
    const ChroDisplayBlock old = Loaded(b, schema);
    EXPECT_EQ(old.m_nSmoothingPoints, 9) << schema;
    EXPECT_EQ(old.m_bUserDefinedTolerance, 0) << schema;
    EXPECT_DOUBLE_EQ(old.m_dMassTolerance, 500.0) << schema;
    EXPECT_EQ(old.m_nToleranceUnit, 0) << schema;
    EXPECT_EQ(old.m_bIncludeRefPeaks, 0) << schema;
  }
  for (UINT schema : {0u, 1u}) {
    ChroDisplayBlock none;
    EXPECT_EQ(LoadFromBytes(Bytes(), [&](CArchive& ar) { none.Load(ar, schema); }), 0u);
    EXPECT_EQ(none.m_nSmoothingPoints, 7);
    EXPECT_DOUBLE_EQ(none.m_dMassTolerance, 500.0);
  }
}

// Whatever was stored, a load sets the three fixed options again and
// ignores the reserved tail.
TEST(ChroDisplayBlock, LoadSetsTheFixedOptionsAndIgnoresTheTail) {
  Bytes b = Stored(ChroDisplayBlock());
  Put<int32_t>(b, 16 + 48, 5);
  Put<double>(b, 16 + 64, 9.0);
  Put<double>(b, 16 + 80, 9.0);
  Put<double>(b, 16 + 8, 3.0);
  for (size_t i = 176; i < 280; ++i) b[i] = 0xAB;

  const ChroDisplayBlock loaded = Loaded(b, 4);
  EXPECT_EQ(loaded.GetOptionsInfo().m_nMaxPeakCount, 16);
  EXPECT_DOUBLE_EQ(loaded.GetOptionsInfo().m_dAreaThreshold, 0.1);
  EXPECT_DOUBLE_EQ(loaded.GetOptionsInfo().m_dMinimumSignalToNoise, 2.0);
  EXPECT_DOUBLE_EQ(loaded.GetOptionsInfo().m_dStartTime, 3.0);
  const Bytes again = Stored(loaded);
  for (size_t i = 176; i < 280; ++i) EXPECT_EQ(again[i], 0) << "tail byte " << i;
}

TEST(ChroDisplayBlock, ReservedWordsAreStoredAsZero) {
  Bytes b = Stored(ChroDisplayBlock());
  Put<int32_t>(b, 132, 0x11223344);
  Put<int32_t>(b, 156, -7);
  const Bytes again = Stored(Loaded(b, 4));
  EXPECT_EQ(At<int32_t>(again, 132), 0);
  EXPECT_EQ(At<int32_t>(again, 156), 0);
  EXPECT_EQ(At<double>(again, 136), 0.01) << "the neighbours stay";
  EXPECT_EQ(At<double>(again, 160), 500.0);
}

TEST(ChroDisplayBlock, ShortBlockIsRefused) {
  const Bytes b(279, 0);
  EXPECT_EQ(CauseOf<CArchiveException>([&] { Loaded(b, 4); }), CArchiveException::endOfFile);
}

TEST(ChroDisplayBlock, OptionsAreReplacedWhole) {
  ChroDisplayBlock block;
  _options options;
  options.m_nMaxPeakCount = 5;
  options.m_dEndTime = 12.0;
  block.SetOptionsInfo(options);
  EXPECT_EQ(std::memcmp(&block.GetOptionsInfo(), &options, sizeof options), 0);
}

TEST(ChroDisplayBlock, CopyTakesTheSettingsAndLeavesTheTailZero) {
  ChroDisplayBlock source;
  source.FixScale(1);
  source.m_bIncludeRefPeaks = 1;
  source.m_Reserved176[0] = 7;  // never stored, but a copy must not pass it on
  ChroDisplayBlock copy;
  copy.CopySettings(source);
  EXPECT_EQ(copy.FixScale(), 1);
  EXPECT_EQ(copy.m_bIncludeRefPeaks, 1);
  EXPECT_EQ(copy.m_Reserved176[0], 0);
}

}  // namespace
