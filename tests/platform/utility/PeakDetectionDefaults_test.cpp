/*
 * Checks how peak detection settings and options are loaded from a registry key and written back
 * to it. SetDefaultRegistryEntries fills both objects from the key, takes the factory value where
 * an entry is missing or unusable, and writes the missing ones; WriteIdentificationInfo stores the
 * objects through a key that is already open. The tests seed or inspect the same sandboxed key
 * through Key().
 */
#include "platform/utility/PeakDetectionDefaults.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/rawfile/COptions.h"
#include "platform/rawfile/CPeakDetection.h"
#include "platform/registry/CKRegKey.h"
#include "support/RegistrySandbox.h"

namespace {

constexpr const wchar_t* kKey = L"Roamer\\Default Peak Detection";

class PeakDetectionDefaults : public RegistrySandbox {
protected:
  // Opens the key anew on each call. Used as a temporary, as in Key().ReadDouble(...), it lives
  // until the end of that expression, which is long enough for the read.
  static CKRegKey Key() { return CKRegKey(HKEY_CURRENT_USER, kKey, 0, 0); }
};

}  // namespace

TEST_F(PeakDetectionDefaults, AMissingKeyGivesTheFactoryValuesAndWritesThem) {
  CPeakDetection detection;
  // Set by hand first, so the call has to overwrite what the object holds and cannot lean on its
  // constructor.
  detection.m_Info.m_dPercentOfHighestPeak = 55.0;
  detection.m_Info.m_nZephBaselineWindow = 7;
  detection.m_Info.m_dMassTolerance = 9.0;  // not stored: left alone
  COptions options;
  ASSERT_TRUE(SetDefaultRegistryEntries(&detection, &options, kKey));
  // A default-constructed PeakDetectionInfo is the reference, so these checks follow a change of
  // its defaults. The option defaults below are literals (16, 0.1 and 2.0) and have to be changed
  // along with the code.
  const PeakDetectionInfo factory;
  EXPECT_DOUBLE_EQ(detection.m_Info.m_dPercentOfHighestPeak, factory.m_dPercentOfHighestPeak);
  EXPECT_EQ(detection.m_Info.m_nZephBaselineWindow, factory.m_nZephBaselineWindow);
  EXPECT_DOUBLE_EQ(detection.m_Info.m_dMassTolerance, 9.0);
  EXPECT_EQ(options.m_Options.m_nMaxPeakCount, 16);
  EXPECT_DOUBLE_EQ(options.m_Options.m_dAreaThreshold, 0.1);
  EXPECT_DOUBLE_EQ(options.m_Options.m_dMinimumSignalToNoise, 2.0);

  double written = 0.0;
  EXPECT_TRUE(Key().ReadDouble(L"Percent Of Highest Peak", written));
  EXPECT_DOUBLE_EQ(written, factory.m_dPercentOfHighestPeak);
  DWORD count = 0;
  EXPECT_TRUE(Key().ReadDWORD(L"Maximum Peak Count", count));
  EXPECT_EQ(count, 16u);
}

