/*
 * Exercises the registry key wrapper, the mass range value read through it and the Quarrion
 * default getters against the sandbox's store. A test either seeds the store directly and reads
 * through the code under test, or writes through a key and looks at what arrived. Getters with an
 * out parameter share one contract: the result says whether a usable value was found, and without
 * one the caller's variable keeps its preset. The per-device getters without an out parameter
 * return a built-in default instead.
 */
#include "platform/registry/CKRegKey.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "support/RegistrySandbox.h"
#include "platform/registry/CDoubleRangeValKey.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/win32/WinError.h"

using win32::RegRoot;
using win32::RegValue;

namespace {

class CKRegKeyTest : public RegistrySandbox {};

// Two different failures are covered: the font name is not in the key at all, while Size is there
// as a string, so both numeric reads meet a type mismatch.
TEST_F(CKRegKeyTest, ReadsLeaveTheOutParameterAloneWhenTheValueIsMissingOrOfAnotherType) {
  Store().SetValue(RegRoot::CurrentUser, L"Global", L"Size", std::wstring(L"0.2"));
  CKRegKey key(HKEY_CURRENT_USER, L"Global", 1, 0);
  ASSERT_TRUE(key.IsValid());
  CString name(L"preset");
  double size = -1.0;
  DWORD count = 5;
  EXPECT_FALSE(key.ReadStr(L"Kstrl_ProporPitchFontName", name));
  EXPECT_FALSE(key.ReadDouble(L"Size", size)) << "a string is not a double";
  EXPECT_FALSE(key.ReadDWORD(L"Size", count));
  EXPECT_EQ(name, L"preset");
  EXPECT_EQ(size, -1.0);
  EXPECT_EQ(count, 5u);
}

TEST_F(CKRegKeyTest, ConstructorCreatesTheKeyAndWritesReadBack) {
  {
    CKRegKey key(HKEY_CURRENT_USER, L"Global", 1, 0);
    EXPECT_TRUE(key.WriteStr(L"Kstrl_FixedPitchFontName", L"Courier New"));
    EXPECT_TRUE(key.WriteDouble(L"Kstrl_FixedPitchFontMinSize", 0.111));
    EXPECT_TRUE(key.WriteDWORD(L"Count", 3));
  }
  // A second object opens the key after the first is destroyed, so the values read have to come
  // from the store and not from the object that wrote them.
  CKRegKey key(HKEY_CURRENT_USER, L"Global", 1, 0);
  CString name;
  double size = 0;
  DWORD count = 0;
  EXPECT_TRUE(key.ReadStr(L"Kstrl_FixedPitchFontName", name));
  EXPECT_TRUE(key.ReadDouble(L"Kstrl_FixedPitchFontMinSize", size));
  EXPECT_TRUE(key.ReadDWORD(L"Count", count));
  EXPECT_EQ(name, L"Courier New");
  // An exact comparison on purpose: 0.111 has no exact binary form, so this holds only if the
  // stored double comes back bit for bit.
  EXPECT_EQ(size, 0.111);
  EXPECT_EQ(count, 3u);
}

TEST_F(CKRegKeyTest, KeyThatFailsToOpenReadsAndWritesNothing) {
  // The failure has to be armed before the constructor runs, because the constructor is what opens
  // the key.
  Store().SetOpenFailure(RegRoot::CurrentUser, L"Global", true);
  CKRegKey key(HKEY_CURRENT_USER, L"Global", 1, 0);
  EXPECT_FALSE(key.IsValid());
  CString name(L"Arial");
  EXPECT_FALSE(key.ReadStr(L"Kstrl_ProporPitchFontName", name));
  EXPECT_FALSE(key.WriteStr(L"Kstrl_ProporPitchFontName", L"Arial"));
  EXPECT_EQ(name, L"Arial");
}

TEST_F(CKRegKeyTest, CopyOpensTheSameKeyIndependently) {
  CKRegKey original(HKEY_CURRENT_USER, L"Global", 1, 0);
  CKRegKey copy(original);
  // Closed before the copy is used: a copy that merely shared the handle would now be left with a
  // closed one, and the write below would fail.
  original.Close();
  EXPECT_TRUE(copy.IsValid());
  EXPECT_TRUE(copy.WriteStr(L"Name", L"x"));
  EXPECT_EQ(Store().GetValue(RegRoot::CurrentUser, L"Global", L"Name"), RegValue(std::wstring(L"x")));
  // A key built from 0 has nothing open, and copying it gives another invalid key rather than an
  // error.
  CKRegKey none(0);
  CKRegKey copyOfNone(none);
  EXPECT_FALSE(copyOfNone.IsValid());
}

class MassRangeTest : public RegistrySandbox {
protected:
  // Builds the stored form of a range: 16 bytes, the low double in bytes 0 to 7 and the high one
  // in bytes 8 to 15, both in the machine's own byte order.
  static std::vector<BYTE> Range(double low, double high) {
    std::vector<BYTE> bytes(16);
    std::memcpy(bytes.data(), &low, 8);
    std::memcpy(bytes.data() + 8, &high, 8);
    return bytes;
  }
};

TEST_F(MassRangeTest, MissingDefaultsKeyLeavesTheRangeKeyInvalid) {
  CKRegKey key(0);
  EXPECT_EQ(GetMassSpecDefaultsKey(key), 0);
  EXPECT_FALSE(key.IsValid());
  CDoubleRangeValKey range(0);
  // An invalid key makes Init fail and the range stays invalid. That differs from an open key that
  // merely lacks the value, which gives a valid range of 10 to 2000 in the next test.
  EXPECT_FALSE(range.Init(key, nullptr, L"Mass Range", 0));
  EXPECT_FALSE(range.IsValid());
  EXPECT_EQ(Store().OpenKey(RegRoot::CurrentUser, kMassSpecDefaultsPath), ERROR_FILE_NOT_FOUND) << "not created";
}

// Fallback replaces both bounds together: a stored 700 to 600 gives 10 and 2000, not one stored
// bound beside one default. The range counts as valid either way, so IsValid does not tell a
// stored range from the defaults.
TEST_F(MassRangeTest, InjectedRangeIsReadAndUnusableOnesGiveTheDefaults) {
  struct Case {
    std::optional<RegValue> stored;
    double low, high;
  } cases[] = {
      {Range(50.0, 650.0), 50.0, 650.0},
      {std::nullopt, 10.0, 2000.0},                         // value missing
      {Range(700.0, 600.0), 10.0, 2000.0},                  // low above high
      {Range(0.0, std::nan("")), 10.0, 2000.0},             // not finite
      {std::vector<BYTE>(8), 10.0, 2000.0},                 // wrong size
      {std::wstring(L"50 650"), 10.0, 2000.0},              // wrong type
  };
  for (const Case& c : cases) {
    // Each case starts from an empty store, or the row without a value would still find the 50 to
    // 650 of the row before. The key itself is created again because GetMassSpecDefaultsKey
    // returns 0 when it is missing.
    Store().Clear();
    Store().CreateKey(RegRoot::CurrentUser, kMassSpecDefaultsPath);
    if (c.stored) Store().SetValue(RegRoot::CurrentUser, kMassSpecDefaultsPath, L"Mass Range", *c.stored);
    CKRegKey key(0);
    ASSERT_EQ(GetMassSpecDefaultsKey(key), 1);
    CDoubleRangeValKey range(key, nullptr, L"Mass Range", 0, 0);
    // The bounds are checked after the caller's key is closed, so the range must not depend on
    // that key staying open.
    key.Close();
    EXPECT_TRUE(range.IsValid());
    EXPECT_EQ(range.GetLow(), c.low);
    EXPECT_EQ(range.GetHigh(), c.high);
    const CDoubleRangeValKey copy(range);
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.GetHigh(), c.high);
  }
}

