/*
 * Checks the peak detection settings of a trace in two respects: the values a new record starts
 * with, and its binary form in an archive. Storing gives a 352-byte record, while loading is told
 * a schema number that decides how many of those bytes count. One table of offsets and values
 * serves both directions, as the bytes expected from a store and as the input of a load, so a
 * field misplaced in the same way by both cannot go unnoticed. The registry is sandboxed, and the
 * tolerance defaults are read from it first and then passed on as a plain struct.
 */
#include "data/ChroPeakDetectionRecord.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/afx/CArchive.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"
#include "support/StoredFields.h"

class ChroPeakDetectionRecord : public RegistrySandbox {};

TEST_F(ChroPeakDetectionRecord, NewTracesTakeTheRegistrysTolerance) {
  ChroToleranceDefaults d = ReadChroToleranceDefaults();
  EXPECT_EQ(d.massPrecision, 1);
  EXPECT_EQ(d.userDefinedTolerance, 0);
  EXPECT_EQ(d.massTolerance, 500.0);
  EXPECT_EQ(d.toleranceUnit, 0);
  // The order is precision, user flag, tolerance, unit. The values differ from the defaults just
  // read, so a field that was not passed on would show.
  d = {3, 1, 7.5, 1};
  const PeakDetectionInfo info = NewChroPeakDetectionInfo(d);
  EXPECT_EQ(info.m_nMassPrecision, 3);
  EXPECT_EQ(info.m_dMassTolerance, 7.5);
  EXPECT_EQ(info.m_nToleranceUnit, 1);
  // Only the mass fields follow the argument. The algorithm and the baseline window of 40 are
  // fixed starting values.
  EXPECT_EQ(info.m_nAlgorithm, eDeviceDefault);
  EXPECT_EQ(info.m_nZephBaselineWindow, 40);
}

TEST_F(ChroPeakDetectionRecord, StoredSizesAndOldLayouts) {
  // Schema n is at index n - 1. The record grows at its end, so an older one is a prefix of a
  // newer one: the algorithm at offset 224 first fits into the 280 bytes of schema 3, and the
  // noise region flag at offset 304 into the 336 bytes of schema 7.
  const UINT sizes[] = {224, 224, 280, 280, 304, 304, 336, 352, 352};
  for (UINT schema = 1; schema <= 9; ++schema) EXPECT_EQ(StoredPeakDetectionInfoSize(schema), sizes[schema - 1]);

  PeakDetectionInfo stored;
  stored.m_nAlgorithm = eAutonomic;
  stored.m_nMassPrecision = 5;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { StorePeakDetectionInfo(ar, stored); });
  ASSERT_EQ(bytes.size(), 352u);

  PeakDetectionInfo loaded;
  // Set to 1 beforehand to see whether the load touches it. Schema 2 covers 224 bytes and this
  // flag lies at offset 304, so it keeps its value, while the algorithm and the mass precision,
  // also beyond byte 224, are given fixed values.
  loaded.m_bNoiseRegion = 1;
  LoadFromBytes(bytes, [&](CArchive& ar) { LoadPeakDetectionInfo(ar, loaded, 2); });
  EXPECT_EQ(loaded.m_nAlgorithm, 0) << "schemas 1 and 2 have no algorithm";
  EXPECT_EQ(loaded.m_nMassPrecision, 1);
  EXPECT_EQ(loaded.m_bNoiseRegion, 1) << "beyond the stored bytes";
  // The same bytes read as schema 8 cover the whole record, so the flag is now overwritten with
  // the stored 0.
  LoadFromBytes(bytes, [&](CArchive& ar) { LoadPeakDetectionInfo(ar, loaded, 8); });
  EXPECT_EQ(loaded.m_nAlgorithm, eAutonomic);
  EXPECT_EQ(loaded.m_nMassPrecision, 5);
  EXPECT_EQ(loaded.m_bNoiseRegion, 0);
}

