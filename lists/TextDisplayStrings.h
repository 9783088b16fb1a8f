// String-table ids of the text displays' messages and labels
// (resources/strings.txt).
#pragma once

#include "platform/win32/wintypes.h"

namespace textids {

// Messages shown when a file has nothing to show.
inline constexpr UINT kNoScanData = 4418;
inline constexpr UINT kNoScanFilterInfo = 4540;
inline constexpr UINT kNoSampleInfo = 4541;
inline constexpr UINT kNoStatusLog = 4542;
inline constexpr UINT kNoTuneMethod = 4543;
inline constexpr UINT kNoErrors = 4544;
inline constexpr UINT kNoInstrumentMethod = 4545;

// Heading labels.
inline constexpr UINT kNumberSign = 4546;  // "#"
inline constexpr UINT kRT = 4547;
inline constexpr UINT kStartScan = 4548;
inline constexpr UINT kEndScan = 4549;
inline constexpr UINT kStartTime = 4550;
inline constexpr UINT kEndTime = 4551;
inline constexpr UINT kStatusLogTime = 4552;
inline constexpr UINT kSegment = 4553;

// Error log table heading.
inline constexpr UINT kErrorTime = 4554;
inline constexpr UINT kErrorMessage = 4555;

// Scan header table labels.
inline constexpr UINT kTotalIonCurrent = 4556;
inline constexpr UINT kScanLowMass = 4557;
inline constexpr UINT kScanHighMass = 4558;
inline constexpr UINT kScanStartTime = 4559;
inline constexpr UINT kScanNumber = 4560;
inline constexpr UINT kBasePeakIntensity = 4561;
inline constexpr UINT kBasePeakMass = 4562;
inline constexpr UINT kScanMode = 4563;
inline constexpr UINT kInstrumentData = 4564;
inline constexpr UINT kTotalScan = 4565;
inline constexpr UINT kScanLowWavelength = 4566;
inline constexpr UINT kScanHighWavelength = 4567;

// Run header table and heading labels.
inline constexpr UINT kSampleName = 4568;
inline constexpr UINT kComments = 4569;
inline constexpr UINT kInstrumentMethod = 4570;
inline constexpr UINT kProcessingMethod = 4571;
inline constexpr UINT kVial = 4572;
inline constexpr UINT kInjectionVolume = 4573;
inline constexpr UINT kSampleWeight = 4574;
inline constexpr UINT kSampleVolume = 4575;
inline constexpr UINT kIstdAmount = 4576;
inline constexpr UINT kDilFactor = 4577;
inline constexpr UINT kType = 4578;
inline constexpr UINT kLevel = 4579;
inline constexpr UINT kId = 4580;
inline constexpr UINT kRow = 4581;
// Sample-type names 0 ("Unknown") to 8 ("Program"); kInvalidSampleType for
// any other value.
inline constexpr UINT kFirstSampleType = 4582;
inline constexpr UINT kInvalidSampleType = 4591;

}  // namespace textids
