#include "data/ChroPeakDetectionRecord.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/afx/CArchive.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/ArchiveTesting.h"
#include "support/RegistrySandbox.h"

class ChroPeakDetectionRecord : public RegistrySandbox {};

TEST_F(ChroPeakDetectionRecord, NewTracesTakeTheRegistrysTolerance) {
  ChroToleranceDefaults d = ReadChroToleranceDefaults();
  EXPECT_EQ(d.massPrecision, 1);
  EXPECT_EQ(d.userDefinedTolerance, 0);
  EXPECT_EQ(d.massTolerance, 500.0);
  EXPECT_EQ(d.toleranceUnit, 0);
  d = {3, 1, 7.5, 1};
  const PeakDetectionInfo info = NewChroPeakDetectionInfo(d);
  EXPECT_EQ(info.m_nMassPrecision, 3);
  EXPECT_EQ(info.m_dMassTolerance, 7.5);
  EXPECT_EQ(info.m_nToleranceUnit, 1);
  EXPECT_EQ(info.m_nAlgorithm, eDeviceDefault);
  EXPECT_EQ(info.m_nZephBaselineWindow, 40);
}

TEST_F(ChroPeakDetectionRecord, StoredSizesAndOldLayouts) {
  const UINT sizes[] = {224, 224, 280, 280, 304, 304, 336, 352, 352};
  for (UINT schema = 1; schema <= 9; ++schema) EXPECT_EQ(StoredPeakDetectionInfoSize(schema), sizes[schema - 1]);

  PeakDetectionInfo stored;
  stored.m_nAlgorithm = eAutonomic;
  stored.m_nMassPrecision = 5;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { StorePeakDetectionInfo(ar, stored); });
  ASSERT_EQ(bytes.size(), 352u);
  EXPECT_EQ(std::memcmp(bytes.data(), &stored, 352), 0);

  PeakDetectionInfo loaded;
  loaded.m_bNoiseRegion = 1;
  LoadFromBytes(bytes, [&](CArchive& ar) { LoadPeakDetectionInfo(ar, loaded, 2); });
  EXPECT_EQ(loaded.m_nAlgorithm, 0) << "schemas 1 and 2 have no algorithm";
  EXPECT_EQ(loaded.m_nMassPrecision, 1);
  EXPECT_EQ(loaded.m_bNoiseRegion, 1) << "beyond the stored bytes";
  LoadFromBytes(bytes, [&](CArchive& ar) { LoadPeakDetectionInfo(ar, loaded, 8); });
  EXPECT_EQ(loaded.m_nAlgorithm, eAutonomic);
  EXPECT_EQ(loaded.m_nMassPrecision, 5);
  EXPECT_EQ(loaded.m_bNoiseRegion, 0);
}