class QuarrionDefaultsTest : public RegistrySandbox {
protected:
  static void SetDefault(const wchar_t* name, RegValue value) {
    Store().SetValue(RegRoot::CurrentUser, kQuarrionDefaultsPath, name, std::move(value));
  }
  // The path goes through QuarrionDeviceKeyName, so device 9, for instance, is stored under a
  // subkey called "Device 9" below the devices path.
  static void SetDevice(int device, const wchar_t* name, RegValue value) {
    const CString path = CString(kQuarrionDevicesPath) + L"\\" + QuarrionDeviceKeyName(device);
    Store().SetValue(RegRoot::CurrentUser, path.GetString(), name, std::move(value));
  }
};

TEST_F(QuarrionDefaultsTest, PresetsStayWhenNothingIsConfigured) {
  int massPrecision = 1, rtPrecision = 2, useUser = 0, unit = 0;
  double resolution = 500.0;
  EXPECT_EQ(GetQuarrionMassPrecision(massPrecision), 0);
  EXPECT_EQ(GetQuarrionRetentionTimePrecision(rtPrecision), 0);
  EXPECT_EQ(GetQuarrionUseUserMassResolution(useUser), 0);
  EXPECT_EQ(GetQuarrionMassResolution(resolution), 0);
  EXPECT_EQ(GetQuarrionMassResolutionUnit(unit), 0);
  EXPECT_EQ(massPrecision, 1);
  EXPECT_EQ(rtPrecision, 2);
  EXPECT_EQ(useUser, 0);
  EXPECT_EQ(resolution, 500.0);
  EXPECT_EQ(unit, 0);
  CString label(L"keep");
  EXPECT_EQ(GetQuarrionDefaultUserLabelForDevice(0, label), 0);
  EXPECT_EQ(label, L"keep");
  // These three have no way to report a missing value, so the result is the default itself: 0, 1
  // and 0. Label From Detector is the one that is on by default.
  EXPECT_EQ(GetQuarrionDefaultPeakDetectionTypeForDevice(4), 0);
  EXPECT_EQ(GetQuarrionDefaultIsLabelFromDetectorForDevice(4), 1);
  EXPECT_EQ(GetQuarrionDefaultScalingForDevice(4), 0);
}

