/*
 * Checks that the device number picks both the default algorithm, read from the registry, and the
 * noise floor.
 */
#include <gtest/gtest.h>

#include "platform/analysis/CGenericAnalysis.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/RegistrySandbox.h"

class DeviceDefaultAlgorithm : public RegistrySandbox {};

TEST_F(DeviceDefaultAlgorithm, MinusOneAsksTheRegistryForTheDevice) {
  CKRegKey key;
  ASSERT_TRUE(key.Create(HKEY_CURRENT_USER, CString(kQuarrionDevicesPath) + L"\\" + QuarrionDeviceKeyName(4)));
  ASSERT_TRUE(key.WriteDWORD(L"Peak Detection Type", eAutonomic));
  CGenericAnalysis analysis;
  analysis.SetMinimumNoise(4);  // UV
  EXPECT_EQ(analysis.ResolveAlgorithm(eDeviceDefault), eAutonomic);
  // 9 is no known algorithm, so it resolves like the device default.
  EXPECT_EQ(analysis.ResolveAlgorithm(9), eAutonomic);
  EXPECT_EQ(analysis.ResolveAlgorithm(eZEPH), eZEPH);
  // The argument is a device number, not a noise level: 0 gives a floor of 1.0 and 4 gives 1e-9.
  analysis.SetMinimumNoise(0);  // MS: nothing configured
  EXPECT_EQ(analysis.ResolveAlgorithm(eDeviceDefault), eCascade);
  EXPECT_EQ(analysis.GetMinimumNoise(), 1.0);
  analysis.SetMinimumNoise(4);
  EXPECT_EQ(analysis.GetMinimumNoise(), 1e-9);
}