TEST_F(PeakDetectionDefaults, WrittenDefaultsReadBackIntoNewObjects) {
  CPeakDetection saved;
  PeakDetectionInfo& s = saved.m_Info;
  // The doubles differ from one another and so do the counts, so two entries stored under each
  // other's names would show. The values must also stay within their limits, or loading would
  // answer with the factory value instead.
  s.m_dPercentOfHighestPeak = 3.5;
  s.m_dEdgeSN = 7.0;
  s.m_bValleyDetection = 1;
  s.m_dExpectedWidth = 9.5;
  s.m_bConstrainPeakWidth = 1;
  s.m_dTailingFactor = 2.5;
  s.m_nBaselinePoints = 8;
  s.m_dEdgeFlatness = 0.02;
  s.m_nZephBaselineWindow = 100;
  s.m_nZephPeakNoiseFactor = 900;
  s.m_bZephConstrainPeakWidth = 1;
  s.m_dZephTailingFactor = 4.0;
  s.m_nZephSmoothingPoints = 7;
  COptions savedOptions;
  savedOptions.m_Options.m_nMaxPeakCount = 99;
  savedOptions.m_Options.m_dMinimumSignalToNoise = 5.0;
  {
    // This key object is gone before the load, which opens the key again from its path.
    CKRegKey key = Key();
    EXPECT_TRUE(WriteIdentificationInfo(&saved, &savedOptions, key));
  }
  CPeakDetection loaded;
  COptions loadedOptions;
  EXPECT_TRUE(SetDefaultRegistryEntries(&loaded, &loadedOptions, kKey));
  const PeakDetectionInfo& l = loaded.m_Info;
  EXPECT_DOUBLE_EQ(l.m_dPercentOfHighestPeak, 3.5);
  EXPECT_DOUBLE_EQ(l.m_dEdgeSN, 7.0);
  EXPECT_EQ(l.m_bValleyDetection, 1);
  EXPECT_DOUBLE_EQ(l.m_dExpectedWidth, 9.5);
  EXPECT_EQ(l.m_bConstrainPeakWidth, 1);
  EXPECT_DOUBLE_EQ(l.m_dTailingFactor, 2.5);
  EXPECT_EQ(l.m_nBaselinePoints, 8);
  EXPECT_DOUBLE_EQ(l.m_dEdgeFlatness, 0.02);
  EXPECT_EQ(l.m_nZephBaselineWindow, 100);
  EXPECT_EQ(l.m_nZephPeakNoiseFactor, 900);
  EXPECT_EQ(l.m_bZephConstrainPeakWidth, 1);
  EXPECT_DOUBLE_EQ(l.m_dZephTailingFactor, 4.0);
  EXPECT_EQ(l.m_nZephSmoothingPoints, 7);
  EXPECT_EQ(loadedOptions.m_Options.m_nMaxPeakCount, 99);
  EXPECT_DOUBLE_EQ(loadedOptions.m_Options.m_dMinimumSignalToNoise, 5.0);
}

// Each entry is unusable for a reason of its own: out of range, not finite, of the wrong type, or
// not 0 or 1. One bad entry must not spoil the others, which is why a good one is stored among
// them.
TEST_F(PeakDetectionDefaults, UnusableInjectedValuesGiveTheFactoryValueAndStayInTheKey) {
  {
    CKRegKey key = Key();
    key.WriteDouble(L"Tailing Factor", 9.5);                                    // above its limit
    key.WriteDouble(L"Edge SN", std::numeric_limits<double>::quiet_NaN());      // not a number
    key.WriteStr(L"Percent Of Highest Peak", L"25");                            // text, not a double
    // The registry holds an unsigned 32-bit number; read as a signed int, 0xFFFFFFFF is -1, and
    // the window falls back to its factory value.
    key.WriteDWORD(L"ZEPH Baseline Window", 0xFFFFFFFFu);                       // -1
    key.WriteDWORD(L"Valley Detection", 2);                                     // not a flag
    key.WriteDouble(L"Minimum Peak Height SN", 1.0);                            // its lower limit: taken
  }
  CPeakDetection detection;
  COptions options;
  SetDefaultRegistryEntries(&detection, &options, kKey);
  const PeakDetectionInfo factory;
  const PeakDetectionInfo& p = detection.m_Info;
  EXPECT_DOUBLE_EQ(p.m_dTailingFactor, factory.m_dTailingFactor);
  EXPECT_DOUBLE_EQ(p.m_dEdgeSN, factory.m_dEdgeSN);
  EXPECT_DOUBLE_EQ(p.m_dPercentOfHighestPeak, factory.m_dPercentOfHighestPeak);
  EXPECT_EQ(p.m_nZephBaselineWindow, factory.m_nZephBaselineWindow);
  EXPECT_EQ(p.m_bValleyDetection, factory.m_bValleyDetection);
  // Limits are inclusive: a value equal to the lower limit is taken as it is.
  EXPECT_DOUBLE_EQ(p.m_dMinimumPeakHeightSN, 1.0);

  double tailing = 0.0;
  // Unlike a missing entry, an unusable one is not written back: the object gets the factory value
  // while the key still holds 9.5.
  EXPECT_TRUE(Key().ReadDouble(L"Tailing Factor", tailing));
  EXPECT_DOUBLE_EQ(tailing, 9.5) << "a value the user put there is not overwritten";
  CString text;
  // Reads are strict about type, so this succeeds only if the entry is still text and was not
  // replaced by a double.
  EXPECT_TRUE(Key().ReadStr(L"Percent Of Highest Peak", text));
}

TEST_F(PeakDetectionDefaults, WritingNeedsAnOpenKey) {
  CPeakDetection detection;
  COptions options;
  // A default-constructed key has nothing open, and writing through it has to report failure.
  CKRegKey closed;
  EXPECT_FALSE(WriteIdentificationInfo(&detection, &options, closed));
}