TEST_F(QuarrionDefaultsTest, ConfiguredValuesAreUsedAndOutOfRangeOnesIgnored) {
  SetDefault(L"Mass Precision", DWORD{4});
  SetDefault(L"Retention Time Precision", DWORD{11});  // above 10: ignored
  SetDefault(L"Use User Mass Resolution", DWORD{1});
  SetDefault(L"Mass Resolution", 5.0);
  SetDefault(L"Mass Resolution Unit", DWORD{1});
  int massPrecision = 1, rtPrecision = 2, useUser = 0, unit = 0;
  double resolution = 500.0;
  EXPECT_EQ(GetQuarrionMassPrecision(massPrecision), 1);
  EXPECT_EQ(GetQuarrionRetentionTimePrecision(rtPrecision), 0);
  EXPECT_EQ(GetQuarrionUseUserMassResolution(useUser), 1);
  EXPECT_EQ(GetQuarrionMassResolution(resolution), 1);
  EXPECT_EQ(GetQuarrionMassResolutionUnit(unit), 1);
  EXPECT_EQ(massPrecision, 4);
  EXPECT_EQ(rtPrecision, 2);
  EXPECT_EQ(useUser, 1);
  EXPECT_EQ(resolution, 5.0);
  EXPECT_EQ(unit, 1);

  // The variable holds 5.0 from the read above, so a rejected negative value must leave 5.0 there
  // and not bring back the first preset of 500.0.
  SetDefault(L"Mass Resolution", -1.0);
  EXPECT_EQ(GetQuarrionMassResolution(resolution), 0);
  EXPECT_EQ(resolution, 5.0);
}

TEST_F(QuarrionDefaultsTest, PerDeviceSettingsAreKeptApart) {
  SetDevice(3, L"Peak Detection Type", DWORD{2});
  // Stored as 0 because the default is 1; a stored 1 could not be told from a value that was never
  // read.
  SetDevice(3, L"Label From Detector", DWORD{0});
  SetDevice(3, L"Scaling", DWORD{1});
  SetDevice(3, L"User Label", std::wstring(L"Absorbance"));
  SetDevice(0, L"Peak Detection Type", DWORD{9});  // no such algorithm
  EXPECT_EQ(GetQuarrionDefaultPeakDetectionTypeForDevice(3), 2);
  EXPECT_EQ(GetQuarrionDefaultIsLabelFromDetectorForDevice(3), 0);
  EXPECT_EQ(GetQuarrionDefaultScalingForDevice(3), 1);
  CString label;
  EXPECT_EQ(GetQuarrionDefaultUserLabelForDevice(3, label), 1);
  EXPECT_EQ(label, L"Absorbance");
  // An unknown type falls back to 0, the same result as for a device with nothing stored.
  EXPECT_EQ(GetQuarrionDefaultPeakDetectionTypeForDevice(0), 0);
  EXPECT_EQ(GetQuarrionDefaultScalingForDevice(4), 0) << "UV has none of PDA's settings";
  // Numbers without a name of their own still give a usable key name: -1 becomes "None", and 9 is
  // spelled out with its number.
  EXPECT_EQ(QuarrionDeviceKeyName(-1), L"None");
  EXPECT_EQ(QuarrionDeviceKeyName(9), L"Device 9");
}

}  // namespace