// Every named field of the record its own value, at its offset.
const StoredFields kDistinctRecord = {
    {0, 4, 11},   {4, 4, 12},   StoredField::Real(8, 0.5),    StoredField::Real(16, 1.25),
    StoredField::Real(24, 2.5), StoredField::Real(32, 3.75), {40, 4, 13},  {44, 4, 14},
    {48, 4, 15},  StoredField::Real(56, 4.5),  {64, 4, 16},   {68, 4, 17},   {72, 4, 18},
    StoredField::Real(80, 5.25), {88, 4, 19},  StoredField::Real(96, 6.5),  StoredField::Real(104, 7.75),
    StoredField::Real(112, 8.5), StoredField::Real(120, 9.25), StoredField::Real(128, 10.5),
    StoredField::Real(136, 11.75), StoredField::Real(144, 12.5), StoredField::Real(152, 13.25),
    StoredField::Real(160, 14.5), {224, 4, 3},  {228, 4, 20},  {232, 4, 21},  {236, 4, 22},
    {240, 4, 23}, {244, 4, 24},  {248, 4, 25},  {252, 4, 26},  {256, 4, 27},  {260, 4, 28},
    StoredField::Real(264, 15.75), StoredField::Real(272, 16.5), {280, 4, 29}, StoredField::Real(288, 17.25),
    {296, 4, 30}, {300, 4, 31},  {304, 4, 32},  StoredField::Real(312, 18.5), StoredField::Real(320, 19.75),
    {328, 4, 33},
};

TEST_F(ChroPeakDetectionRecord, EveryFieldIsStoredInAndLoadedFromItsOwnPlace) {
  // The table is checked first, because a mistake in it would otherwise look like one in the
  // record code.
  ASSERT_EQ(FixtureFaults(kDistinctRecord), "");
  PeakDetectionInfo info;
  // The integers are distinct, and the reals are distinct and exact in binary, so two swapped
  // fields cannot cancel out. The algorithm is the exception to the running numbers: eAutonomic
  // has to be stored as 3, as the table says at offset 224.
  info.m_bEnabled = 11, info.m_nSmoothingPoints = 12, info.m_dMinimumArea = 0.5, info.m_dSorrelPeakWidth = 1.25;
  info.m_dPercentOfHighestPeak = 2.5, info.m_dSorrelThreshold = 3.75, info.m_bSorrelNegativePeaks = 13;
  info.m_nNoiseWindow = 14, info.m_bValleyDetection = 15, info.m_dConstrainPeakHeight = 4.5;
  info.m_nBaselinePoints = 16, info.m_nMinimumPointsInPeak = 17, info.m_bNoiseIsRMS = 18;
  info.m_dMinimumPeakHeightSN = 5.25, info.m_bConstrainPeakWidth = 19, info.m_dNoiseRejectionFactor = 6.5;
  info.m_dTailingFactor = 7.75, info.m_dValleySN = 8.5, info.m_dMinimumPeakWidth = 9.25, info.m_dEdgeFlatness = 10.5;
  info.m_dExpectedWidth = 11.75, info.m_dAutonomicMaximumWidth = 12.5, info.m_dEdgeSN = 13.25;
  info.m_dAutonomicThreshold = 14.5, info.m_nAlgorithm = eAutonomic, info.m_bZephConstrainPeakWidth = 20;
  info.m_nZephMinimumPeakWidth = 21, info.m_nZephMultipletResolution = 22, info.m_nZephBaselineWindow = 23;
  info.m_nZephPeakNoiseFactor = 24, info.m_nZephAreaNoiseFactor = 25, info.m_nZephAreaTailExtension = 26;
  info.m_nZephSmoothingPoints = 27, info.m_bZephNoiseIsRMS = 28, info.m_dZephConstrainPeakHeight = 15.75;
  info.m_dZephTailingFactor = 16.5, info.m_nMassPrecision = 29, info.m_dMassTolerance = 17.25;
  info.m_nToleranceUnit = 30, info.m_bIncludeReference = 31, info.m_bNoiseRegion = 32;
  info.m_dNoiseRegionStart = 18.5, info.m_dNoiseRegionEnd = 19.75, info.m_bZephNoiseRegion = 33;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { StorePeakDetectionInfo(ar, info); });
  // Compares all 352 bytes, including the gaps between fields, such as the four bytes before the
  // real at offset 56.
  EXPECT_EQ(bytes, LayOut(352, kDistinctRecord)) << FieldDifferences(bytes, 0, kDistinctRecord);

  PeakDetectionInfo loaded;
  EXPECT_EQ(LoadFromBytes(LayOut(352, kDistinctRecord), [&](CArchive& ar) { LoadPeakDetectionInfo(ar, loaded, 9); }),
            0u);
  // Reads the loaded record as raw memory with the same offsets as the archive. This works only
  // while the struct in memory has the stored layout, so inserting or reordering a member breaks
  // it.
  const auto* read = reinterpret_cast<const BYTE*>(&loaded);
  EXPECT_EQ(FieldDifferences(Bytes(read, read + sizeof loaded), 0, kDistinctRecord), "");
}
